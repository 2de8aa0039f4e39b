/*
 * Feeds standard input to the driver a line at a time and prints one answer for each. Command
 * failures come back as answers; an exception outside a command ends the run with status 1.
 */
#include "tools/drive/Driver.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine("lumbri-drive", {argv + 1, argv + argc}, true);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitStatus == 0 ? stdout : stderr);
        return parsed.exitStatus;
    }
    // A driven run is repeatable: without --now it starts at a fixed moment.
    if (!parsed.options->now)
        parsed.options->now = 1894708800;
    parsed.options->isWindowed = false;
    try {
        GameProcess game(*parsed.options);
        Driver driver(game);
        // IsDone is tested first, so no line is read after quit.
        for (std::string line; !driver.IsDone() && std::getline(std::cin, line);)
            std::cout << driver.Execute(line) << std::endl;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumbri-drive: %s\n", error.what());
        return 1;
    }
    return 0;
}

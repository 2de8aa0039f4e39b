#include "app/GameProcess.h"

#include <cstdio>

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine("lumbri", {argv + 1, argv + argc}, false);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitStatus == 0 ? stdout : stderr);
        return parsed.exitStatus;
    }
    try {
        GameProcess game(*parsed.options);
        game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumbri: %s\n", error.what());
        return 1;
    }
    return 0;
}

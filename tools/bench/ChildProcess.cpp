/*
 * Starts the running executable again with its standard output led into a pipe, gathers the text
 * until the pipe ends, then waits for the child and checks its exit code.
 */
#include "tools/bench/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

std::string ReadAll(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

} // namespace

std::string RunSelf(const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe for a measuring run");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // On Linux this path names the running executable, whatever the working folder is.
    std::string self = "/proc/self/exe";
    // A copy, because `argv` needs pointers to writable text.
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{self.data()};
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or the pipe would never end and
    // `ReadAll` would block. Reading comes before waiting, as a child facing a full pipe could not
    // exit.
    close(output[1]);
    std::string text = ReadAll(output[0]);
    close(output[0]);
    int status = 0;
    // A failed spawn is tested first, so `waitpid` runs only for a child that exists.
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the measuring run \"" + Joined(arguments) + "\" failed");
    return text;
}

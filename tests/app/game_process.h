#pragma once

#include <fcntl.h>
#include <filesystem>
#include <initializer_list>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace app_tests {

// This process's environment without the variables named.
inline std::vector<std::string> EnvironmentWithout(std::initializer_list<std::string_view> names) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool dropped = false;
        for (const std::string_view name : names) {
            dropped =
                dropped || (text.starts_with(name) && text.size() > name.size() && text[name.size()] == '=');
        }
        if (!dropped) {
            environment.push_back(text);
        }
    }
    return environment;
}

// Starts the game with the arguments, no shell between, in this process's environment when none is
// given; its output and errors go to the file when one is given, and it runs in the folder when
// one is given. -1 when it could not start.
inline pid_t StartGame(const std::vector<std::string>& arguments, std::vector<std::string> environment = {},
                       const std::filesystem::path& output = {}, const std::filesystem::path& folder = {}) {
    std::vector<std::string> all = {CASTLE_CARDS_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(),
                                    environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? child : -1;
}

// The exit code, or -1 when the game did not exit by itself.
inline int WaitForExit(pid_t child) {
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace app_tests

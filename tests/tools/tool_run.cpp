/*
 * Starts a program in a child process, gathers what it prints through one pipe and turns its end
 * into a ToolRun. The parent reads until the pipe closes or the time is up, then collects the
 * child's status.
 */
#include "tests/tools/tool_run.h"

#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools_test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool LimitsAddressSpace = false;
#else
constexpr bool LimitsAddressSpace = true;
#endif

} // namespace

ToolRun RunTool(const std::vector<std::string>& arguments, const ToolLimits& limits) {
    ToolRun run;
    // execv wants writable strings, so argv points into this copy, which must stay unchanged until
    // the call. Both are built before the fork because the child should not allocate.
    std::vector<std::string> owned = arguments;
    std::vector<char*> argv;
    for (std::string& argument : owned) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int out[2];
    if (arguments.empty() || pipe(out) != 0) {
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec.
        if (LimitsAddressSpace && limits.addressSpaceBytes > 0) {
            const rlimit limit{limits.addressSpaceBytes, limits.addressSpaceBytes};
            setrlimit(RLIMIT_AS, &limit);
        }
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        // Reached only when execv fails, so a program that cannot be started shows as exit code
        // 127.
        _exit(127);
    }
    // While the parent held this end open, read would never report the end of the output.
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.guardSeconds);
    std::array<char, 4096> buffer{};
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{out[0], POLLIN, 0};
        // The time left is worked out anew on each pass, so the limit covers the whole run and
        // steady output does not extend it.
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) == 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t n = read(out[0], buffer.data(), buffer.size());
        if (n <= 0) {
            break;
        }
        run.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            run.signal = WTERMSIG(status);
        }
    }
    return run;
}

} // namespace tools_test

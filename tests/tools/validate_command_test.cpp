#include "tests/tools/content_folder.h"

#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ValidatorRun {
    int exitCode;
    std::string output;
};

// Runs the validator on a folder, no shell between, and collects what it prints.
ValidatorRun Validate(const std::string& folder) {
    int out[2];
    if (pipe(out) != 0) {
        return {-1, {}};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = CASTLE_CARDS_VALIDATE;
    std::string argument = folder;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ValidatorRun run{-1, {}};
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
        run.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (started && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

TEST(ValidateCommandTest, PassesTheShippedPack) {
    const ValidatorRun run = Validate(CASTLE_CARDS_CONTENT_DIR);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("content OK: "), std::string::npos) << run.output;
}

TEST(ValidateCommandTest, PrintsEachViolationAndFails) {
    support::TempContentFolder folder;
    folder.WriteRecord(tools_test::MonsterAddress("Goblin"), tools_test::Monster(11));
    const ValidatorRun run = Validate(folder.Root().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Assets/Model/Monster/Goblin.asset.json: cost: must be 1 to 10\n"),
              std::string::npos)
        << run.output;
}

TEST(ValidateCommandTest, RefusesAFolderThatIsNotThere) {
    EXPECT_EQ(Validate("/nonexistent/castle-cards-content").exitCode, 2);
}

} // namespace

/*
 * Checks which path strings the two parsers accept and what they read out of them. Paths go
 * straight into ParseNodePath or ParseFilePath, and an empty result means the path is refused. The
 * cases share no state, so their order is free.
 */
#include "backend/paths/node_path.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using backend::NodeKind;

TEST(NodePath, OnlyTheKnownPatternsAreServed) {
    // The same key ends the accepted Chat and Backup paths, so the refused neighbours ending in
    // not-a-push-key and abc123 show that the form of the last segment decides.
    const std::string key = "-PAQ5VcY1nrC03dSiGJS";
    const struct {
        std::string path;
        std::optional<NodeKind> kind;
    } cases[] = {
        {"NgID", NodeKind::BanList},
        {"NgID/user-1", NodeKind::Ban},
        {"AddPrayer/user-1", NodeKind::Grant},
        {"AddPrayer", std::nullopt},
        {"Chat/Japanese_Global", NodeKind::ChatRoom},
        {"Chat/Japanese_Global/" + key, NodeKind::ChatPost},
        {"Chat/Japanese_Global/not-a-push-key", std::nullopt},
        {"Chat", std::nullopt},
        {"Ranking/Global", NodeKind::RankingBoard},
        {"Ranking/Global/3f2504e0-4f89-41d3-9a0c-0305e82c3301", NodeKind::RankingEntry},
        {"Ranking/Local/user-1", std::nullopt},
        {"Backup", NodeKind::BackupRegistry},
        {"Backup/" + key, NodeKind::BackupRecord},
        {"Backup/abc123", std::nullopt},
        {"", std::nullopt},
        {"NgID/", std::nullopt},
        {"/NgID", std::nullopt},
        {"NgID//x", std::nullopt},
        {"Ranking/Global/..", std::nullopt},
        {"Ranking/Global/a b", std::nullopt},
        {"Ranking/Global/" + std::string(65, 'a'), std::nullopt},
        {"Chat/Japanese_Global/" + key + "/x", std::nullopt},
        {"Other", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto node = backend::ParseNodePath(c.path);
        // A refused path becomes an empty optional here, so one comparison covers refused and
        // accepted cases alike.
        EXPECT_EQ(node ? std::optional(node->kind) : std::nullopt, c.kind) << c.path;
    }
    EXPECT_EQ(backend::ParseNodePath("Chat/English_Global/" + key)->room, "English_Global");
    EXPECT_EQ(backend::ParseNodePath("Chat/English_Global/" + key)->key, key);
}

TEST(FilePath, OnlyAnArchiveUnderABackupCodeIsAFile) {
    EXPECT_EQ(backend::ParseFilePath("Backup/aB3xY9.zip")->code, "aB3xY9");
    // Each path departs from the accepted one: five characters, no extension, a parent step, a
    // hyphen in the code, a lower-case folder, a further segment, another folder.
    for (const char* path : {"Backup/aB3xY.zip", "Backup/aB3xY9", "Backup/../etc.zip", "Backup/aB3-Y9.zip",
                             "backup/aB3xY9.zip", "Backup/aB3xY9.zip/x", "Other/aB3xY9.zip"}) {
        EXPECT_FALSE(backend::ParseFilePath(path)) << path;
    }
}

} // namespace

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// The nodes the database serves. Any other path is refused.
enum class NodeKind {
    BanList,        // "NgID": banned user ids as keys
    Ban,            // "NgID/<user id>"
    Grant,          // "AddPrayer/<user id>": an operator prayer grant
    ChatRoom,       // "Chat/<room>": posts under push keys
    ChatPost,       // "Chat/<room>/<push key>"
    RankingBoard,   // "Ranking/Global": entries under user ids
    RankingEntry,   // "Ranking/Global/<user id>"
    BackupRegistry, // "Backup": backup records under push keys
    BackupRecord,   // "Backup/<push key>"
};

struct NodePath {
    NodeKind kind;
    // The room of a chat node.
    std::string room;
    // The last name: a user id or a push key; empty for the lists.
    std::string key;
};

// The file paths the store serves: "Backup/<code>.zip", one archive per backup code.
struct FilePath {
    std::string code;
};

// The node of a path, or nothing when it matches no known pattern. Names are 1 to 64 characters
// of letters, digits, '-' and '_'.
std::optional<NodePath> ParseNodePath(std::string_view path);
std::optional<FilePath> ParseFilePath(std::string_view path);

// Whether a name is a push key as the clients make them (20 characters of the key alphabet).
bool IsPushKey(std::string_view name);
// Whether a text is a backup code (6 letters or digits).
bool IsBackupCode(std::string_view code);

} // namespace backend

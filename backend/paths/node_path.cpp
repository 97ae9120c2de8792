/*
 * Turns path texts into typed nodes and files, and is strict: whatever fits no pattern gives
 * nothing. ParseNodePath first has Split cut the text into checked names, then picks the kind by
 * the first name and the number of names, with IsPushKey checking the places where a push key must
 * stand. ParseFilePath takes its one pattern apart by prefix and suffix and leaves the rest to
 * IsBackupCode.
 */
#include "backend/paths/node_path.h"

#include "backend/records/push_key.h"

#include <algorithm>
#include <vector>

namespace backend {
namespace {

constexpr std::size_t MaxNameLength = 64;
constexpr std::size_t BackupCodeLength = 6;
constexpr std::string_view RankingBoardName = "Global";
constexpr std::string_view ArchiveSuffix = ".zip";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsName(std::string_view name) {
    return !name.empty() && name.size() <= MaxNameLength && std::ranges::all_of(name, IsNameCharacter);
}

// The names of a path, or nothing when one is not a name (empty, too long, a foreign character).
std::optional<std::vector<std::string>> Split(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // At the last name slash is npos, and the huge count is cut to the end of the path. A
        // leading, doubled or trailing slash gives an empty name, so "Chat/" is turned down.
        const std::string_view name = path.substr(start, slash - start);
        if (!IsName(name)) {
            return std::nullopt;
        }
        names.emplace_back(name);
        if (slash == std::string_view::npos) {
            return names;
        }
        start = slash + 1;
    }
}

} // namespace

std::optional<NodePath> ParseNodePath(std::string_view path) {
    const auto names = Split(path);
    if (!names) {
        return std::nullopt;
    }
    const std::vector<std::string>& n = *names;
    // Split gives at least one name when it succeeds, so n[0] exists.
    const std::string& root = n[0];
    if (root == "NgID") {
        if (n.size() == 1) {
            return NodePath{NodeKind::BanList, {}, {}};
        }
        if (n.size() == 2) {
            return NodePath{NodeKind::Ban, {}, n[1]};
        }
    } else if (root == "AddPrayer") {
        if (n.size() == 2) {
            return NodePath{NodeKind::Grant, {}, n[1]};
        }
    } else if (root == "Chat") {
        if (n.size() == 2) {
            return NodePath{NodeKind::ChatRoom, n[1], {}};
        }
        // Three names are not enough: "Chat/hall/x" falls through to the end, as x is not a push
        // key.
        if (n.size() == 3 && IsPushKey(n[2])) {
            return NodePath{NodeKind::ChatPost, n[1], n[2]};
        }
    } else if (root == "Ranking") {
        // Another board name ends here at any depth; "Ranking" alone passes this test but matches
        // no size below.
        if (n.size() >= 2 && n[1] != RankingBoardName) {
            return std::nullopt;
        }
        if (n.size() == 2) {
            return NodePath{NodeKind::RankingBoard, {}, {}};
        }
        if (n.size() == 3) {
            return NodePath{NodeKind::RankingEntry, {}, n[2]};
        }
    } else if (root == "Backup") {
        if (n.size() == 1) {
            return NodePath{NodeKind::BackupRegistry, {}, {}};
        }
        if (n.size() == 2 && IsPushKey(n[1])) {
            return NodePath{NodeKind::BackupRecord, {}, n[1]};
        }
    }
    return std::nullopt;
}

std::optional<FilePath> ParseFilePath(std::string_view path) {
    constexpr std::string_view Folder = "Backup/";
    if (!path.starts_with(Folder) || !path.ends_with(ArchiveSuffix)) {
        return std::nullopt;
    }
    // The prefix ends in a slash and the suffix starts with a dot, so they cannot overlap and the
    // subtraction cannot wrap. "Backup/a1B2c3.zip" has 17 characters: 17 - 7 - 4 leaves the 6 of
    // the code.
    const std::string_view code =
        path.substr(Folder.size(), path.size() - Folder.size() - ArchiveSuffix.size());
    if (!IsBackupCode(code)) {
        return std::nullopt;
    }
    return FilePath{std::string(code)};
}

bool IsPushKey(std::string_view name) {
    return name.size() == PushKey::Length && std::ranges::all_of(name, [](char c) {
               return PushKey::Alphabet.find(c) != std::string_view::npos;
           });
}

bool IsBackupCode(std::string_view code) {
    return code.size() == BackupCodeLength && std::ranges::all_of(code, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

} // namespace backend

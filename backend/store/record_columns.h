/*
 * Couples each SELECT column list to the function that reads its rows by position: index 0 is the
 * first name in the string. Adding, removing or moving a column therefore means changing the
 * string and the indexes together, since a mismatch still compiles. The row type is a template
 * parameter, so any row class with Int, Text and IsNull fits.
 */
#pragma once

#include "backend/store/ranking_columns.h"
#include "backend/store/store.h"

#include <optional>
#include <string_view>

namespace backend::record_columns {

// The columns both stores select, in this order, and the records read back from a row through its
// Int(column), Text(column) and IsNull(column).
constexpr std::string_view Chat = "seq, push_key, user_id, name, attacks, max_attacks, monster_assets_name, "
                                  "monster_level, message, post_time, version";
constexpr std::string_view Ranking =
    "user_id, name, castle_level, attacks, max_attacks, monster_assets_name, "
    "monster_level, win_list, post_time, decks, version";
constexpr std::string_view Backup = "push_key, user_id, token, created_at";

// The sequence and key come from columns 0 and 1; the post itself starts at column 2. Integers are
// read as 64 bits and narrowed, except the post time.
template <class Row> StoredChatPost ChatPostOf(const Row& row) {
    StoredChatPost stored{row.Int(0), row.Text(1), {}};
    ChatPost& post = stored.post;
    post.userId = row.Text(2);
    post.name = row.Text(3);
    post.attacks = static_cast<int>(row.Int(4));
    post.maxAttacks = static_cast<int>(row.Int(5));
    post.monsterAssetsName = row.Text(6);
    post.monsterLevel = static_cast<int>(row.Int(7));
    post.message = row.Text(8);
    post.postTime = row.Int(9);
    post.version = static_cast<int>(row.Int(10));
    return stored;
}

template <class Row> RankingEntry RankingEntryOf(const Row& row) {
    RankingEntry entry;
    entry.userId = row.Text(0);
    entry.name = row.Text(1);
    entry.castleLeve = static_cast<int>(row.Int(2));
    entry.attacks = static_cast<int>(row.Int(3));
    entry.maxAttacks = static_cast<int>(row.Int(4));
    entry.monsterAssetsName = row.Text(5);
    entry.monsterLevel = static_cast<int>(row.Int(6));
    // NULL is tested first because Text gives an empty string for it, which would read back as an
    // empty list rather than none.
    entry.winList = ranking_columns::ReadWinList(row.IsNull(7) ? std::nullopt : std::optional(row.Text(7)));
    entry.postTime = row.Int(8);
    entry.decks = ranking_columns::ReadDecks(row.Text(9));
    entry.version = static_cast<int>(row.Int(10));
    return entry;
}

template <class Row> StoredBackupRecord BackupRecordOf(const Row& row) {
    return {row.Text(0), {row.Text(1), row.Text(2), row.Int(3)}};
}

} // namespace backend::record_columns

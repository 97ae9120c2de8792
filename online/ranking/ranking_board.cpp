/*
 * Orders and trims lists of shared entries without changing or copying the entries themselves.
 * Arrange leaves the strongest first, and SelfPlace relies on that order. WithoutBanned keeps the
 * order, so its result can go to SelfPlace as well.
 */
#include "online/ranking/ranking_board.h"

#include "state/config/game_settings.h"
#include "state/persist/binary_date_time.h"

#include <algorithm>

namespace online::ranking_board {

namespace {

const std::size_t KeepCount = static_cast<std::size_t>(GameSettings::RankingKeepCount);

bool PostedBefore(const Rank& rank, engine::DateTime limit) {
    const auto posted = BinaryDateTime::FromBinary(rank.postTime);
    // A time no date-time encodes to counts as long past.
    return !posted || engine::CompareInstants(*posted, limit) < 0;
}

// Two entries alike in all three values are not stronger than each other, which the sort requires.
bool Stronger(const std::shared_ptr<Rank>& a, const std::shared_ptr<Rank>& b) {
    if (a->attacks != b->attacks) {
        return a->attacks > b->attacks;
    }
    if (a->maxAttacks != b->maxAttacks) {
        return a->maxAttacks > b->maxAttacks;
    }
    return a->postTime < b->postTime;
}

} // namespace

void Arrange(services::RankList& ranks, const std::string& ownUserId,
             std::optional<engine::DateTime> trusted) {
    // Newest first, so that the age cut below spares the newest 100. Of 130 entries, only the last
    // 30 are tested; if 20 of them are too old, 110 remain.
    std::ranges::stable_sort(ranks, [](const auto& a, const auto& b) { return a->postTime > b->postTime; });
    if (trusted && ranks.size() > KeepCount) {
        const engine::DateTime limit = trusted->AddSeconds(-double(KeepDays) * 86'400);
        const auto old = std::remove_if(ranks.begin() + static_cast<std::ptrdiff_t>(KeepCount), ranks.end(),
                                        [&](const auto& rank) { return PostedBefore(*rank, limit); });
        ranks.erase(old, ranks.end());
    }
    // Done before the final cut so the player's entry takes up no slot: from 101 entries with the
    // player's among them, all 100 others stay.
    std::erase_if(ranks, [&](const auto& rank) { return rank->messageKey == ownUserId; });
    std::ranges::stable_sort(ranks, Stronger);
    if (trusted && ranks.size() > KeepCount) {
        ranks.resize(KeepCount);
    }
}

std::optional<int> SelfPlace(const services::RankList& ranks, int attacks) {
    if (ranks.empty()) {
        return std::nullopt;
    }
    // A tie puts the player ahead. On a board of 50, 40, 40 and 30 stages, a player with 40 stops
    // at index 1 and is placed 2nd; one with 20 finds no entry and gets 100.
    const auto firstNotAbove =
        std::ranges::find_if(ranks, [&](const auto& rank) { return rank->attacks <= attacks; });
    if (firstNotAbove == ranks.end()) {
        return GameSettings::RankingKeepCount;
    }
    return 1 + static_cast<int>(firstNotAbove - ranks.begin());
}

services::RankList WithoutBanned(const services::RankList& ranks, const std::vector<std::string>& banned) {
    services::RankList kept;
    for (const auto& rank : ranks) {
        if (std::ranges::find(banned, rank->userId) == banned.end()) {
            kept.push_back(rank);
        }
    }
    return kept;
}

} // namespace online::ranking_board

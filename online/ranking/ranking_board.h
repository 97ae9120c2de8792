#pragma once

#include "engine/date_time.h"
#include "state/services/ranking_port.h"

#include <optional>
#include <string>
#include <vector>

namespace online::ranking_board {

constexpr int KeepDays = 100;

// A downloaded board made ready to show: newest first, entries past the first 100 older than
// 100 days taken out, the player's own entry taken out, then strongest first (more stages, then a
// higher best stage, then the older post) and cut to 100. Both cuts need the trusted time; without
// it every entry but the player's stays.
void Arrange(services::RankList& ranks, const std::string& ownUserId,
             std::optional<engine::DateTime> trusted);

// The player's place among a board's entries by stages alone: 1 + the entries with more stages,
// 100 when every entry has more; nothing for an empty board.
std::optional<int> SelfPlace(const services::RankList& ranks, int attacks);

// The same entries without those of banned posters.
services::RankList WithoutBanned(const services::RankList& ranks, const std::vector<std::string>& banned);

} // namespace online::ranking_board

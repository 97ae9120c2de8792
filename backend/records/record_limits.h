#pragma once

#include <cstddef>

namespace backend::record_limits {

// Generous bounds on what the game writes, so no record can grow the tables without end.
constexpr std::size_t UserIdCharacters = 64;
constexpr std::size_t NameCharacters = 32;
constexpr std::size_t AssetNameCharacters = 64;
constexpr std::size_t DeckMonsters = 8;
constexpr std::size_t WinListEntries = 1000;

} // namespace backend::record_limits

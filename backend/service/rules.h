#pragma once

#include "backend/records/binary_time.h"

#include <cstddef>
#include <cstdint>

namespace backend::rules {

constexpr std::int64_t TicksPerSecond = binary_time::TicksPerSecond;

// Each chat room keeps its newest posts, the ranking board its strongest entries.
constexpr std::size_t ChatKeepCount = 100;
constexpr std::size_t RankingKeepCount = 100;
// Past the newest entries, an entry not posted again for 100 days leaves the board.
constexpr std::int64_t RankingStaleTicks = 100 * 86'400 * TicksPerSecond;
// One post per account every 15 s, measured where the posts arrive; a second of it is left for
// the network, so a client that paces its posts 15 s apart is never refused.
constexpr std::int64_t PostIntervalTicks = 14 * TicksPerSecond;
// A post's own time must lie within 5 minutes of the backend's clock.
constexpr std::int64_t PostTimeSkewTicks = 5 * 60 * TicksPerSecond;
// Backup records and their archives are dropped 3 days after they were stored.
constexpr std::int64_t BackupLifetimeTicks = 3 * 86'400 * TicksPerSecond;
constexpr std::size_t DefaultMaxArchiveBytes = 16 * 1024 * 1024;

} // namespace backend::rules

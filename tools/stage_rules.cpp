/*
 * Checks the enemy castle tables in two steps. ReadRows reports broken castle links and condenses
 * the rows of all tables into one StageStrength per stage; CheckCampaign then judges the
 * campaign's length, gaps and rising difficulty from that map alone. Difficulty here is the castle
 * level.
 */
#include "tools/stage_rules.h"

#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "tools/strength_figures.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int MinStageCount = 60;

// Indexed by a table's position in AllCastleGroup, so it needs one name per table in that same
// order.
constexpr const char* TableNames[] = {"enemyCastleLevels", "enemyCastleLevels2", "enemyCastleLevels3"};

// Counts every row of a stage, but takes levels only from rows whose castle was found. The two
// levels are set together: after 5, 3 and 8 they are 3 and 8.
struct StageStrength {
    int rows = 0;
    std::optional<int> weakest;
    std::optional<int> strongest;

    void Add(std::optional<int> castleLevel) {
        ++rows;
        if (castleLevel) {
            weakest = std::min(weakest.value_or(*castleLevel), *castleLevel);
            strongest = std::max(strongest.value_or(*castleLevel), *castleLevel);
        }
    }
};

std::map<int, StageStrength> ReadRows(const ContentPack& pack, const CastleDataMaster& data,
                                      const std::string& file, Violations& out) {
    std::map<int, StageStrength> stages;
    const auto tables = data.AllCastleGroup();
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (std::size_t row = 0; row < tables[table]->size(); ++row) {
            const auto& entry = (*tables[table])[row];
            const std::string field = std::string(TableNames[table]) + "[" + std::to_string(row) + "]";
            const CastleMaster* castle = ContentPack::Find(pack.Castles(), entry.castleMaster.Address());
            // The unset link is tested first, so that it gets its own message and not the one for
            // an unknown castle.
            if (!entry.castleMaster.IsSet()) {
                out.push_back({file, field + ".castleMaster", "is not set"});
            } else if (castle == nullptr) {
                out.push_back({file, field + ".castleMaster",
                               "names no castle master: " + entry.castleMaster.Address()});
            }
            // A row with a broken link still counts, so its stage isn't also reported as having no
            // row.
            stages[entry.level].Add(castle != nullptr ? std::optional(castle->castleLevel) : std::nullopt);
        }
    }
    return stages;
}

void CheckCampaign(const std::map<int, StageStrength>& stages, int lastStage, const std::string& file,
                   Violations& out) {
    // Stages count from 0, so a last stage of 59 makes the required 60.
    if (lastStage + 1 < MinStageCount) {
        out.push_back(
            {file, "stages",
             "the campaign must have at least 60 stages (has " + std::to_string(lastStage + 1) + ")"});
    }
    const auto first = stages.find(0);
    const int firstRows = first != stages.end() ? first->second.rows : 0;
    if (firstRows != 1) {
        out.push_back(
            {file, "stages", "stage 0 must have exactly one row (has " + std::to_string(firstRows) + ")"});
    }
    std::optional<std::pair<int, int>> lastOrdinary;
    for (int stage = 1; stage <= lastStage; ++stage) {
        const auto it = stages.find(stage);
        if (it == stages.end()) {
            out.push_back({file, "stages", "stage " + std::to_string(stage) + " has no row"});
            continue;
        }
        const StageStrength& strength = it->second;
        // Without a known castle there is nothing to compare, and the next ordinary stage is
        // measured against the one before this.
        if (!strength.weakest) {
            continue;
        }
        // Even the weakest boss castle must beat the strongest one of the stage before. If stage 9
        // brings levels 4 and 6, a weakest level of 6 at stage 10 is reported and 7 passes.
        if (tools::IsBossStage(stage)) {
            const auto before = stages.find(stage - 1);
            if (before != stages.end() && before->second.strongest &&
                *strength.weakest <= *before->second.strongest) {
                out.push_back({file, "stages",
                               "boss stage " + std::to_string(stage) +
                                   " must bring stronger castles than stage " + std::to_string(stage - 1)});
            }
            // A boss stage never becomes the last ordinary one, so stage 11 is compared with stage
            // 9 and may be easier than stage 10.
            continue;
        }
        // Only the weakest castles are compared, and an equal level passes.
        if (lastOrdinary && *strength.weakest < lastOrdinary->second) {
            out.push_back({file, "stages",
                           "stage " + std::to_string(stage) + " is easier than stage " +
                               std::to_string(lastOrdinary->first)});
        }
        lastOrdinary = std::pair(stage, *strength.weakest);
    }
}

} // namespace

void CheckStages(const ContentPack& pack, Violations& out) {
    const auto& data = pack.CastleData();
    if (data == nullptr) {
        return;
    }
    const std::string file = ContentPack::BuiltInFileOf(ContentPack::CastleDataName);
    const auto stages = ReadRows(pack, *data, file, out);
    CheckCampaign(stages, data->MaxEnemyLevel(), file, out);
}

/*
 * Draws random battles and has BattleJudge simulate them, to give the win curve its samples.
 * SampleBattles picks a stage, one of its castles and a deck, then searches for the monster level
 * that brings DeckValue nearest a target around the castle's strength. One generator, started from
 * the seed, makes the draws here and also reseeds the engine's generator before the castle is
 * picked.
 */
#include "tools/balance/fit_calibration.h"

#include "engine/random.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/masters/monster_master.h"
#include "state/models/castle.h"
#include "state/models/game_data.h"
#include "tools/balance/balance_session.h"
#include "tools/balance/battle_judge.h"
#include "tools/balance/weapon_times.h"
#include "tools/content_pack.h"
#include "tools/strength_figures.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tools::balance {

namespace {

// A spread in natural logarithms: the target lies between 0.55 and 1.82 times the castle's
// strength.
constexpr double RatioSpread = 0.6;
constexpr int CastleLevelSpread = 3;

// The mean over the cards, not the sum, so that it compares with a castle's strength per point
// whatever the deck's size.
double DeckValue(const std::vector<std::shared_ptr<MonsterMaster>>& deck, int level, WeaponTimes& times) {
    double sum = 0;
    for (const auto& master : deck) {
        sum += CardValuePerPoint(*master, level, times.Lookup());
    }
    return deck.empty() ? 0 : sum / static_cast<double>(deck.size());
}

} // namespace

std::vector<FitSample> SampleBattles(BalanceSession& session, int count, std::uint32_t seed) {
    std::vector<FitSample> samples;
    const auto& data = session.Data().castle.Master();
    if (data == nullptr) {
        return samples;
    }
    std::mt19937 random(seed);
    WeaponTimes times;
    const int maxLevel = Settings::MaxMonsterLevel;
    // A stage without a castle or monsters is drawn again and adds no sample, so the result holds
    // exactly count samples.
    while (static_cast<int>(samples.size()) < count) {
        const int stage = std::uniform_int_distribution<int>(1, data->MaxEnemyLevel())(random);
        engine::GetRandom().Seed(random());
        const auto castle = data->GetRandomCastleMaster(stage);
        auto met = data->GetAllMonsterMasters(stage);
        if (castle == nullptr || met.empty()) {
            continue;
        }
        std::ranges::shuffle(met, random);
        met.resize(std::min<std::size_t>(met.size(), GameSettings::MaxDeckMonsterCount));
        const double strength = CastleStrengthPerPoint(*castle, times.Lookup());
        const double wanted =
            std::log(strength) + std::uniform_real_distribution<double>(-RatioSpread, RatioSpread)(random);
        // One level serves the whole deck. If levels 1 to 3 give log values 1.0, 1.4 and 1.9 and
        // 1.5 is wanted, level 2 is taken; on a tie the lower level stays.
        int level = 1;
        for (int candidate = 1; candidate <= maxLevel; ++candidate) {
            if (std::abs(std::log(DeckValue(met, candidate, times)) - wanted) <
                std::abs(std::log(DeckValue(met, level, times)) - wanted)) {
                level = candidate;
            }
        }
        BattleCall call;
        call.castleAddress = ContentPack::Address(ContentPack::CastleFolder, castle->name);
        call.enemyCastleLevel = castle->castleLevel;
        call.playerCastleLevel =
            std::clamp(castle->castleLevel +
                           std::uniform_int_distribution<int>(-CastleLevelSpread, CastleLevelSpread)(random),
                       1, Castle::MaxLevel());
        for (const auto& master : met) {
            call.deck.push_back({master->name, level});
        }
        // The ratio reached, not the one wanted: levels move in whole steps, and the fit must
        // learn from the deck that really fought.
        call.logValueRatio = std::log(DeckValue(met, level, times) / strength);
        const bool won = BattleJudge::Simulate(call, random());
        samples.push_back({call.logValueRatio, call.playerCastleLevel - call.enemyCastleLevel, won});
    }
    return samples;
}

} // namespace tools::balance

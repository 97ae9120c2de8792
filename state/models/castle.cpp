/*
 * Runs the player's progress: stage advance, experience, battle counts, and the draws behind
 * rewards and daily tasks. Spending a count from a full stock only raises a flag; the tick stamps
 * the interval start once a trusted time exists, and later ticks give counts back one interval at
 * a time. The countdown getters read that same start without changing it. Methods that change the
 * castle mark the owning game for saving, a step that does nothing when there is no owner.
 */
#include "state/models/castle.h"

#include "engine/clock.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/castle_master.h"
#include "state/models/game_data.h"
#include "state/services/services.h"
#include "state/util/network_clock.h"
#include "state/util/util.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <tuple>

namespace {

constexpr int RecoverySeconds = static_cast<int>(GameSettings::RecoveryAttackCountTime.count());

// The recovery text and notification delay both count from the second after the interval start.
int IntervalRemainder(int elapsedSeconds) {
    // Wraps over whole intervals, so the result stays below RecoverySeconds however long ago the
    // start was. Were the interval 600, 0 elapsed would give 1 and 1250 would give 51.
    return static_cast<int>((static_cast<std::int64_t>(elapsedSeconds) + 1) % RecoverySeconds);
}

} // namespace

// The device time is only a first value: spending from full counts makes the tick replace it with
// the trusted time.
Castle::Castle() : limitAttackCount_(GameSettings::MaxAttackCount), firstUseAttackCount_(engine::UtcNow()) {}

const std::shared_ptr<CastleDataMaster>& Castle::Master() const {
    if (master_ == nullptr) {
        // A null result is not remembered as a failure, so the next call tries again; callers test
        // for null.
        master_ = CastleDataMaster::LoadBuiltIn();
    }
    return master_;
}

int Castle::MaxLevel() {
    return Settings::MaxCastleLevel;
}

bool Castle::IsMaxLevel() const {
    return level_ >= MaxLevel();
}

int Castle::NextExp() const {
    return CastleDataMaster::Exp(level_);
}

float Castle::ExpProgress() const {
    const int need = NextExp();
    if (need < exp_) {
        return 1.0f;
    }
    return static_cast<float>(exp_) / static_cast<float>(need);
}

int Castle::MaxEnemyLevel() const {
    const auto& master = Master();
    return master != nullptr ? master->MaxEnemyLevel() : 0;
}

std::string Castle::GetName() const {
    return name.value_or(DefaultName);
}

bool Castle::IsBoss() const {
    // Stage 0 is excluded because 0 % 10 is also 0. Stage 10 with a best of 10 is a boss, but with
    // a best of 20 it is not.
    return attacks_ >= 1 && attacks_ % 10 == 0 && maxAttacks_ <= attacks_;
}

int Castle::RewardAttacks() const {
    return attacks_ < MaxEnemyLevel() ? 1 : 0;
}

int Castle::RewardRandomGold() const {
    if (IsTutorial()) {
        return 0;
    }
    int gold = Util::CreateRandonValue(attacks_ * 200) + 1300;
    if (IsBoss()) {
        gold += Util::CreateRandonValue(attacks_ * 2000);
    }
    return gold;
}

int Castle::RewardRandomWood() const {
    if (IsTutorial()) {
        return 0;
    }
    const int draw = Util::Rand(attacks_ + 100);
    // Draws below 100 all give 1, since 50 / 50 is 1 as well; a draw of 120 gives 2.
    int wood = draw < 50 ? 1 : draw / 50;
    if (!Settings::ProductionMode) {
        wood += 80;
    }
    return wood;
}

int Castle::ElapsedWholeSeconds(const engine::DateTime& since, const engine::DateTime& now) {
    // A clock set back would otherwise show a countdown above a whole interval.
    const double seconds = std::max(0.0, engine::SecondsBetween(since, now));
    // The cap comes before the cast because converting a double beyond int's range is undefined.
    return static_cast<int>(std::min(seconds, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

std::optional<std::string> Castle::GetRecoveryAttackCountText() const {
    if (limitAttackCount_ >= GameSettings::MaxAttackCount) {
        return std::nullopt;
    }
    const auto now = NetworkClock::GetNetworkTime();
    if (!now) {
        return "...";
    }
    const int seconds =
        std::max(1, RecoverySeconds - IntervalRemainder(ElapsedWholeSeconds(firstUseAttackCount_, *now)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return std::string(text);
}

int Castle::GetRecoveryAttackCountInt() const {
    if (limitAttackCount_ >= GameSettings::MaxAttackCount) {
        return 0;
    }
    const auto now = NetworkClock::GetNetworkTime();
    if (!now) {
        return 0;
    }
    // Whole intervals for the missing counts, less the part of the running one already passed:
    // with three missing and 100 seconds gone, three intervals minus 100.
    const int seconds = RecoverySeconds * (GameSettings::MaxAttackCount - limitAttackCount_) -
                        IntervalRemainder(ElapsedWholeSeconds(firstUseAttackCount_, *now));
    return seconds <= 0 ? 36000 : seconds;
}

std::shared_ptr<CastleMaster> Castle::GetRandomEnemyData() const {
    const auto& master = Master();
    return master != nullptr ? master->GetRandomCastleMaster(attacks_) : nullptr;
}

int Castle::GetBuyChestCount(const IResourceMaster& chestMaster) const {
    if (chestMaster.name == "Chest2") {
        return buyChest2Count;
    }
    if (chestMaster.name == "Chest3") {
        return buyChest3Count;
    }
    if (chestMaster.name == "Chest4") {
        return buyChest4Count;
    }
    if (chestMaster.name == "Chest5") {
        return buyChest5Count;
    }
    // Any other name reads the first counter, whereas AddBuyChestCount counts nothing for a name
    // it does not know.
    return buyChest1Count;
}

bool Castle::UseAttackCount() {
    if (IsTutorial()) {
        return true;
    }
    // Tested before the decrement, while the stock still shows as full. Later spends leave the
    // flag alone, so they do not restart a running interval. No clock is read here; the stamp
    // waits for the tick.
    if (limitAttackCount_ >= GameSettings::MaxAttackCount) {
        isRecoveryAttackCount_ = true;
        MarkRootDirty();
    }
    if (limitAttackCount_ <= 0) {
        return false;
    }
    --limitAttackCount_;
    MarkRootDirty();
    return true;
}

void Castle::UpdateTimes() {
    RunRecoveryAttackCount();
}

void Castle::RunRecoveryAttackCount() {
    if (limitAttackCount_ >= GameSettings::MaxAttackCount) {
        return;
    }
    const auto now = NetworkClock::GetNetworkTime();
    if (!now) {
        return;
    }
    if (isRecoveryAttackCount_) {
        firstUseAttackCount_ = *now;
        isRecoveryAttackCount_ = false;
        // Unsaved, the restamp would be lost by a kill and the interval would run from the old start.
        MarkRootDirty();
        return;
    }
    if (engine::SecondsBetween(firstUseAttackCount_, *now) > RecoverySeconds) {
        ++limitAttackCount_;
        // Moves the start by one interval rather than to now, so the surplus carries over. After
        // 2.5 intervals away, this tick adds a count and leaves 1.5; the next adds another and
        // leaves 0.5.
        firstUseAttackCount_ = firstUseAttackCount_.AddSeconds(RecoverySeconds);
        MarkRootDirty();
    }
}

void Castle::AddReward(int attacks, int gold, int wood, bool isSkip) {
    const std::int64_t stage = static_cast<std::int64_t>(attacks_) + attacks;
    // The sum is made in 64 bits so that it cannot overflow before being clamped, and the inner
    // max keeps the upper bound from falling below the lower, which std::clamp requires.
    attacks_ = static_cast<int>(std::clamp<std::int64_t>(stage, 0, std::max(0, MaxEnemyLevel())));
    maxAttacks_ = std::max(maxAttacks_, attacks_);
    if (!isSkip && attacks_ > GameSettings::UseRankingAttacks) {
        services::Services::Ranking().Post();
    }
    if (GameData* game = owner_.game) {
        game->AddGold(gold, false);
        game->AddWood(wood, false);
    }
    MarkRootDirty();
}

void Castle::AddExp(int exp) {
    if (AddExpQuietly(exp)) {
        services::Services::Notices().LevelUp(*this);
    }
}

bool Castle::AddExpQuietly(int exp) {
    if (level_ >= MaxLevel()) {
        return false;
    }
    exp_ += exp;
    // Read before the level rises, as it is the cost of the current level. With a need of 100, 90
    // plus 30 levels up and keeps 20; a surplus above the next need waits for a later call.
    const int need = CastleDataMaster::Exp(level_);
    const bool levelUp = exp_ >= need;
    if (levelUp) {
        exp_ -= need;
        ++level_;
    }
    MarkRootDirty();
    return levelUp;
}

void Castle::AddBuyChestCount(const IResourceMaster& chestMaster) {
    if (chestMaster.name == "Chest1") {
        ++buyChest1Count;
    } else if (chestMaster.name == "Chest2") {
        ++buyChest2Count;
    } else if (chestMaster.name == "Chest3") {
        ++buyChest3Count;
    } else if (chestMaster.name == "Chest4") {
        ++buyChest4Count;
    } else if (chestMaster.name == "Chest5") {
        ++buyChest5Count;
    }
    MarkRootDirty();
}

void Castle::CreateDailyEvent() {
    const auto owned = owner_.game ? owner_.game->Monsters() : std::vector<std::shared_ptr<Monster>>{};
    std::vector<DailyEvent> events;
    int sum = 0;
    // sum counts filled slots, not stored events, and the bound is drawn again on each pass.
    while (sum < GameSettings::MaxDailyCount + Util::CreateRandonValue(attacks_) / 50) {
        DailyEvent dailyEvent(DailyEvent::Kind::ChiceMonsterBattle, level_, owned);
        const bool duplicate =
            std::ranges::any_of(events, [&](const DailyEvent& listed) { return listed.IsEqual(dailyEvent); });
        if (!duplicate) {
            events.push_back(std::move(dailyEvent));
            ++sum;
        } else if (Util::RandSuccess(5)) {
            ++sum;
        }
    }
    dailyEvents = std::move(events);
    MarkRootDirty();
}

engine::Task<> Castle::DebugCode() {
    if (const auto master = Master()) {
        co_await master->DebugCode();
    }
}

bool operator==(const Castle& a, const Castle& b) {
    const auto persisted = [](const Castle& castle) {
        // Lists the same fields as Persist, so a field added there belongs here too. The owner is
        // left out, which lets a detached copy equal its source.
        return std::tie(castle.level_, castle.limitAttackCount_, castle.isRecoveryAttackCount_,
                        castle.firstUseAttackCount_, castle.name, castle.attacks_, castle.maxAttacks_,
                        castle.exp_, castle.buyChest1Count, castle.buyChest2Count, castle.buyChest3Count,
                        castle.buyChest4Count, castle.buyChest5Count, castle.buyMissingSuperRareCardCount,
                        castle.dailyEvents);
    };
    return persisted(a) == persisted(b);
}

bool Castle::IsTutorial() const {
    return owner_.game == nullptr || owner_.game->IsTutorial();
}

void Castle::MarkRootDirty() const {
    if (owner_.game != nullptr) {
        owner_.game->Save();
    }
}

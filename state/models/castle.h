#pragma once

#include "engine/date_time.h"
#include "engine/task.h"
#include "state/models/daily_event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CastleDataMaster;
class CastleMaster;
class GameData;
class IResourceMaster;

// The player's castle: level and experience, the stage counter, the attack counts with their
// recovery over the trusted clock, the chest purchase counters and the day's daily events. It is
// stored inside the root saved game, which it knows: every change marks that game dirty, and the
// rewards go to it. A castle outside a game is in the tutorial and changes nothing else.
class Castle {
public:
    static constexpr const char* DefaultName = "Derez";

    // Public: the chat-name inputs and the chest draw write these directly.
    std::optional<std::string> name;
    int buyChest1Count = 0;
    int buyChest2Count = 0;
    int buyChest3Count = 0;
    int buyChest4Count = 0;
    int buyChest5Count = 0;
    int buyMissingSuperRareCardCount = 0;
    std::optional<std::vector<DailyEvent>> dailyEvents;

    // A new castle: level 1, full attack counts, stage 0, in no game.
    Castle();

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        io.Field(self.level_);
        io.Field(self.limitAttackCount_);
        io.Field(self.isRecoveryAttackCount_);
        io.Field(self.firstUseAttackCount_);
        io.Field(self.name);
        io.Field(self.attacks_);
        io.Field(self.maxAttacks_);
        io.Field(self.exp_);
        io.Field(self.buyChest1Count);
        io.Field(self.buyChest2Count);
        io.Field(self.buyChest3Count);
        io.Field(self.buyChest4Count);
        io.Field(self.buyChest5Count);
        io.Field(self.buyMissingSuperRareCardCount);
        io.Field(self.dailyEvents);
    }

    // The rules master, loaded on first use.
    const std::shared_ptr<CastleDataMaster>& Master() const;

    int Level() const { return level_; }
    int Attacks() const { return attacks_; }
    int MaxAttacks() const { return maxAttacks_; }
    int Exp() const { return exp_; }
    int LimitAttackCount() const { return limitAttackCount_; }
    bool IsRecoveryAttackCount() const { return isRecoveryAttackCount_; }
    const engine::DateTime& FirstUseAttackCount() const { return firstUseAttackCount_; }

    static int MaxLevel();
    bool IsMaxLevel() const;
    int NextExp() const;
    float ExpProgress() const;
    int MaxEnemyLevel() const;
    std::string GetName() const;

    // The current stage is a boss stage at the player's frontier.
    bool IsBoss() const;
    int RewardAttacks() const;
    // The gold and wood of a stage clear; each call draws anew.
    int RewardRandomGold() const;
    int RewardRandomWood() const;

    // Countdown to the next returning count; none when full, "..." without a trusted time.
    std::optional<std::string> GetRecoveryAttackCountText() const;
    // Seconds until the counts are full; 0 when full or without a trusted time.
    int GetRecoveryAttackCountInt() const;
    std::shared_ptr<CastleMaster> GetRandomEnemyData() const;
    int GetBuyChestCount(const IResourceMaster& chestMaster) const;

    // Spends one count for a battle; false when none is left.
    bool UseAttackCount();
    // The model tick.
    void UpdateTimes();
    // One recovery step: at most one count per tick.
    void RunRecoveryAttackCount();
    void AddReward(int attacks, int gold, int wood, bool isSkip);
    // At most one level per call; a level-up is announced through the notices.
    void AddExp(int exp);
    // The same unannounced, for a caller that shows the gain first; true when the level rose.
    bool AddExpQuietly(int exp);
    void AddBuyChestCount(const IResourceMaster& chestMaster);
    // Replaces the day's tasks.
    void CreateDailyEvent();
    engine::Task<> DebugCode();

    // The persisted fields; the rules master is not compared.
    friend bool operator==(const Castle& a, const Castle& b);

private:
    friend class GameData;

    // The game the castle sits in. A copy sits in none until a game takes it in; assigning another
    // castle's values keeps the game.
    class Owner {
    public:
        Owner() = default;
        Owner(const Owner&) {}
        Owner& operator=(const Owner&) { return *this; }
        GameData* game = nullptr;
    };

    bool IsTutorial() const;
    // Seconds of the running recovery interval at the trusted time, never below 0.
    static int ElapsedWholeSeconds(const engine::DateTime& since, const engine::DateTime& now);
    void MarkRootDirty() const;

    int level_ = 1;
    int limitAttackCount_;
    bool isRecoveryAttackCount_ = false;
    engine::DateTime firstUseAttackCount_;
    int attacks_ = 0;
    int maxAttacks_ = 0;
    int exp_ = 0;
    mutable std::shared_ptr<CastleDataMaster> master_;
    Owner owner_;
};

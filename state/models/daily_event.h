#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class GameData;
class Monster;

// One of the day's tasks: win battles with a given monster in the current deck, then claim copies
// of that monster. Stored inside the root saved game's castle.
class DailyEvent {
public:
    enum class Kind : std::int32_t {
        ChiceMonsterBattle = 0,
    };

    // Persisted, in this order.
    Kind kind = Kind::ChiceMonsterBattle;
    // The target monster's master asset name; none when no owned monster qualified.
    std::optional<std::string> targetAssetsName;
    int progess = 0;
    int targetCount = 0;
    int reward = 0;
    int rewardGold = 0;
    int rewardWood = 0;

    // An empty record, for reading a stored one.
    DailyEvent() = default;
    // A new task with a random target among the owned monsters and a reward scaled by the castle
    // level; a kind without rules keeps every field empty.
    DailyEvent(Kind eventKind, int castleLevel, const std::vector<std::shared_ptr<Monster>>& owned);

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        auto kindValue = static_cast<std::int32_t>(self.kind);
        io.Field(kindValue);
        if constexpr (!std::is_const_v<Self>) {
            self.kind = static_cast<Kind>(kindValue);
        }
        io.Field(self.targetAssetsName);
        io.Field(self.progess);
        io.Field(self.targetCount);
        io.Field(self.reward);
        io.Field(self.rewardGold);
        io.Field(self.rewardWood);
    }

    // Same kind and same target.
    bool IsEqual(const DailyEvent& dailyEvent) const;
    // One battle win of the game the task belongs to: counts while the target is in its current deck
    // and the task is open.
    void Progress(GameData& game);
    // The reward can be claimed.
    bool IsClear() const;
    // The reward has been claimed (or there never was one).
    bool IsDone() const;
    // Marks the reward claimed in the game; the caller pays it first.
    void Done(GameData& game);

    friend bool operator==(const DailyEvent&, const DailyEvent&) = default;
};

#pragma once

#include "engine/date_time.h"
#include "engine/task.h"
#include "state/masters/building_master.h"
#include "state/models/model.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameData;

// A building of the player's town. The mine and the temple fill a pool of gold or prayers over the
// trusted clock up to a cap; the warehouse raises the wood cap, the deck building allows more decks.
// An unbuilt kind is shown as a placeholder of level 0 that is never stored.
class Building : public PersistedModel<Building>, public std::enable_shared_from_this<Building> {
public:
    static constexpr std::string_view ClassName = "Building";

    enum class Kind : std::int32_t {
        Mine = 1,
        Temple = 2,
        Warehouse = 3,
        Deck = 4,
        Chat = 5,
    };

    int level = 0;
    // Start of the running production: the pool fills from this moment.
    engine::DateTime lastActionTime;

    // Level 0, production starting now (device UTC).
    Building();

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        PersistBase(self, io);
        io.Field(self.level);
        io.Field(self.lastActionTime);
    }

    // The order the kinds are listed everywhere.
    static std::array<Kind, 5> KindAll();
    static std::string_view KindName(Kind kind);
    // One building per kind of the game: the owned one, else a placeholder bound to its master; a kind
    // whose master cannot load is left out (logged). Empty without a game and while it loads.
    static engine::Task<std::vector<std::shared_ptr<Building>>> GetBuildings(std::shared_ptr<GameData> game);
    // Lets go of the masters of the buildings that the game (when there is one) does not own.
    static void Relese(const std::vector<std::shared_ptr<Building>>* buildings, const GameData* game);

    std::string CreateAssetName(std::string_view key) const override;
    std::string CreateAssetName(const IResourceMaster& master) const override;
    bool IsCheckSaveId() const override { return true; }
    std::optional<std::string> GetName() const override;
    std::optional<std::string> GetDetail() const override;
    engine::Task<std::shared_ptr<IResourceMaster>> MasterLoad() override;

    // The master, when it is a building master.
    std::shared_ptr<BuildingMaster> BuildingMasterOf() const;
    // The member whose name is the master's; a mine (logged) when none is.
    Kind kind() const;
    bool IsEqual(Kind other) const;
    bool IsEqual(const Building* building) const;
    std::optional<std::string> GetIconSprite() const;

    int MaxPoolValue() const;
    int PoolValue() const;
    // Collects the pool; the caller adds it as gold (mine) or prayers (temple).
    int TakePoolValue();

    bool IsMaxLevel() const;
    const BuildingMaster::NeedLevelUP* CurrentNeedLevelUP() const;
    int NeedLevelUpAttacks() const;
    int NeedLevelUpGold() const;
    // Past the table, the game's wood cap.
    int NeedLevelUpWood(const GameData& game) const;
    std::vector<BuildingMaster::NeedLevelUP> NeedLevelUPs() const;
    // A next level exists, the game's stage is reached and its wood suffices (the gold is not tested).
    bool CanUseLevelUp(const GameData& game) const;
    // Builds or raises the building of the game by one level without paying for it.
    bool LevelUP(GameData& game);
    // The level-up of the building screen: checks the level, stage, wood and gold first (a gold
    // shortfall shows its notice), then pays the row's gold and wood, then levels. Nothing is paid
    // when it answers false.
    bool PayAndLevelUP(GameData& game);
    // Development check of every kind's texts.
    static engine::Task<> Debug();

private:
    static engine::Task<bool> LoadPlaceholder(std::shared_ptr<Building> placeholder, Kind kind);
    // The trusted time, or the device's while none is held; kept in UTC.
    static engine::DateTime ProductionNow();
    // Steps of a level-up once it is allowed (and paid, when paid here).
    void ApplyLevelUP(GameData& game);
};

bool FromName(std::string_view name, Building::Kind& kind);

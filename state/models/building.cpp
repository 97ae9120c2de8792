/*
 * Covers a building's life from loading to levelling up. GetBuildings lists the owned buildings
 * plus placeholders for the kinds not owned yet, and Relese later frees those placeholders. Mines
 * and temples produce without a timer: lastActionTime marks where the running production began,
 * PoolValue derives the amount from the elapsed network time, and TakePoolValue collects it by
 * moving the stamp forward. Levelling up checks the master's row for the current level, collects
 * what is pending and restarts the stamp. The kind is derived from the master's name, so
 * production needs a loaded master.
 */
#include "state/models/building.h"

#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/task_when_all.h"
#include "state/config/game_settings.h"
#include "state/masters/resource_master.h"
#include "state/models/castle.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/util/network_clock.h"
#include "state/util/util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::array<engine::EnumName<Building::Kind>, 5> KindNames = {{
    {Building::Kind::Mine, "Mine"},
    {Building::Kind::Temple, "Temple"},
    {Building::Kind::Warehouse, "Warehouse"},
    {Building::Kind::Deck, "Deck"},
    {Building::Kind::Chat, "Chat"},
}};

// The time an empty pool takes to fill at any level; a higher level raises the amount, not the
// duration.
constexpr float PoolSeconds = static_cast<float>(GameSettings::MaxBuildingPoolTime);

std::string FormatStamp(engine::DateTime stamp) {
    const auto civil = engine::ToUtc(stamp).ToCivil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02dZ", civil.year, civil.month, civil.day,
                  civil.hour, civil.minute, civil.second);
    return text;
}

} // namespace

Building::Building() : lastActionTime(engine::UtcNow()) {}

// This order is also the order of the list GetBuildings returns.
std::array<Building::Kind, 5> Building::KindAll() {
    return {Kind::Warehouse, Kind::Mine, Kind::Temple, Kind::Deck, Kind::Chat};
}

std::string_view Building::KindName(Kind kind) {
    return engine::NameOf(KindNames, kind);
}

bool FromName(std::string_view name, Building::Kind& kind) {
    return engine::ValueOf(KindNames, name, kind);
}

engine::Task<std::vector<std::shared_ptr<Building>>> Building::GetBuildings(std::shared_ptr<GameData> game) {
    std::vector<std::shared_ptr<Building>> list;
    if (!game || game->IsLoading()) {
        co_return list;
    }
    std::vector<std::shared_ptr<Building>> placeholders;
    std::vector<engine::Task<bool>> loads;
    for (const Kind kind : KindAll()) {
        if (auto owned = game->GetBuilding(kind)) {
            list.push_back(std::move(owned));
            continue;
        }
        auto placeholder = std::make_shared<Building>();
        placeholder->lastActionTime = ProductionNow();
        // Pushed in step with placeholders, so loaded[i] below belongs to placeholders[i]. The
        // list also holds owned buildings, which is why a failed entry is erased by pointer and
        // not by index.
        loads.push_back(LoadPlaceholder(placeholder, kind));
        placeholders.push_back(placeholder);
        list.push_back(std::move(placeholder));
    }
    const std::vector<bool> loaded = co_await engine::WhenAll(std::move(loads));
    for (std::size_t i = 0; i < placeholders.size(); ++i) {
        if (!loaded[i]) {
            std::erase(list, placeholders[i]);
        }
    }
    co_return list;
}

// One kind's master failing to load leaves that kind out of the list; the others still show.
engine::Task<bool> Building::LoadPlaceholder(std::shared_ptr<Building> placeholder, Kind kind) {
    try {
        co_await placeholder->SetMaster(std::string(KindName(kind)));
        co_return true;
    } catch (const engine::TaskCancelled&) {
        // Caught ahead of the general handler so that a cancellation travels on to the caller and
        // does not count as a failed master.
        throw;
    } catch (const std::exception& error) {
        engine::LogError("Building: the " + std::string(KindName(kind)) +
                         " master cannot load and is left out: " + error.what());
        co_return false;
    }
}

void Building::Relese(const std::vector<std::shared_ptr<Building>>* buildings, const GameData* game) {
    if (buildings == nullptr) {
        return;
    }
    for (const auto& building : *buildings) {
        // Ownership is decided by pointer identity at release time, so a placeholder that has
        // entered the game's buildings since then keeps its assets. Without a game every building
        // counts as not owned.
        const bool owned = game && std::ranges::find(game->buildings, building) != game->buildings.end();
        if (!owned) {
            building->DestroyAddressableAssets();
        }
    }
}

std::string Building::CreateAssetName(std::string_view key) const {
    return "Assets/Model/" + std::string(ClassName) + "/" + std::string(key) + ".asset";
}

std::string Building::CreateAssetName(const IResourceMaster& master) const {
    return CreateAssetName(master.name);
}

std::optional<std::string> Building::GetName() const {
    // A name set on the building itself wins over the master's name.
    if (name) {
        return name;
    }
    const auto master = BuildingMasterOf();
    return master ? std::optional<std::string>(master->GetName()) : std::nullopt;
}

std::optional<std::string> Building::GetDetail() const {
    const auto master = BuildingMasterOf();
    return master ? std::optional<std::string>(master->GetDetail()) : std::nullopt;
}

// Precondition: assetName holds a value.
engine::Task<std::shared_ptr<IResourceMaster>> Building::MasterLoad() {
    co_return co_await ResourceMaster::Create<BuildingMaster>(*assetName);
}

std::shared_ptr<BuildingMaster> Building::BuildingMasterOf() const {
    return std::dynamic_pointer_cast<BuildingMaster>(master_);
}

// Without a master the name is empty, which logs an error and falls back to Mine. IsEqual tests
// for a kind without logging.
Building::Kind Building::kind() const {
    const std::string masterName = master_ ? master_->name : std::string();
    Kind found = Kind::Mine;
    if (!FromName(masterName, found)) {
        Util::ErrorLog(masterName + "の種別が見つかりません。");
    }
    return found;
}

bool Building::IsEqual(Kind other) const {
    return master_ && master_->name == KindName(other);
}

// Compares kinds, not objects: two buildings with equally named masters are equal, and one without
// a master equals nothing, not even itself.
bool Building::IsEqual(const Building* building) const {
    return building && master_ && building->master_ && master_->name == building->master_->name;
}

std::optional<std::string> Building::GetIconSprite() const {
    const auto master = BuildingMasterOf();
    return master ? master->GetIconSprite() : std::nullopt;
}

int Building::MaxPoolValue() const {
    // Level 0 already produces, with n = 1. If the mine's base were 300, level 2 would give n = 3
    // and 3 * 300 + 2 * 2 * 100 = 1300.
    const int n = level + 1;
    switch (kind()) {
    case Kind::Temple:
        return n * GameSettings::TempleBasePoint;
    case Kind::Mine:
        return n * GameSettings::MineBasePoint + (n - 1) * (n - 1) * (GameSettings::MineBasePoint / 3);
    default:
        return 0;
    }
}

int Building::PoolValue() const {
    const Kind own = kind();
    if (own != Kind::Mine && own != Kind::Temple) {
        return 0;
    }
    // Without network time nothing is shown as produced; the device clock is not used in its
    // place.
    const auto now = NetworkClock::GetNetworkTime();
    if (!now) {
        return 0;
    }
    // Between instants: a stamp of an older file may be local time.
    const double elapsed = std::trunc(engine::SecondsBetween(lastActionTime, *now));
    const int cap = MaxPoolValue();
    if (elapsed > GameSettings::MaxBuildingPoolTime) {
        return cap;
    }
    const float pool = static_cast<float>(elapsed) * static_cast<float>(cap) / PoolSeconds;
    // The clamp covers a stamp later than the network time, whose negative elapsed time would give
    // a negative pool.
    return static_cast<int>(std::max(0.0f, pool));
}

int Building::TakePoolValue() {
    const auto trusted = NetworkClock::GetNetworkTime();
    if (!trusted) {
        return 0;
    }
    const int pool = PoolValue();
    if (pool == 0) {
        return 0;
    }
    const engine::DateTime now = *trusted;
    const float cap = static_cast<float>(MaxPoolValue());
    // The cap is not zero here, since a zero cap gives a zero pool and has returned above. If a
    // pool of 100 filled in 1000 seconds, a unit would take 10: after 57 seconds 5 units are paid,
    // the stamp moves by 50 and 7 seconds stay.
    const float unitSeconds = PoolSeconds / cap;
    float collectedSeconds = 0.0f;
    if (static_cast<float>(pool) >= cap) {
        lastActionTime = now;
    } else {
        // What an unfinished unit has gathered stays in the running production.
        collectedSeconds = unitSeconds * static_cast<float>(pool);
        lastActionTime = lastActionTime.AddSeconds(collectedSeconds);
    }
    // A stamp ahead of the network time would hold production at 0 until the clock caught up, so
    // it is logged and pulled back to now.
    if (engine::CompareInstants(lastActionTime, now) > 0) {
        const auto elapsed = static_cast<long long>(engine::SecondsBetween(lastActionTime, now));
        Util::ErrorLog(
            "[" + std::string(KindName(kind())) + "]時間計算誤り: 経過時間:" + std::to_string(elapsed) +
            " 計算した経過時間:" + std::to_string(collectedSeconds) +
            " 最終アクション時間:" + FormatStamp(lastActionTime) + " ネットワーク時間:" + FormatStamp(now));
        lastActionTime = now;
    }
    // Less than one unit may stay behind after collecting; a stamp still older than that is set to
    // now and the remainder is dropped.
    if (engine::CompareInstants(lastActionTime, now.AddSeconds(-unitSeconds)) < 0) {
        lastActionTime = now;
    }
    Save();
    return pool;
}

bool Building::IsMaxLevel() const {
    const auto master = BuildingMasterOf();
    // A building without a master counts as finished, so no further level is offered for it.
    return !master || master->IsMax(level);
}

const BuildingMaster::NeedLevelUP* Building::CurrentNeedLevelUP() const {
    const auto master = BuildingMasterOf();
    return master ? master->GetNeedLevelUP(level) : nullptr;
}

int Building::NeedLevelUpAttacks() const {
    const auto* row = CurrentNeedLevelUP();
    // -1 means there is no row for this level, as distinct from 0, a row that asks for no attacks.
    return row ? row->needAttacks : -1;
}

int Building::NeedLevelUpGold() const {
    const auto* row = CurrentNeedLevelUP();
    // Without a row the price is the maximum and not 0, so a building that cannot level up does
    // not look free.
    return row ? row->needGolds : GameSettings::MaxGold;
}

int Building::NeedLevelUpWood(const GameData& game) const {
    const auto* row = CurrentNeedLevelUP();
    return row ? row->needWoods : game.MaxWood();
}

std::vector<BuildingMaster::NeedLevelUP> Building::NeedLevelUPs() const {
    const auto master = BuildingMasterOf();
    if (!master) {
        return {};
    }
    // The clamp keeps the range inside the table: with 5 rows, level 3 returns the first 3, level
    // 7 all 5 and a negative level none.
    const auto passed =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), master->needLevelUPs.size());
    return {master->needLevelUPs.begin(), master->needLevelUPs.begin() + static_cast<std::ptrdiff_t>(passed)};
}

// Gold is left out of this test; PayAndLevelUP checks it separately.
bool Building::CanUseLevelUp(const GameData& game) const {
    const auto* row = CurrentNeedLevelUP();
    return row && game.castle.Attacks() >= row->needAttacks && game.GetWood() >= row->needWoods;
}

// Checks attacks and wood but takes no payment; PayAndLevelUP is the variant that charges.
bool Building::LevelUP(GameData& game) {
    if (!CanUseLevelUp(game)) {
        return false;
    }
    ApplyLevelUP(game);
    return true;
}

bool Building::PayAndLevelUP(GameData& game) {
    if (!CanUseLevelUp(game)) {
        return false;
    }
    const BuildingMaster::NeedLevelUP row = *CurrentNeedLevelUP();
    // The last check before anything is taken, so a refusal leaves gold, wood and level untouched.
    if (!game.DoseGoldHave(row.needGolds)) {
        return false;
    }
    game.UseGold(row.needGolds);
    game.UseWood(row.needWoods);
    ApplyLevelUP(game);
    return true;
}

void Building::ApplyLevelUP(GameData& game) {
    // A false result is treated as a building the game already has, the case in which production
    // may be pending. The building must be held by a shared pointer, or shared_from_this throws.
    if (!game.AddBuilding(shared_from_this())) {
        // Production of the level ending now is collected before it restarts.
        if (kind() == Kind::Mine) {
            game.AddGold(TakePoolValue(), false);
        } else if (kind() == Kind::Temple) {
            game.AddPrayer(TakePoolValue());
        }
    }
    if (IsEqual(Kind::Deck)) {
        // The level is still the old one here: going from 0 to 1 fills up to 2 decks, from 1 to 2
        // up to 3. Decks already there are kept.
        while (static_cast<int>(game.Decks().size()) <= level + 1) {
            game.AddDeck(std::make_shared<::Deck>());
        }
    }
    // Starts production afresh, which also drops the seconds of an unfinished unit that
    // TakePoolValue left running.
    lastActionTime = ProductionNow();
    Save();
    ++level;
}

engine::Task<> Building::Debug() {
    for (const Kind kind : KindAll()) {
        auto building = std::make_shared<Building>();
        co_await building->SetMaster(std::string(KindName(kind)));
        // Reports one problem per kind at most: the detail is looked at only when the name is set.
        const std::string name = building->GetName().value_or("");
        if (name.empty()) {
            Util::ErrorLog(std::string(KindName(kind)) + "の名前が設定されていません。");
        } else if (building->GetDetail().value_or("").empty()) {
            Util::ErrorLog(name + "の説明が設定されていません。");
        }
        building->DestroyAddressableAssets();
    }
}

engine::DateTime Building::ProductionNow() {
    // The device clock stands in here so that a stamp can be set offline, while collecting from it
    // still waits for network time.
    const auto trusted = NetworkClock::GetNetworkTime();
    return trusted.value_or(engine::UtcNow());
}

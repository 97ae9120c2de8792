#pragma once

#include "state/masters/building_master.h"
#include "state/masters/monster_master.h"
#include "state/models/building.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "tests/state/masters/content_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/services/recording_notices.h"

#include <memory>
#include <string>
#include <vector>

// A loaded saved game with a trusted clock, a content folder of small authored assets (building masters, the
// stage tables, the notice texts) and recording notices for what the rules ask of the screens.
class EconomyTest : public ContentTest {
protected:
    EconomyTest() { services::Services::Install(notices_); }

    void SetUp() override {
        ContentTest::SetUp();
        WriteContent();
        data_ = std::make_shared<GameData>();
        DataCenter::data = data_;
        DataCenter::loaded = true;
        DataCenter::SetNetworkTime(clock_.now, clock_.now);
    }

    // Three requirement rows for every kind: stage 2k, gold 1000(k+1), wood 2(k+1).
    void WriteContent() {
        for (const char* kind : {"Mine", "Temple", "Warehouse", "Deck", "Chat"}) {
            content_.Write(std::string("Assets/Model/Building/") + kind + ".asset",
                           std::string(R"({"LCName": [{"language": "English", "title": ")") + kind +
                               R"("}], "needLevelUPs": [
                          {"needAttacks": 0, "needGolds": 1000, "needWoods": 2},
                          {"needAttacks": 2, "needGolds": 2000, "needWoods": 4},
                          {"needAttacks": 4, "needGolds": 3000, "needWoods": 6}]})");
        }
        content_.Write("Resources/CastleDataMaster", R"({"enemyCastleLevels": [
            {"level": 0, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"},
            {"level": 60, "castleMaster": "Assets/Model/CastleMaster/Keep.asset"}]})");
        content_.Write("Resources/Localize/System", R"({"oneLine": [
            {"key": "GoldNotEnough", "LCValue": [{"language": "English", "title": "Not enough gold"}]},
            {"key": "PrayerNotEnough", "LCValue": [{"language": "English", "title": "Not enough prayers"}]},
            {"key": "WoodNotEnough", "LCValue": [{"language": "English", "title": "Not enough wood"}]}]})");
    }

    // Moves the device clock; the trusted clock follows it.
    void Advance(double seconds) { clock_.Advance(seconds); }

    static std::shared_ptr<MonsterMaster> MonsterKind(const std::string& name,
                                                      Monster::Rare rare = Monster::Rare::Normal) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = name;
        master->rare = rare;
        return master;
    }
    static std::shared_ptr<Monster> Owned(const std::shared_ptr<MonsterMaster>& master, int level = 1) {
        auto monster = Monster::Create(master);
        monster->level = level;
        return monster;
    }
    // A building of that kind with in-memory requirement rows (stage, gold, wood per row).
    static std::shared_ptr<Building> MakeBuilding(Building::Kind kind, int level,
                                                  std::vector<BuildingMaster::NeedLevelUP> rows = {}) {
        auto master = std::make_shared<BuildingMaster>();
        master->name = std::string(Building::KindName(kind));
        master->needLevelUPs = std::move(rows);
        auto building = std::make_shared<Building>();
        building->SetMasterNoSync(master);
        building->level = level;
        return building;
    }
    support::FakeClock clock_;
    std::shared_ptr<GameData> data_;
    support::RecordingNotices notices_;
};

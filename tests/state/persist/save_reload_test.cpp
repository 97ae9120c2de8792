/*
 * Builds a game with decks, monsters, buildings and daily events, saves it to files and checks
 * that what is read back equals what is in memory. Equality is judged on text listings:
 * FieldListing takes the place of the payload writer in a record's own Persist, so it sees the
 * fields that are saved and no others. The fixture reads models back by id and also compares the
 * number of files per class.
 */
#include "state/persist/file_utils.h"
#include "state/persist/payload_record.h"
#include "state/persist/storage_manager.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/state/models/make_daily_event.h"

#include <cstdint>
#include <filesystem>
#include <sstream>

namespace {

// Lists every persisted field of a record as text, through the record's own field list: two
// records are equal in what is saved when their listings are.
class FieldListing {
public:
    // The type goes into the entry, so an int32 1 and an int64 1 do not count as equal.
    void Field(std::int32_t value) { Add("int32", std::to_string(value)); }
    void Field(std::int64_t value) { Add("int64", std::to_string(value)); }
    void Field(std::uint64_t value) { Add("uint64", std::to_string(value)); }
    void Field(bool value) { Add("bool", value ? "true" : "false"); }
    void Field(const std::string& value) { Add("string", value); }
    void Field(const engine::DateTime& value) {
        Add("date", std::to_string(value.ticks) + "/" + std::to_string(static_cast<int>(value.kind)));
    }
    // A filled optional lists like the plain value. An empty one gives a null entry, which an
    // empty string, listed as a string with no text, cannot be mistaken for.
    template <class T> void Field(const std::optional<T>& value) {
        if (value) {
            Field(*value);
        } else {
            Add("null", "");
        }
    }
    template <class T> void Field(const std::vector<T>& values) {
        // The size comes before the elements, so an element cannot slip from one list into the
        // next unnoticed: [a][b] lists as 1, a, 1, b but [a, b][] as 2, a, b, 0.
        Add("list", std::to_string(values.size()));
        for (const T& value : values) {
            Field(value);
        }
    }
    template <Storage::PayloadRecord T> void Field(const T& record) {
        // The braces keep the end of a nested record apart from the fields that follow it.
        Add("record", "{");
        T::Persist(record, *this);
        Add("record", "}");
    }

    template <class T> static std::vector<std::string> Of(const T& record) {
        FieldListing listing;
        T::Persist(record, listing);
        return listing.fields_;
    }

private:
    void Add(const char* type, const std::string& value) {
        fields_.push_back(std::string(type) + ":" + value);
    }

    std::vector<std::string> fields_;
};

class SaveReloadTest : public EconomyTest {
protected:
    // The model of that class and id read back from its file.
    template <class T> std::unique_ptr<T> ReadBack(const std::string& id) {
        // The pattern tells Load which class and id to read, and the reader is made anew here, so
        // nothing can come from the memory of the store that did the saving.
        T pattern;
        pattern.SetFileName(id);
        Storage::StorageManager reader;
        auto read = reader.Load(&pattern);
        auto* model = dynamic_cast<T*>(read.get());
        if (model == nullptr) {
            ADD_FAILURE() << T::ClassName << " " << id << " did not read back";
            return nullptr;
        }
        // Ownership moves after the cast has succeeded; on the failure path above, read still
        // holds the model and frees it.
        read.release();
        return std::unique_ptr<T>(model);
    }
    template <class T> void ExpectEqualAfterReload(const std::vector<std::shared_ptr<T>>& models) {
        const auto files = FileUtils::GetSaveDirectoryFiles("/" + std::string(T::ClassName) + "/.data");
        // The loop below starts from the models and would not notice a file too many, so the count
        // is compared first.
        EXPECT_EQ(files.size(), models.size()) << T::ClassName;
        for (const auto& model : models) {
            const auto loaded = ReadBack<T>(model->GetId());
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(FieldListing::Of(*loaded), FieldListing::Of(*model))
                << T::ClassName << " " << model->GetId();
        }
    }
};

TEST_F(SaveReloadTest, AGameWithMonstersDecksBuildingsAndDailyEventsReadsBackEqual) {
    data_->storageManager = std::make_shared<Storage::StorageManager>();
    data_->userId = "9b2f0c8e-1d44-4a7e-8f3a-5c6d7e8f9a0b";
    data_->EnsureLiveDeck();
    auto second = std::make_shared<Deck>();
    data_->AddDeck(second);
    for (const auto& [name, rare, level] : {std::tuple{"Slime", Monster::Rare::Normal, 3},
                                            {"Wolf", Monster::Rare::Rare, 7},
                                            {"Dragon", Monster::Rare::SuperRare, 18}}) {
        // Levels 3, 7 and 18 give battle counts 6, 14 and 36, and newFlg is false for the first
        // monster alone.
        auto monster = Owned(MonsterKind(name, rare), level);
        monster->battleCount = level * 2;
        monster->newFlg = level != 3;
        data_->AddMonster(monster, 1);
        second->AddMonster(*monster);
        Advance(1);
    }
    data_->monsters.front()->SetName("Blob");
    data_->monsters.front()->lastLoopProcessedAt = engine::UtcNow();
    data_->AddBuilding(MakeBuilding(Building::Kind::Mine, 2));
    data_->AddBuilding(MakeBuilding(Building::Kind::Deck, 1));
    // A date of local kind must come back as local, since the listing shows the kind beside the
    // ticks.
    data_->buildings.back()->lastActionTime = engine::ToLocal(engine::UtcNow().AddSeconds(-90));

    data_->AddWood(7, false);
    data_->AddPrayer(1234);
    data_->AddHelp(HelpBit::Chest);
    data_->AddHelp(HelpBit::Dragon);
    data_->loginCount = 5;
    data_->doComeToWaitUpdate = true;
    data_->currentVersion = 2000;
    data_->rankBattleWinList = std::vector<std::string>{"rival-1", "rival-2"};
    data_->chatLastReadTime = engine::ToLocal(engine::UtcNow());
    Castle& castle = data_->castle;
    castle.AddReward(12, 0, 0, true);
    castle.AddExp(50);
    castle.name = "Fort";
    castle.buyChest2Count = 4;
    castle.buyChest5Count = 1;
    castle.buyMissingSuperRareCardCount = 35;
    // Has just its target count set here, so its other fields are saved at their defaults next to
    // a filled event.
    DailyEvent claimed;
    claimed.targetCount = 1;
    castle.dailyEvents = std::vector<DailyEvent>{MakeDailyEvent("Slime", 2, 5, 3), claimed};

    // The changes above must come before this call; a later one would be in memory but not in the
    // files.
    data_->SaveProc();

    const auto root = ReadBack<GameData>(std::string(GameData::FileId));
    ASSERT_NE(root, nullptr);
    const auto rootFields = FieldListing::Of(*root);
    EXPECT_EQ(rootFields, FieldListing::Of(*data_));
    EXPECT_EQ(root->castle, data_->castle);
    EXPECT_EQ(root->GetGold(), data_->GetGold());
    // The decks are not counted among these ids.
    EXPECT_EQ(root->modelSaveIds->size(), 5u) << "three monsters and two buildings";
    EXPECT_GT(rootFields.size(), 40u) << "the castle and its daily events are listed too";

    ExpectEqualAfterReload(data_->deckes);
    ExpectEqualAfterReload(data_->monsters);
    ExpectEqualAfterReload(data_->buildings);
    for (const auto& monster : data_->monsters) {
        // Both sides come from files here: the ids in the saved root must match the monsters as
        // they were saved.
        EXPECT_TRUE(root->CheckModelSaveId(*ReadBack<Monster>(monster->GetId())));
    }
}

} // namespace

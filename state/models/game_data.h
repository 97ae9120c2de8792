#pragma once

#include "engine/date_time.h"
#include "engine/task.h"
#include "state/models/building.h"
#include "state/models/castle.h"
#include "state/models/help_bit.h"
#include "state/models/model.h"
#include "state/models/story_bit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Deck;
class Monster;
class Weapon;

namespace Storage {
class StorageManager;
}

// The root saved game: currencies, flags, identity and timestamps, the castle, and at run time the
// child models (decks, monsters, buildings). Every child has a file of its own; SaveProc writes the
// root first, then every changed child (a new game's root last).
class GameData : public PersistedModel<GameData> {
public:
    static constexpr std::string_view ClassName = "GameData";
    // The root's id and file name.
    static constexpr std::string_view FileId = "GameData";

    // Losing the root loses the whole game, so it is on disk before its copy is replaced.
    bool syncBeforeBackup() const override { return true; }

    // Persisted, in this order (after the model's own fields).
    HelpBit helpBit = HelpBit::None;
    StoryBit storyBit = StoryBit::None;
    // The player's id (a GUID text); none until a game has been set up.
    std::optional<std::string> userId;
    std::optional<std::string> currentDeckId;
    engine::DateTime lastAdTapTime;
    int currentVersion = 0;
    engine::DateTime nextShowVideoAdTime;
    engine::DateTime inputChatNameTime;
    engine::DateTime lastLoginDate;
    int loginCount = 0;
    bool doComeToWaitUpdate = false;
    engine::DateTime lastBackupTime;
    Castle castle;
    std::optional<std::vector<std::string>> rankBattleWinList;
    engine::DateTime chatLastReadTime;
    engine::DateTime chatGuildLastReadTime;
    // The save registry: "<class>/<id>:<tag>" of every vouched-for child file.
    std::optional<std::vector<std::string>> modelSaveIds;

    // Run time, not stored.
    std::vector<std::shared_ptr<Deck>> deckes;
    std::vector<std::shared_ptr<Monster>> monsters;
    std::vector<std::shared_ptr<Weapon>> weapons;
    std::vector<std::shared_ptr<Building>> buildings;
    // The store of the run; every save goes through it.
    std::shared_ptr<Storage::StorageManager> storageManager;
    // Banned user ids; none until the ban list has been read.
    std::optional<std::vector<std::string>> ngChatIds;

    // A new game's values: default gold, 500 prayers, stamps around the device's UTC time.
    GameData();
    // A copy holds its own castle.
    GameData(const GameData& other);
    GameData& operator=(const GameData&) = default;

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        PersistBase(self, io);
        io.Field(self.gold_);
        io.Field(self.prayer_);
        io.Field(self.wood_);
        auto helpValue = static_cast<std::uint64_t>(self.helpBit);
        io.Field(helpValue);
        auto storyValue = static_cast<std::int32_t>(self.storyBit);
        io.Field(storyValue);
        if constexpr (!std::is_const_v<Self>) {
            self.helpBit = static_cast<HelpBit>(helpValue);
            self.storyBit = static_cast<StoryBit>(storyValue);
        }
        io.Field(self.userId);
        io.Field(self.currentDeckId);
        io.Field(self.lastAdTapTime);
        io.Field(self.currentVersion);
        io.Field(self.nextShowVideoAdTime);
        io.Field(self.inputChatNameTime);
        io.Field(self.lastLoginDate);
        io.Field(self.loginCount);
        io.Field(self.doComeToWaitUpdate);
        io.Field(self.lastBackupTime);
        io.Field(self.castle);
        io.Field(self.rankBattleWinList);
        io.Field(self.chatLastReadTime);
        io.Field(self.chatGuildLastReadTime);
        io.Field(self.modelSaveIds);
    }

    // Economy. Gold and prayers add in 64 bits and stop at the int32 bounds; a shortfall shows its
    // notice and changes nothing.
    int GetGold() const { return gold_; }
    int GetPrayer() const { return prayer_; }
    int GetWood() const { return wood_; }
    // Not forced: nothing once gold has reached the maximum; otherwise added without the cap.
    void AddGold(int value, bool force);
    bool UseGold(int value);
    bool DoseGoldHave(int value);
    void AddPrayer(int value);
    bool UsePrayer(int value);
    bool DosePrayerHave(int value);
    // Never above the wood cap; not forced, nothing once the cap is reached.
    void AddWood(int value, bool force);
    bool UseWood(int value);
    // The wood cap: that of the owned warehouse's level, else that of none.
    int MaxWood() const;

    // Owned monsters, newest first.
    std::vector<std::shared_ptr<Monster>> Monsters() const;
    // A duplicate of an owned master adds cards to it; a new monster is owned and joins the current
    // deck when there is one with room.
    void AddMonster(const std::shared_ptr<Monster>& monster, int count);
    // Live decks, oldest first.
    std::vector<std::shared_ptr<Deck>> Decks() const;
    // The selected deck, else the oldest live one; null while no live deck exists.
    std::shared_ptr<Deck> CurrentDeck();
    void SetCurrentDeck(const std::shared_ptr<Deck>& deck);
    void AddDeck(const std::shared_ptr<Deck>& deck);
    // After loading: a game whose deck files were all lost gets a new empty deck, selected.
    void EnsureLiveDeck();
    std::shared_ptr<Building> GetBuilding(Building::Kind kind) const;
    bool IsExistBuilding(const Building& building) const;
    std::vector<std::shared_ptr<Building>> GetBuildings() const;
    // False when a building of that kind is already owned.
    bool AddBuilding(const std::shared_ptr<Building>& building);

    bool IsShowHelp(HelpBit bit) const;
    void AddHelp(HelpBit bit);
    bool IsShowStory(StoryBit bit) const;
    void AddStory(StoryBit bit);
    bool IsNewGame() const { return !userId.has_value(); }
    // While its child folders are read (FileDataLoad); a game made in memory has nothing to read.
    bool IsLoading() const { return loading_; }
    // While loading or until the castle has reached stage 4.
    bool IsTutorial() const;
    const std::optional<std::string>& GetUserId() const { return userId; }

    // The model tick: the castle's timers; no model ticks itself.
    std::vector<std::shared_ptr<Model>> GetLoopRunModels();
    // Decks, monsters, weapons, buildings, in list order; brings the save registry up to date.
    std::vector<std::shared_ptr<Model>> GetSaveModels();
    // Writes the root when dirty, then flushes every child; a new game writes its root last, once every
    // child is on disk. Nothing while loading or without a user id. False when a write failed (the model
    // stays dirty and the next save tries again).
    bool SaveProc();
    // The day's login bonus in prayers (the caller pays it); 0 when already paid today, without a
    // trusted time or in the tutorial.
    int LoginBonus();
    // Rebuilds the save registry from the models held now.
    void ClearModelSaveIds();
    // Whether a child model read from its file is vouched for by the registry. A file that is not
    // is logged and kept: the registry never costs the player anything.
    bool CheckModelSaveId(const Model& model) const;
    // The registry as sets, for checking a whole folder of models at once.
    struct SaveIdIndex {
        std::unordered_set<std::string> entries;   // "<class>/<id>:<tag>"
        std::unordered_set<std::string> classTags; // "<class>:<tag>", for a model with no id yet
    };
    SaveIdIndex MakeSaveIdIndex() const;
    bool CheckModelSaveId(const Model& model, const SaveIdIndex& index) const;

    // The load chain (state/game_data_load.cpp).
    // Empties the run-time lists.
    void InitData();
    // Sets up a new game once: one deck, the starter monsters (the first eight join the deck) and a
    // user id.
    void CreateNewGame();
    // Reads the child folders, then brings the saved version up to the current one. The load stops
    // between its steps once isHeld answers false (a restore dropped the game meanwhile).
    engine::Task<> AfterCoreDataLoad(std::function<bool()> isHeld);
    // Weapons and buildings, then decks, then monsters.
    engine::Task<> FileDataLoad(std::function<bool()> isHeld);
    // Reads every file of baseModel's class folder into list and binds the masters; a file that
    // cannot be read, nor its copy, is moved aside with its copy and logged.
    template <class T>
    engine::Task<> LoadFiles(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> baseModel);

private:
    static std::string SaveIdOf(const Model& model);
    static std::string SaveIdPrefix(const std::string& entry);
    void RegisterSaveId(Model& model);
    // Puts the model's entry in its slot of the registry, or appends it.
    void PutSaveId(std::string entry);
    // Rebuilds the slots from the registry, keeping only the last entry of each model.
    void IndexSaveIds();

    int gold_;
    int prayer_ = 500;
    int wood_ = 0;
    std::shared_ptr<Deck> currentDeck_;
    // A new game whose root has not reached its file yet.
    bool newGameUnsaved_ = false;
    bool loading_ = false;
    // "<class>/<id>:" -> its entry's place in modelSaveIds, so registering is not a scan.
    std::unordered_map<std::string, std::size_t> saveIdSlots_;
};

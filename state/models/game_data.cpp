/*
 * Holds the player's currencies, collections and selected deck, and keeps the registry of tags
 * that vouches for child files. Changes are made in memory and followed by the root's Save();
 * SaveProc then collects the children through GetSaveModels, which re-tags those due for saving,
 * and flushes them along with the root. On loading, each child read is compared with an index of
 * that same registry. LoginBonus rebuilds the registry once a day from the models held, so it must
 * not run before they are all loaded.
 */
#include "state/models/game_data.h"

#include "engine/clock.h"
#include "platform/secure_random.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/models/deck.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/persist/storage_manager.h"
#include "state/services/services.h"
#include "state/text/localize_master.h"
#include "state/util/clamp_to_int.h"
#include "state/util/network_clock.h"
#include "state/util/util.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr double SecondsPerDay = 24.0 * 60 * 60;

// Sums that may pass the int range (shop packs, operator grants) stop at its bounds.
int SaturatedSum(int value, std::int64_t change) {
    // The sum is taken in 64 bits before clamping: 2147483000 + 1000 cannot wrap and ends at
    // 2147483647.
    return ClampToInt(value + change);
}

// Days are the player's local calendar days, whatever kind each stamp was taken in: midnight of
// the stamp's local day, as a plain calendar value.
engine::DateTime LocalDayOf(engine::DateTime stamp) {
    const auto local = engine::ToLocal(stamp).ToCivil();
    return engine::DateTime::FromCivil({local.year, local.month, local.day, 0, 0, 0, 0},
                                       engine::DateTimeKind::Unspecified);
}

bool IsSameLocalDay(engine::DateTime a, engine::DateTime b) {
    return LocalDayOf(a) == LocalDayOf(b);
}

// The calendar's next day, not 24 hours on: a day with a daylight-saving switch is 23 or 25 hours.
bool IsNextLocalDay(engine::DateTime earlier, engine::DateTime later) {
    // Both sides are plain midnights, so one day's ticks on from 31 March gives exactly the
    // midnight of 1 April.
    return LocalDayOf(earlier).AddTicks(engine::DateTime::TicksPerDay) == LocalDayOf(later);
}

// Strict, as a sort's comparator must be: models created at the same instant are not newer than
// each other, and the stable sorts keep them in list order.
bool IsNewer(const Model& a, const Model& b) {
    return engine::CompareInstants(a.createdAt, b.createdAt) > 0;
}

template <class T>
void AppendModels(std::vector<std::shared_ptr<Model>>& models, const std::vector<std::shared_ptr<T>>& list) {
    models.insert(models.end(), list.begin(), list.end());
}

} // namespace

GameData::GameData() : gold_(GameSettings::DefaultGold) {
    // One clock reading serves all the stamps, so their distances from each other are exact.
    const engine::DateTime now = engine::UtcNow();
    lastAdTapTime = now.AddSeconds(-SecondsPerDay);
    nextShowVideoAdTime = now.AddSeconds(-SecondsPerDay);
    inputChatNameTime = now;
    // A new game counts as logged in today, so LoginBonus sees the same local day and pays nothing
    // until that day changes.
    lastLoginDate = now;
    lastBackupTime = now.AddSeconds(-10 * SecondsPerDay);
    SetFileName(std::string(FileId));
    // The castle points back at the game that holds it, so every new game has to set this to its
    // own address.
    castle.owner_.game = this;
}

// Made as a new game first, so the castle is this game's, then given the other's values.
GameData::GameData(const GameData& other) : GameData() {
    *this = other;
}

void GameData::AddGold(int value, bool force) {
    // The maximum decides whether gold is added, not where it ends: at MaxGold - 1 an unforced 100
    // is added in full and leaves MaxGold + 99.
    if (!force && gold_ >= GameSettings::MaxGold) {
        return;
    }
    gold_ = SaturatedSum(gold_, value);
    Save();
}

bool GameData::UseGold(int value) {
    if (!DoseGoldHave(value)) {
        return false;
    }
    // Widened before the minus sign, because negating the lowest int would overflow in 32 bits.
    gold_ = SaturatedSum(gold_, -std::int64_t{value});
    Save();
    return true;
}

// Not a silent query: a shortfall opens a dialog with BuyGold as its callback. UseGold relies on
// this for its notice, so call it only when the player is trying to spend.
bool GameData::DoseGoldHave(int value) {
    if (gold_ >= value) {
        return true;
    }
    services::ShowConfirm(LocalizeMaster::System().Get("GoldNotEnough"),
                          [] { services::Services::Notices().BuyGold(); });
    return false;
}

void GameData::AddPrayer(int value) {
    prayer_ = SaturatedSum(prayer_, value);
    Save();
}

bool GameData::UsePrayer(int value) {
    if (!DosePrayerHave(value)) {
        return false;
    }
    prayer_ = SaturatedSum(prayer_, -std::int64_t{value});
    Save();
    return true;
}

bool GameData::DosePrayerHave(int value) {
    if (prayer_ >= value) {
        return true;
    }
    // The empty callback means this dialog leads to no purchase, unlike the one for gold.
    services::ShowConfirm(LocalizeMaster::System().Get("PrayerNotEnough"), {});
    return false;
}

void GameData::AddWood(int value, bool force) {
    const int maxWood = MaxWood();
    if (!force && wood_ >= maxWood) {
        return;
    }
    // Forcing skips only the early return above, not the cap: with a cap of 500 and 480 held,
    // adding 50 leaves 500.
    wood_ = std::min(SaturatedSum(wood_, value), maxWood);
    Save();
}

bool GameData::UseWood(int value) {
    if (wood_ < value) {
        services::ShowAlert(LocalizeMaster::System().Get("WoodNotEnough"));
        return false;
    }
    wood_ = SaturatedSum(wood_, -std::int64_t{value});
    Save();
    return true;
}

int GameData::MaxWood() const {
    const auto warehouse = GetBuilding(Building::Kind::Warehouse);
    return GameSettings::MaxWoodFor(warehouse ? warehouse->level : 0);
}

std::vector<std::shared_ptr<Monster>> GameData::Monsters() const {
    // Only a copy of the pointers is sorted; the owned list keeps its order, and the monsters
    // themselves are shared with the caller.
    std::vector<std::shared_ptr<Monster>> sorted = monsters;
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return IsNewer(*a, *b); });
    return sorted;
}

void GameData::AddMonster(const std::shared_ptr<Monster>& monster, int count) {
    // Matched by IsEqual, not by pointer: for a duplicate the owned object takes the count and the
    // one passed in is not kept.
    const auto owned =
        std::ranges::find_if(monsters, [&monster](const auto& mine) { return mine->IsEqual(*monster); });
    if (owned != monsters.end()) {
        (*owned)->AddCount(count);
        return;
    }
    monsters.push_back(monster);
    // Without a live deck the monster is owned but joins none, which is why CreateNewGame adds its
    // deck before the starter monsters.
    if (const auto deck = CurrentDeck()) {
        deck->AddMonster(*monster);
    }
    Save();
}

std::vector<std::shared_ptr<Deck>> GameData::Decks() const {
    std::vector<std::shared_ptr<Deck>> live;
    std::ranges::copy_if(deckes, std::back_inserter(live),
                         [](const auto& deck) { return !deck->IsDestroy(); });
    // The arguments are swapped to turn the newest-first comparison into oldest first, so the
    // front is the deck CurrentDeck falls back to.
    std::ranges::stable_sort(live, [](const auto& a, const auto& b) { return IsNewer(*b, *a); });
    return live;
}

// Keeps returning the cached deck until it is destroyed, and only then searches the live decks
// again.
std::shared_ptr<Deck> GameData::CurrentDeck() {
    if (currentDeck_ && !currentDeck_->IsDestroy()) {
        return currentDeck_;
    }
    const auto live = Decks();
    // The test of currentDeckId matters: two empty optionals compare equal, so without it a deck
    // with no id would match an unset selection.
    const auto selected = std::ranges::find_if(
        live, [this](const auto& deck) { return currentDeckId && deck->FileNameId() == currentDeckId; });
    if (selected != live.end()) {
        currentDeck_ = *selected;
    } else {
        // The fallback changes the cache alone; currentDeckId keeps its old value until
        // SetCurrentDeck is called.
        currentDeck_ = live.empty() ? nullptr : live.front();
    }
    return currentDeck_;
}

void GameData::SetCurrentDeck(const std::shared_ptr<Deck>& deck) {
    currentDeckId = deck->GetId();
    currentDeck_ = deck;
    Save();
}

void GameData::AddDeck(const std::shared_ptr<Deck>& deck) {
    deck->Save();
    deckes.push_back(deck);
}

void GameData::EnsureLiveDeck() {
    // Asks for live decks instead of testing deckes, so a list holding nothing but destroyed decks
    // also gets a new one.
    if (!Decks().empty()) {
        return;
    }
    auto deck = std::make_shared<Deck>();
    AddDeck(deck);
    SetCurrentDeck(deck);
}

std::shared_ptr<Building> GameData::GetBuilding(Building::Kind kind) const {
    const auto found =
        std::ranges::find_if(buildings, [kind](const auto& building) { return building->IsEqual(kind); });
    return found != buildings.end() ? *found : nullptr;
}

bool GameData::IsExistBuilding(const Building& building) const {
    return std::ranges::any_of(buildings,
                               [&building](const auto& owned) { return owned->IsEqual(&building); });
}

std::vector<std::shared_ptr<Building>> GameData::GetBuildings() const {
    return buildings;
}

bool GameData::AddBuilding(const std::shared_ptr<Building>& building) {
    if (IsExistBuilding(*building)) {
        return false;
    }
    buildings.push_back(building);
    building->Save();
    return true;
}

bool GameData::IsTutorial() const {
    // Loading counts as tutorial, which keeps LoginBonus from rebuilding the registry out of
    // half-read lists and dropping the entries of models still to come.
    return loading_ || castle.MaxAttacks() < 4;
}

bool GameData::IsShowHelp(HelpBit bit) const {
    return (helpBit & bit) != HelpBit::None;
}

void GameData::AddHelp(HelpBit bit) {
    helpBit = helpBit | bit;
    Save();
}

bool GameData::IsShowStory(StoryBit bit) const {
    return StoryFlgExtentions::IsShow(storyBit, bit);
}

void GameData::AddStory(StoryBit bit) {
    storyBit = StoryFlgExtentions::Add(storyBit, bit);
    Save();
}

std::vector<std::shared_ptr<Model>> GameData::GetLoopRunModels() {
    castle.UpdateTimes();
    return {};
}

std::vector<std::shared_ptr<Model>> GameData::GetSaveModels() {
    std::vector<std::shared_ptr<Model>> models;
    AppendModels(models, deckes);
    AppendModels(models, monsters);
    AppendModels(models, weapons);
    AppendModels(models, buildings);
    // Tags are renewed before SaveProc writes anything, so a child's file and its registry entry
    // carry the same new tag.
    for (const auto& model : models) {
        if (model->IsCheckSaveId() && model->IsSave() && !model->IsDestroy()) {
            RegisterSaveId(*model);
        }
    }
    return models;
}

bool GameData::SaveProc() {
    // True here means that nothing failed, not that anything was written.
    if (loading_ || !userId) {
        return true;
    }
    // Has to come before the root is written, since it changes the registry that the root stores.
    const auto models = GetSaveModels();
    const auto flushChildren = [&] {
        bool flushed = true;
        for (const auto& model : models) {
            // Flush stands left of && so that one failed child does not keep the later ones from
            // being written.
            flushed = model->Flush(storageManager.get()) && flushed;
        }
        return flushed;
    };
    if (!newGameUnsaved_) {
        // The result is held back so that the children are still flushed when the root fails.
        const bool rootSaved = Save(storageManager.get());
        return flushChildren() && rootSaved;
    }
    // A root on disk stands for a whole game, so a new game's root waits for all of its children:
    // a start that finds no root makes the new game again.
    if (!flushChildren() || !Save(storageManager.get())) {
        return false;
    }
    newGameUnsaved_ = false;
    return true;
}

int GameData::LoginBonus() {
    const std::optional<engine::DateTime> now = NetworkClock::GetNetworkTime();
    if (!now || IsTutorial()) {
        return 0;
    }
    if (IsSameLocalDay(lastLoginDate, *now)) {
        // Nothing is paid twice on one day, but a castle without daily events still gets them.
        if (!castle.dailyEvents) {
            castle.CreateDailyEvent();
        }
        return 0;
    }
    const int previous = loginCount;
    // Needs the old lastLoginDate, so the stamp is replaced only further down. A count of 6 from
    // yesterday becomes 7, and the bonus is 6 + 4 = 10 unless the maximum is lower.
    loginCount = IsNextLocalDay(lastLoginDate, *now) ? loginCount + 1 : 1;
    Save();
    castle.CreateDailyEvent();
    // Kept in local time, the kind this stamp has always been stored in.
    lastLoginDate = engine::ToLocal(*now);
    ClearModelSaveIds();
    return std::min(Settings::DailyBonusMaxPrayer, previous + 4);
}

void GameData::ClearModelSaveIds() {
    modelSaveIds.emplace();
    saveIdSlots_.clear();
    std::vector<std::shared_ptr<Model>> models;
    AppendModels(models, monsters);
    AppendModels(models, buildings);
    for (const auto& model : models) {
        if (!model->IsCheckSaveId() || model->IsDestroy()) {
            continue;
        }
        // An existing tag is kept, as a new one would no longer match the file already written;
        // only an untagged model gets a tag and is marked to be saved with it.
        if (model->fraudPreventionTag) {
            PutSaveId(SaveIdOf(*model));
        } else {
            RegisterSaveId(*model);
            model->Save();
        }
    }
    Save();
}

bool GameData::CheckModelSaveId(const Model& model) const {
    return CheckModelSaveId(model, MakeSaveIdIndex());
}

GameData::SaveIdIndex GameData::MakeSaveIdIndex() const {
    SaveIdIndex index;
    if (!modelSaveIds) {
        return index;
    }
    for (const std::string& entry : *modelSaveIds) {
        index.entries.insert(entry);
        const std::size_t slash = entry.find('/');
        // The colon is searched for after the slash. "Monster/ab12:t9" is cut to "Monster:t9", the
        // form used for a model without an id.
        const std::size_t colon = entry.find(':', slash == std::string::npos ? 0 : slash);
        if (slash != std::string::npos && colon != std::string::npos) {
            index.classTags.insert(entry.substr(0, slash) + entry.substr(colon));
        }
    }
    return index;
}

bool GameData::CheckModelSaveId(const Model& model, const SaveIdIndex& index) const {
    // A game without a registry has nothing to compare with, so its models pass; once there is
    // one, a model without a tag does not.
    if (!model.IsCheckSaveId() || !modelSaveIds) {
        return true;
    }
    // A model just read may have no id yet; its class and tag (fresh at every write) identify it then.
    const bool registered =
        model.fraudPreventionTag &&
        (model.FileNameId()
             ? index.entries.contains(SaveIdOf(model))
             : index.classTags.contains(std::string(model.ClassName()) + ":" + *model.fraudPreventionTag));
    if (registered) {
        return true;
    }
    Util::ErrorLog(std::string(model.ClassName()) + "(" + model.FileNameId().value_or("") +
                   ") is not in the save registry; it is read all the same.");
    return false;
}

std::string GameData::SaveIdOf(const Model& model) {
    return std::string(model.ClassName()) + "/" + model.FileNameId().value_or("") + ":" +
           model.fraudPreventionTag.value_or("");
}

// "<class>/<id>:", the part of a registry entry that names its model.
std::string GameData::SaveIdPrefix(const std::string& entry) {
    const std::size_t colon = entry.find(':', entry.find('/'));
    // The colon stays in the prefix so that "Monster/ab1:" cannot match an entry of
    // "Monster/ab12:". An entry without a colon is its own prefix.
    return colon == std::string::npos ? entry : entry.substr(0, colon + 1);
}

// Every write of a vouched-for child gets a fresh tag, so a file put back from an older save no
// longer matches the registry.
void GameData::RegisterSaveId(Model& model) {
    if (!modelSaveIds) {
        modelSaveIds.emplace();
    }
    model.GetId(); // a model's first save gives it the id its entry names
    model.fraudPreventionTag = platform::NewGuid();
    PutSaveId(SaveIdOf(model));
    // The registry lives in the root, so a change to a single child means the root has to be
    // written too.
    Save();
}

// The registry must exist by now; both callers create it before calling.
void GameData::PutSaveId(std::string entry) {
    std::string prefix = SaveIdPrefix(entry);
    auto slot = saveIdSlots_.find(prefix);
    // The registry can be replaced as a whole (a load): slots that no longer fit it are rebuilt.
    if (saveIdSlots_.size() != modelSaveIds->size() ||
        (slot != saveIdSlots_.end() && !(*modelSaveIds)[slot->second].starts_with(prefix))) {
        IndexSaveIds();
        slot = saveIdSlots_.find(prefix);
    }
    if (slot != saveIdSlots_.end()) {
        (*modelSaveIds)[slot->second] = std::move(entry);
        return;
    }
    // The size before the push is the index the new entry is about to take.
    saveIdSlots_.emplace(std::move(prefix), modelSaveIds->size());
    modelSaveIds->push_back(std::move(entry));
}

void GameData::IndexSaveIds() {
    std::vector<std::string> entries;
    std::unordered_map<std::string, std::size_t> slots;
    for (std::string& entry : *modelSaveIds) {
        // A later entry replaces an earlier one of the same model in its place: "M/a:1", "M/b:1",
        // "M/a:2" become "M/a:2", "M/b:1".
        const auto [slot, added] = slots.try_emplace(SaveIdPrefix(entry), entries.size());
        if (added) {
            entries.push_back(std::move(entry));
        } else {
            entries[slot->second] = std::move(entry);
        }
    }
    *modelSaveIds = std::move(entries);
    saveIdSlots_ = std::move(slots);
}

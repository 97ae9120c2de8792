/*
 * Exercises the rules of a saved game: gold, wood and prayer arithmetic, owned monsters, decks and
 * buildings, help flags, daily logins, and saving with its registry of tags. The tests work on the
 * fixture's data_ and fake clock, and LeaveTutorial has to run before a login can pay. Login tests
 * that move the clock by hand set the network time again afterwards, because the fixture recorded
 * it at set-up. Tests of the dirty flag call MarkClean before the steps they watch, so that
 * earlier changes do not count.
 */
#include "state/config/game_settings.h"
#include "state/models/game_data.h"
#include "state/persist/storage_manager.h"
#include "tests/state/build_mode.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/state/models/make_daily_event.h"

#include <filesystem>
#include <limits>

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr double Day = 24.0 * 60 * 60;

class GameDataTest : public EconomyTest {
protected:
    // Past the tutorial: the best stage is 4.
    void LeaveTutorial() { data_->castle.AddReward(4, 0, 0, true); }
};

TEST_F(GameDataTest, GoldPassesTheMaximumOnceAndSaturatesAtTheIntRange) {
    // Brings gold to one below the maximum, whatever the game starts with. An unforced 500 is then
    // still paid in full and ends at MaxGold + 499, since the limit is compared with the amount
    // held before the add.
    data_->AddGold(GameSettings::MaxGold - 1 - data_->GetGold(), true);
    data_->AddGold(500, false);
    EXPECT_EQ(data_->GetGold(), GameSettings::MaxGold + 499);
    data_->AddGold(500, false);
    EXPECT_EQ(data_->GetGold(), GameSettings::MaxGold + 499)
        << "at or above the maximum only a forced add counts";

    // The sum would leave the int range, so it stops at IntMax instead of wrapping to a negative
    // amount.
    data_->AddGold(IntMax, true);
    EXPECT_EQ(data_->GetGold(), IntMax);
    data_->AddGold(-IntMax, true);
    EXPECT_EQ(data_->GetGold(), 0) << "a negative amount still lowers";

    data_->AddPrayer(IntMax);
    data_->AddPrayer(IntMax);
    EXPECT_EQ(data_->GetPrayer(), IntMax);
    // IntMax + IntMin is -1, which fits; the second IntMin would overflow and stops at IntMin.
    // Adding IntMax to that gives -1 again.
    data_->AddPrayer(IntMin);
    data_->AddPrayer(IntMin);
    EXPECT_EQ(data_->GetPrayer(), IntMin);
    data_->AddPrayer(IntMax);
    EXPECT_EQ(data_->GetPrayer(), -1);
}

TEST_F(GameDataTest, WoodStopsAtTheCapEvenWhenForced) {
    EXPECT_EQ(data_->MaxWood(), 10) << "no warehouse";
    data_->AddWood(5, false);
    // 5 + 50 is cut to the cap of 10. Forcing does not lift the cap here, unlike with gold.
    data_->AddWood(50, true);
    EXPECT_EQ(data_->GetWood(), 10);
    MarkClean(*data_);
    data_->AddWood(5, false);
    EXPECT_EQ(data_->GetWood(), 10);
    EXPECT_FALSE(data_->IsSave()) << "nothing changed";

    // A level 2 warehouse raises the cap from 10 to 30, so 20 of the 50 wood offered next are
    // taken.
    data_->AddBuilding(MakeBuilding(Building::Kind::Warehouse, 2));
    EXPECT_EQ(data_->MaxWood(), 30);
    data_->AddWood(50, false);
    EXPECT_EQ(data_->GetWood(), 30);
}

TEST_F(GameDataTest, ACopysCastleChangesTheCopyOnly) {
    data_->castle.AddReward(4, 0, 0, true);
    // The castle pays its rewards into the game that holds it, so a copied game needs a castle
    // tied to the copy. Were it still tied to the source, the 300 gold below would land in data_
    // and mark that game dirty.
    GameData copy(*data_);
    EXPECT_EQ(copy.castle, data_->castle);
    EXPECT_FALSE(copy.IsTutorial());
    MarkClean(*data_);
    MarkClean(copy);
    copy.castle.AddReward(1, 300, 2, true);
    EXPECT_TRUE(copy.IsSave());
    EXPECT_EQ(copy.GetGold(), data_->GetGold() + 300);
    EXPECT_FALSE(data_->IsSave());
    EXPECT_EQ(data_->castle.Attacks(), 4);

    // Assignment is a separate path from copy construction and has to keep the same tie.
    copy = *data_;
    copy.castle.AddExp(1);
    EXPECT_TRUE(copy.IsSave()) << "an assigned game keeps its own castle";
    EXPECT_FALSE(data_->IsSave());
}

TEST_F(GameDataTest, ShortfallsShowTheirNoticeAndChangeNothing) {
    data_->AddWood(2, false);
    MarkClean(*data_);
    EXPECT_FALSE(data_->UseWood(3));
    EXPECT_EQ(data_->GetWood(), 2);
    EXPECT_FALSE(data_->UseGold(data_->GetGold() + 1));
    EXPECT_EQ(data_->GetGold(), GameSettings::DefaultGold);
    ASSERT_EQ(notices_.shown, (std::vector<std::string>{"alert:Not enough wood", "confirm:Not enough gold"}));
    notices_.Agree();
    EXPECT_EQ(notices_.shown.back(), "gold shop") << "agreeing opens the gold shop";

    EXPECT_FALSE(data_->UsePrayer(501));
    EXPECT_EQ(notices_.shown.back(), "confirm:Not enough prayers");
    notices_.Agree();
    EXPECT_EQ(notices_.shown.back(), "confirm:Not enough prayers") << "agreeing does nothing more";
    EXPECT_EQ(data_->GetPrayer(), 500);
    EXPECT_FALSE(data_->IsSave());

    // Spending the exact balance is allowed and leaves zero.
    EXPECT_TRUE(data_->UseWood(2));
    EXPECT_TRUE(data_->UseGold(GameSettings::DefaultGold));
    EXPECT_TRUE(data_->UsePrayer(500));
    EXPECT_EQ(data_->GetWood() + data_->GetGold() + data_->GetPrayer(), 0);
    EXPECT_TRUE(data_->IsSave());
}

TEST_F(GameDataTest, AMonsterOfAnOwnedKindAddsCardsAndANewOneJoinsTheDeck) {
    data_->EnsureLiveDeck();
    const auto goblin = MonsterKind("Goblin", Monster::Rare::Rare);
    const auto owned = Owned(goblin);
    data_->AddMonster(owned, 1);
    ASSERT_EQ(data_->monsters.size(), 1u);
    EXPECT_TRUE(data_->CurrentDeck()->IsJoinMonster(*owned));

    // The second Goblin object is not stored: its 3 cards go to the monster already owned, and the
    // deck gains no second entry.
    data_->AddMonster(Owned(goblin), 3);
    EXPECT_EQ(data_->monsters.size(), 1u);
    EXPECT_EQ(data_->CurrentDeck()->monsterIds.size(), 1u);
    EXPECT_EQ(owned->Level(), 2) << "four cards reach the rare need of 2 at level 1";

    const auto fresh = Owned(MonsterKind("Orc"));
    // Differs from the 3 passed below, so the check can tell which of the two counts was used.
    fresh->count = 5;
    data_->AddMonster(fresh, 3);
    EXPECT_EQ(fresh->Count(), 5) << "a new monster keeps its own count";
}

TEST_F(GameDataTest, AGameWithoutDecksGetsOneAndAMissingDeckCountsAsEmpty) {
    EXPECT_EQ(data_->CurrentDeck(), nullptr);
    data_->AddMonster(Owned(MonsterKind("Goblin")), 1);
    EXPECT_EQ(data_->monsters.size(), 1u) << "owned without a deck to join";

    data_->EnsureLiveDeck();
    const auto deck = data_->CurrentDeck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(data_->currentDeckId, deck->GetId());
    EXPECT_TRUE(deck->monsterIds.empty());
    data_->EnsureLiveDeck();
    EXPECT_EQ(data_->Decks().size(), 1u) << "a live deck is kept";
}

TEST_F(GameDataTest, TheCurrentDeckIsTheSelectedOneElseTheOldest) {
    auto oldest = std::make_shared<Deck>();
    // Age decides the order, so the second deck needs a later creation time. Adding the decks in
    // reverse then shows that Decks sorts by age and not by insertion.
    Advance(1);
    auto newer = std::make_shared<Deck>();
    data_->AddDeck(newer);
    data_->AddDeck(oldest);
    ASSERT_EQ(data_->Decks(), (std::vector<std::shared_ptr<Deck>>{oldest, newer}));

    data_->currentDeckId = newer->GetId();
    EXPECT_EQ(data_->CurrentDeck(), newer);
    data_->SetCurrentDeck(oldest);
    EXPECT_EQ(data_->CurrentDeck(), oldest);
    EXPECT_EQ(data_->currentDeckId, oldest->GetId());

    GameData reloaded;
    // The fields are filled directly, with a selected id that matches no deck. The choice falls to
    // the oldest deck although it stands second in the list.
    reloaded.deckes = {newer, oldest};
    reloaded.currentDeckId = "lost";
    EXPECT_EQ(reloaded.CurrentDeck(), oldest);
}

TEST_F(GameDataTest, MonstersAreNewestFirstAndBuildingsOnePerKind) {
    const auto first = Owned(MonsterKind("Goblin"));
    Advance(1);
    const auto second = Owned(MonsterKind("Orc"));
    data_->AddMonster(first, 1);
    data_->AddMonster(second, 1);
    EXPECT_EQ(data_->Monsters(), (std::vector<std::shared_ptr<Monster>>{second, first}));

    const auto mine = MakeBuilding(Building::Kind::Mine, 1);
    EXPECT_TRUE(data_->AddBuilding(mine));
    // The kind decides, not the level: the level 3 mine is refused and the level 1 mine stays.
    EXPECT_FALSE(data_->AddBuilding(MakeBuilding(Building::Kind::Mine, 3)));
    EXPECT_EQ(data_->GetBuilding(Building::Kind::Mine), mine);
    EXPECT_EQ(data_->GetBuilding(Building::Kind::Temple), nullptr);
    EXPECT_EQ(data_->GetBuildings().size(), 1u);
}

TEST_F(GameDataTest, HelpAndStoryFlags) {
    EXPECT_FALSE(data_->IsShowHelp(HelpBit::Chest));
    data_->AddHelp(HelpBit::Chest);
    data_->AddHelp(HelpBit::Dragon);
    EXPECT_TRUE(data_->IsShowHelp(HelpBit::Chest));
    EXPECT_TRUE(data_->IsShowHelp(HelpBit::Dragon));
    EXPECT_FALSE(data_->IsShowHelp(HelpBit::Boss));
    EXPECT_FALSE(data_->IsShowStory(StoryBit::None));
    EXPECT_TRUE(data_->IsNewGame());
}

// One login: the days since the last one, the streak before it, the value LoginBonus returns and
// the streak afterwards.
struct LoginCase {
    const char* name;
    double lastLoginDaysAgo;
    int loginCount;
    int bonus;
    int countAfter;
};

class LoginBonusTest : public GameDataTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginBonusTest, PaysFromTheStreakBeforeThisLogin) {
    const LoginCase& login = GetParam();
    LeaveTutorial();
    data_->lastLoginDate = clock_.now.AddSeconds(-login.lastLoginDaysAgo * Day);
    data_->loginCount = login.loginCount;
    EXPECT_EQ(data_->LoginBonus(), login.bonus);
    EXPECT_EQ(data_->loginCount, login.countAfter);
    EXPECT_TRUE(data_->castle.dailyEvents.has_value());
    // The first call moved lastLoginDate to today, so this one finds no new day and leaves the
    // streak alone.
    EXPECT_EQ(data_->LoginBonus(), 0) << "the second login of a day pays nothing";
    EXPECT_EQ(data_->loginCount, login.countAfter);
}

// The paying rows fit 4 plus the streak before the login, at most 20: a streak of 0 gives 4, 3
// gives 7, and 18 would give 22 but is held at 20. A gap of three days still pays from the old
// streak of 18 and only then restarts the count at 1.
INSTANTIATE_TEST_SUITE_P(Streaks, LoginBonusTest,
                         ::testing::Values(LoginCase{"SameDay", 0, 3, 0, 3},
                                           LoginCase{"FirstOfAGame", 1, 0, 4, 1},
                                           LoginCase{"Yesterday", 1, 3, 7, 4},
                                           LoginCase{"ThreeDaysAgo", 3, 18, 20, 1},
                                           LoginCase{"LongStreak", 1, 30, 20, 31}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GameDataTest, NoLoginBonusWithoutTheTrustedClockOrInTheTutorial) {
    // A day has passed, so the date alone would allow a bonus; the tutorial is what blocks it
    // here.
    data_->lastLoginDate = clock_.now.AddSeconds(-Day);
    data_->loginCount = 3;
    EXPECT_EQ(data_->LoginBonus(), 0) << "tutorial";
    LeaveTutorial();
    DataCenter::ClearNetworkTime();
    // Leaving the tutorial went through the castle and dirtied the game, so it is cleaned to let
    // IsSave show what LoginBonus itself does.
    MarkClean(*data_);
    EXPECT_EQ(data_->LoginBonus(), 0);
    EXPECT_EQ(data_->loginCount, 3);
    EXPECT_FALSE(data_->castle.dailyEvents.has_value());
    EXPECT_FALSE(data_->IsSave());
}

TEST_F(GameDataTest, LoginDaysAreThePlayersLocalDays) {
    LeaveTutorial();
    clock_.offsetSeconds = 9 * 3600;
    // 20:00 UTC is 05:00 of the next local day; 10:00 UTC that day is still the same local day.
    clock_.now = engine::DateTime::FromCivil({2026, 1, 2, 10, 0, 0, 0}, engine::DateTimeKind::Utc);
    DataCenter::SetNetworkTime(clock_.now, clock_.now);
    // As UTC dates the two logins fall on January 1 and 2. Nine hours ahead they are 05:00 and
    // 19:00 of January 2, one local day, so nothing is paid.
    data_->lastLoginDate = engine::DateTime::FromCivil({2026, 1, 1, 20, 0, 0, 0}, engine::DateTimeKind::Utc);
    data_->loginCount = 2;
    EXPECT_EQ(data_->LoginBonus(), 0);
    EXPECT_EQ(data_->loginCount, 2);
}

// Days are calendar days of New York, whose days around a switch last 23 or 25 hours: the streak
// goes on to the next calendar day and the day's tasks are renewed once per calendar day.
struct CalendarLoginCase {
    const char* name;
    engine::CivilTime lastLogin; // local time
    engine::CivilTime now;       // local time
    int bonus;
    int countAfter;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case by its name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const CalendarLoginCase& login, std::ostream* out) {
    *out << login.name;
}

class CalendarLoginTest : public GameDataTest, public ::testing::WithParamInterface<CalendarLoginCase> {};

TEST_P(CalendarLoginTest, TheStreakAndTheDaysTasksFollowTheLocalCalendar) {
    const CalendarLoginCase& login = GetParam();
    LeaveTutorial();
    clock_.zone = support::NewYorkOffsetSeconds;
    // The cases hold wall-clock times while the fake clock holds UTC. The zone is set first
    // because the conversion depends on it.
    clock_.now = engine::ToUtc(engine::DateTime::FromCivil(login.now, engine::DateTimeKind::Local));
    DataCenter::SetNetworkTime(clock_.now, clock_.now);
    const auto lastLogin = engine::DateTime::FromCivil(login.lastLogin, engine::DateTimeKind::Local);
    // A login stamp is local time; a new game's first one is UTC.
    for (const engine::DateTime stamp : {lastLogin, engine::ToUtc(lastLogin)}) {
        // Each pass starts from the same state, because a login that pays rewrites the date, the
        // count and the tasks.
        data_->lastLoginDate = stamp;
        data_->loginCount = 3;
        data_->castle.dailyEvents = std::vector<DailyEvent>{MakeDailyEvent("Goblin", 2, 5, 1)};

        EXPECT_EQ(data_->LoginBonus(), login.bonus);
        EXPECT_EQ(data_->loginCount, login.countAfter);
        const auto& events = *data_->castle.dailyEvents;
        // A kept list is the single task with progress 2 set above; anything else counts as
        // renewed.
        const bool renewed = events.size() != 1 || events[0].progess != 2;
        EXPECT_EQ(renewed, login.bonus > 0) << "a new day's tasks replace the old ones";
        // A login that pays stamps local time. One that does not pay leaves the old stamp as it
        // was, local or UTC.
        EXPECT_EQ(data_->lastLoginDate.kind, login.bonus > 0 ? engine::DateTimeKind::Local : stamp.kind);
    }
}

// Elapsed hours would mislead in these cases. BeforeSpringForward spans 22.5 hours yet reaches the
// next day, while SameLongDay spans 24 hours 20 minutes within one day. DayMissedOverTheSwitch
// spans just 23 hours 40 minutes but skips March 8 entirely, so it pays 4 + 3 = 7 and restarts the
// streak at 1.
INSTANTIATE_TEST_SUITE_P(
    NewYork, CalendarLoginTest,
    ::testing::Values(
        // The night before spring forward, then the 23-hour day itself.
        CalendarLoginCase{"BeforeSpringForward", {2026, 3, 7, 23, 30, 0, 0}, {2026, 3, 8, 23, 0, 0, 0}, 7, 4},
        // Just after midnight of the 25-hour day, then the day after.
        CalendarLoginCase{"BeforeFallBack", {2026, 11, 1, 0, 30, 0, 0}, {2026, 11, 2, 0, 10, 0, 0}, 7, 4},
        CalendarLoginCase{"SameLongDay", {2026, 11, 1, 0, 30, 0, 0}, {2026, 11, 1, 23, 50, 0, 0}, 0, 3},
        CalendarLoginCase{"SameShortDay", {2026, 3, 8, 0, 10, 0, 0}, {2026, 3, 8, 23, 50, 0, 0}, 0, 3},
        CalendarLoginCase{
            "DayMissedOverTheSwitch", {2026, 3, 7, 23, 30, 0, 0}, {2026, 3, 9, 0, 10, 0, 0}, 7, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GameDataTest, SaveProcWritesChangedModelsAndDeletesDestroyedOnes) {
    const auto root = folder_.Data();
    data_->storageManager = std::make_shared<Storage::StorageManager>();
    data_->EnsureLiveDeck();
    const auto monster = Owned(MonsterKind("Goblin"));
    data_->AddMonster(monster, 1);
    data_->AddBuilding(MakeBuilding(Building::Kind::Mine, 1));

    data_->SaveProc();
    EXPECT_FALSE(std::filesystem::exists(root / "GameData/GameData.data")) << "no user id yet";
    data_->userId = "player";
    data_->SaveProc();
    EXPECT_TRUE(std::filesystem::exists(root / "GameData/GameData.data"));
    EXPECT_TRUE(std::filesystem::exists(root / "GameData/GameData.data.dup"));
    // The path is built while the deck is still alive and current, so the file can be looked for
    // again after Destroy.
    const auto deckFile = root / ("Deck/" + data_->CurrentDeck()->GetId() + ".data");
    EXPECT_TRUE(std::filesystem::exists(deckFile));
    EXPECT_TRUE(std::filesystem::exists(root / ("Monster/" + monster->GetId() + ".data")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "Building"), {}), 2)
        << "file and copy";
    EXPECT_FALSE(data_->IsSave());
    EXPECT_FALSE(monster->IsSave());

    data_->CurrentDeck()->Destroy();
    data_->SaveProc();
    EXPECT_FALSE(std::filesystem::exists(deckFile));
}

TEST_F(GameDataTest, TheSaveRegistryVouchesForWrittenFilesAndOnlyLogsOthers) {
    // A named object, so it lasts until the end of the test and covers the log check further down.
    const DevelopmentBuild developerLogs;
    data_->storageManager = std::make_shared<Storage::StorageManager>();
    data_->userId = "player";
    const auto monster = Owned(MonsterKind("Goblin"));
    const auto stranger = Owned(MonsterKind("Orc"));
    data_->AddMonster(monster, 1);
    // Before the first save there is no registry to compare with, so even a monster outside the
    // game passes.
    EXPECT_TRUE(data_->CheckModelSaveId(*stranger)) << "no registry yet";

    data_->SaveProc();
    ASSERT_TRUE(monster->fraudPreventionTag.has_value());
    EXPECT_TRUE(data_->CheckModelSaveId(*monster));
    Deck deck;
    EXPECT_TRUE(data_->CheckModelSaveId(deck)) << "decks are outside the registry";

    const auto earlierTag = monster->fraudPreventionTag;
    // Copied before the next write, so it keeps the earlier tag and stands for a file put back
    // from that save.
    Monster putBack(*monster);
    // Save without a store marks the monster dirty, which gives the following SaveProc a reason to
    // write it again.
    monster->Save();
    data_->SaveProc();
    EXPECT_NE(monster->fraudPreventionTag, earlierTag) << "every write gets a fresh tag";
    EXPECT_TRUE(data_->CheckModelSaveId(*monster));
    EXPECT_FALSE(data_->CheckModelSaveId(putBack)) << "a file from an older save";
    EXPECT_FALSE(data_->CheckModelSaveId(*stranger));
    EXPECT_TRUE(log_.Contains("is not in the save registry"));

    // Clearing accepts the monsters the game holds at that moment: both pass afterwards, and the
    // registry has two entries.
    data_->monsters.push_back(stranger);
    data_->ClearModelSaveIds();
    EXPECT_TRUE(data_->CheckModelSaveId(*stranger));
    EXPECT_TRUE(data_->CheckModelSaveId(*monster));
    EXPECT_EQ(data_->modelSaveIds->size(), 2u);
}

TEST_F(GameDataTest, TheModelTickRunsTheCastleOnly) {
    EXPECT_TRUE(data_->GetLoopRunModels().empty());
}

} // namespace

/*
 * Drives the home screen through its taps and render calls, then judges it by what is left behind:
 * recorded scene loads, dialog texts, saved data and the state of its UI objects. The base fixture
 * gives a player who may start a battle at once and keeps the help sequence quiet, so each test
 * spoils just the condition it is about. Screen parts that a test looks at are attached by that
 * test before it renders. The second fixture makes helps and the login bonus due again and slows
 * the building assets, so its tests must first reach the helps and then deliver the buildings.
 */
#include "engine/random.h"
#include "presentation/monster/badge_parts.h"
#include "screens/main/main_scene.h"
#include "state/config/game_settings.h"
#include "state/startup/scene_watcher.h"
#include "state/text/localize_master.h"
#include "state/util/util.h"
#include "tests/screens/screen_fixture.h"
#include "tests/state/models/make_daily_event.h"
#include "tests/support/scripted_random.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MainSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Nothing steps the world between adding the component and the Step() that ends SetUp, so
        // the texts, the deck and the help bits are all in place before the screen's first frame.
        auto& screen = World().CreateObject("Main").AddComponent<MainScene>();
        screen.localize = {Text("NgMonsterCount", "deck size"), Text("NgData", "banned"),
                           Text("NoAttackCountConfirm", "no attacks"), Text("DoSkip", "skip?"),
                           Text("Skiped", "got %1 gold and %2 wood")};
        screen.attacksText = &TextObject("Stage");
        screen_ = &screen;
        // Every help seen and the day's login bonus paid: the help sequence shows nothing.
        data_->helpBit = static_cast<HelpBit>(~std::uint64_t{0});
        data_->lastLoginDate = clock_.now;
        // Nine owned and eight in the deck is a full deck with one monster to spare, which lets a
        // battle start.
        Own(9, 8);
        // Content written later would drop the loads under way.
        content_.Write("Sprites/Building",
                       R"({"sprites": [{"name": "Mine", "address": "Sprites/Building/Mine"}]})");
        // The flag is static and outlives a test. Raising it here gives the later check that a
        // battle lowers it something to prove.
        SceneWatcher::EnableAdBanner = true;
        Step();
    }

    static Localization::MultiLine Text(const std::string& key, const std::string& english) {
        return {key, {{Language::English, english}}};
    }
    // Owns `owned` monsters and puts the first `inDeck` of them in the current deck.
    void Own(int owned, int inDeck) {
        // Monsters and decks are both replaced, so a test may call this again and get exactly the
        // new counts. With Own(6, 5), Monster0 to Monster4 are in the deck and Monster5 is left
        // out.
        data_->monsters.clear();
        auto deck = std::make_shared<Deck>();
        for (int i = 0; i < owned; ++i) {
            auto monster = Owned(MonsterKind("Monster" + std::to_string(i)));
            data_->monsters.push_back(monster);
            if (i < inDeck) {
                deck->AddMonster(*monster);
            }
        }
        data_->deckes = {deck};
        data_->SetCurrentDeck(deck);
    }
    // A failed ASSERT returns from this helper, so the loop cannot spin forever when an attack is
    // refused. It does not stop the calling test, which goes on to its next line.
    void SpendAllAttacks() {
        while (Castle().LimitAttackCount() > 0) {
            ASSERT_TRUE(Castle().UseAttackCount());
        }
    }
    // AddPrayer adds to the balance, so the balance is first spent down to zero. The result is
    // then exactly the given number, whatever the saved game held.
    void SetPrayers(int prayers) {
        ASSERT_TRUE(data_->UsePrayer(data_->GetPrayer()));
        data_->AddPrayer(prayers);
    }
    // The text of the button's count badge; empty without one.
    static std::string BadgeOn(const engine::ui::Button& button) {
        const BadgeParts* badge = BadgeParts::FindBadgeParts(button.GetGameObject());
        return badge != nullptr && badge->text ? badge->text->GetText() : std::string();
    }
    // Exactly one load must be on record. A second tap that loaded the scene again would make this
    // false as well.
    bool BattleStarted() const {
        return scenes_.loads.size() == 1 && scenes_.loads[0].scene == "BattleScene" &&
               scenes_.loads[0].fadeSeconds == 0.3f;
    }

    MainScene* screen_ = nullptr;
};

// Eight monsters make a full deck. 7 of 9 is refused because two stay at home, while 7 of 7 and 5
// of 5 are short but leave nobody out. 5 of 6 is refused for the one left over.
TEST_F(MainSceneTest, TheDeckMustBeFullOrHoldEveryOwnedMonster) {
    struct Case {
        int owned;
        int inDeck;
        bool starts;
    };
    for (const Case c :
         {Case{9, 7, false}, Case{7, 7, true}, Case{9, 8, true}, Case{5, 5, true}, Case{6, 5, false}}) {
        // All cases share one world, so the loads, dialogs and messages of the previous case are
        // dropped first. Otherwise BattleStarted() would count two loads from the second
        // successful case on.
        scenes_.loads.clear();
        CloseDialogs();
        Shown().clear();
        Own(c.owned, c.inDeck);
        // Read anew for each case, because every case that starts a battle has already spent an
        // attack.
        const int attacks = Castle().LimitAttackCount();
        screen_->GoBattleButtonTap();
        Settle();
        EXPECT_EQ(BattleStarted(), c.starts) << c.inDeck << " of " << c.owned;
        EXPECT_EQ(Shown(),
                  c.starts ? std::vector<std::string>{} : std::vector<std::string>{"alert:deck size"});
        EXPECT_EQ(Castle().LimitAttackCount(), c.starts ? attacks - 1 : attacks)
            << c.inDeck << " of " << c.owned;
    }
}

TEST_F(MainSceneTest, ABannedPlayerGetsAnAlertAndNoBattle) {
    // "player-1" is the user id the screen fixture gives the player. It stands second, so the
    // whole list has to be searched and not just its head.
    data_->ngChatIds = std::vector<std::string>{"someone", "player-1"};
    const int attacks = Castle().LimitAttackCount();
    screen_->GoBattleButtonTap();
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("alert:banned"));
    EXPECT_THAT(scenes_.loads, IsEmpty());
    EXPECT_EQ(Castle().LimitAttackCount(), attacks);
}

// There is no Settle() after the tap: the load, the banner flag and the spent attack must all be
// there as soon as the tap returns.
TEST_F(MainSceneTest, ABattleStartsWithTheBannerOffAndOneAttackSpent) {
    const int attacks = Castle().LimitAttackCount();
    screen_->GoBattleButtonTap();
    EXPECT_TRUE(BattleStarted());
    EXPECT_FALSE(SceneWatcher::EnableAdBanner);
    EXPECT_EQ(Castle().LimitAttackCount(), attacks - 1);
}

// The question joins the localized text with the price, 10 prayers. Agreeing takes the balance
// from 10 to 0 and leaves the attack count at 0, so the purchase buys this one battle and no spare
// attack.
TEST_F(MainSceneTest, WithoutAttacksTenPrayersBuyTheBattle) {
    SpendAllAttacks();
    SetPrayers(10);
    screen_->GoBattleButtonTap();
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("confirm:no attacks for 10"));
    EXPECT_FALSE(BattleStarted()) << "not before the player agrees";
    Agree();
    EXPECT_TRUE(BattleStarted());
    EXPECT_EQ(data_->GetPrayer(), 0);
    EXPECT_EQ(Castle().LimitAttackCount(), 0);
}

// One prayer short, the player is still asked the first question. The shortage comes up only after
// agreeing, as a second confirm dialog, and the 9 prayers stay untouched.
TEST_F(MainSceneTest, WithoutAttacksNinePrayersStartNothing) {
    SpendAllAttacks();
    SetPrayers(9);
    screen_->GoBattleButtonTap();
    Settle();
    Agree();
    EXPECT_THAT(scenes_.loads, IsEmpty());
    EXPECT_EQ(data_->GetPrayer(), 9);
    EXPECT_THAT(Shown(), ElementsAre("confirm:no attacks for 10", "confirm:Not enough prayers"));
}

TEST_F(MainSceneTest, ASkipPaysAQuarterOfTheStageGoldAndTheWoodAndMovesOnOneStage) {
    // Going up to 5 and back to 3 sets the best stage apart from the current one. The skip then
    // moves 3 to 4 while the best stays 5, which is the "4 / 5" checked at the end.
    GoToStage(5);
    GoToStage(3);
    support::ScriptedRandom random;
    // Stage 3's gold: 600 + a scatter of 10 (the coin says up), + 1300; its wood draw: 60.
    random.Queue({10, 20, 60});
    const int gold = data_->GetGold();
    const int wood = data_->GetWood();
    const int attacks = Castle().LimitAttackCount();

    screen_->TapSkipBattleButton();
    Settle();
    Agree();
    // The expected wood depends on the build setting: 1 in production mode, 81 otherwise.
    const int expectedWood = 1 + (Settings::ProductionMode ? 0 : 80);
    // Integer division drops the remainder: 600 + 10 + 1300 = 1910, and 1910 / 4 = 477. The alert
    // below must name the same 477.
    EXPECT_EQ(data_->GetGold(), gold + 1910 / 4);
    EXPECT_EQ(data_->GetWood(), wood + expectedWood);
    EXPECT_EQ(Castle().Attacks(), 4);
    EXPECT_EQ(Castle().LimitAttackCount(), attacks - 1);
    EXPECT_THAT(Shown(), ElementsAre("confirm:skip?",
                                     "alert:got 477 gold and " + std::to_string(expectedWood) + " wood"));
    EXPECT_EQ(screen_->attacksText->GetText(), "4 / 5");
}

TEST_F(MainSceneTest, TheStageCounterShowsTheFrontierAndTheLastStage) {
    GoToStage(5);
    GoToStage(3);
    screen_->RenderSkipBattleButton();
    EXPECT_EQ(screen_->attacksText->GetText(), "3 / 5");
    // On the last stage the counter changes form, with one number and the shared word for the
    // maximum instead of "current / best".
    GoToStage(LastStage);
    screen_->RenderSkipBattleButton();
    EXPECT_EQ(screen_->attacksText->GetText(), "20 [Max]");
    Localization::SetCurrentLanguage(Language::Spanish);
    // The label holds finished text, so after the language change the screen has to render it
    // again before the Spanish word can appear.
    LocalizeMaster::ReflashAll();
    screen_->RenderSkipBattleButton();
    EXPECT_EQ(screen_->attacksText->GetText(), "20 [Máx.]");
}

TEST_F(MainSceneTest, TheMineIsLeftAloneAtTheGoldCap) {
    auto mine = MakeBuilding(Building::Kind::Mine, 1);
    // The pool grows with the time since the last action. Starting from now and advancing an hour
    // gives it something to hold.
    mine->lastActionTime = clock_.now;
    data_->buildings = {mine};
    Advance(3600);
    // With an empty pool, the later check that the tap left it alone would pass without proving
    // anything.
    ASSERT_GT(mine->PoolValue(), 0);
    data_->AddGold(GameSettings::MaxGold - data_->GetGold(), true);
    const int pool = mine->PoolValue();

    screen_->TapMine();
    Settle();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(mine->PoolValue(), pool);

    // A single gold of room is enough to let the tap through. The message then names the whole
    // pool and the mine is emptied.
    data_->UseGold(1);
    screen_->TapMine();
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("gold:+" + Util::ConvertShowGold(pool)));
    EXPECT_EQ(mine->PoolValue(), 0);
}

TEST_F(MainSceneTest, TheRankingButtonWaitsForItsPlaceFromStageSixOn) {
    auto& button = Ui("Ranking");
    button.AddComponent<engine::ui::Image>();
    screen_->rankingButton = &button.AddComponent<engine::ui::Button>();
    std::vector<std::string> badges;
    // Asks made before this point are left out by comparing with this starting count.
    const int asked = ranking_.Asks();

    GoToStage(5);
    screen_->Render();
    EXPECT_EQ(ranking_.Asks(), asked) << "not asked with a best stage of 5";
    EXPECT_FALSE(button.ActiveSelf());

    GoToStage(6);
    screen_->Render();
    // Rendering twice leaves two asks open, one for each answer below. The places 99 and 100 lie
    // on both sides of the point where the badge stops counting and shows "99+".
    screen_->Render();
    ASSERT_EQ(ranking_.Asks(), asked + 2);
    EXPECT_FALSE(button.ActiveSelf()) << "hidden until the answer comes";
    ranking_.Answer(99);
    badges.push_back(BadgeOn(*screen_->rankingButton));
    ranking_.Answer(100);
    badges.push_back(BadgeOn(*screen_->rankingButton));
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(badges, (std::vector<std::string>{"99", "99+"}));
}

TEST_F(MainSceneTest, TheDailyEventButtonCountsWhatCanBeClaimedAndShowsWhenAllAreDone) {
    auto& button = Ui("Daily");
    button.AddComponent<engine::ui::Image>();
    screen_->dailyEventButton = &button.AddComponent<engine::ui::Button>();
    screen_->dailyEventDoneImage = &Ui("Done");
    std::vector<std::string> badges;
    screen_->Render();
    EXPECT_FALSE(button.ActiveSelf()) << "no events yet";

    // Of the three, just the goblin event is both complete at 3 of 3 and still unclaimed, so the
    // badge must read 1.
    Castle().dailyEvents = std::vector<DailyEvent>{
        MakeDailyEvent("Goblin", 3, 3, 1), MakeDailyEvent("Slime", 0, 3, 1), MakeDailyEvent("Bat", 3, 3, 0)};
    screen_->Render();
    badges.push_back(BadgeOn(*screen_->dailyEventButton));
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(screen_->dailyEventDoneImage->ActiveSelf());
    // Every event is marked done, the unfinished slimes included, because the done image appears
    // once none of them is left.
    for (DailyEvent& event : *Castle().dailyEvents) {
        event.Done(*data_);
    }
    screen_->Render();
    badges.push_back(BadgeOn(*screen_->dailyEventButton));
    EXPECT_TRUE(screen_->dailyEventDoneImage->ActiveSelf());
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges.front(), "1") << "the goblins are beaten, the slimes not yet, the bats claimed";
    EXPECT_EQ(badges.back(), "") << "nothing left to claim removes the badge";
}

TEST_F(MainSceneTest, AStandingMineGetsItsShortcutWithItsAtlasIconAndItsPool) {
    auto& button = Ui("MineButton");
    button.AddComponent<engine::ui::Image>();
    screen_->mineButton = &button.AddComponent<engine::ui::Button>();
    screen_->mineImage = &Ui("MineIcon").AddComponent<engine::ui::Image>();
    screen_->mineValueText = &TextObject("MineValue");
    // Hidden by hand first, so that the button's later appearance can come only from
    // RenderBuilding().
    button.SetActive(false);
    auto mine = MakeBuilding(Building::Kind::Mine, 0);
    // Names the atlas written in SetUp, whose "Mine" sprite has the address expected below.
    mine->BuildingMasterOf()->iconSpriteAtlas = "Sprites/Building";
    data_->buildings = {mine};

    screen_->RenderBuilding();
    EXPECT_FALSE(button.ActiveSelf()) << "not built yet";
    // The saved game holds the same shared object, so raising the level here is enough for the
    // next render to see a built mine.
    mine->level = 1;
    screen_->RenderBuilding();
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(screen_->mineImage->sprite, "Sprites/Building/Mine");
    EXPECT_EQ(screen_->mineValueText->GetText(), "0/" + Util::ConvertShowGold(mine->MaxPoolValue()));
}

TEST_F(MainSceneTest, TheTutorialCountsNoAttacks) {
    screen_->limitAttackCountText = &TextObject("Count");
    screen_->RenderAttacks();
    EXPECT_EQ(screen_->limitAttackCountText->GetText(), "30/30");
    // A fresh castle has no stages behind it, which puts the game back in the tutorial. The
    // leading :: is needed because the fixture's Castle() accessor hides the type's name.
    data_->castle = ::Castle();
    ASSERT_TRUE(DataCenter::IsTutorial());
    screen_->RenderAttacks();
    EXPECT_EQ(screen_->limitAttackCountText->GetText(), "∞/30");
    EXPECT_TRUE(Castle().UseAttackCount());
    EXPECT_EQ(Castle().LimitAttackCount(), 30) << "a battle in the tutorial spends nothing";
}

} // namespace

namespace {

// The help sequence ten frames after the screen starts, on a saved game past the first-battle
// and production helps, with the shipped talks: it waits for the building list before the
// building help and the login bonus. A help's bit is saved as its talk opens.
class MainSceneHelpTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // Replaces the all-seen bits of the base fixture. One frame has already run by then, but
        // the sequence has not yet reached its helps, so it still finds the building help unseen.
        data_->helpBit = HelpBit::FirstBattle | HelpBit::Production;
        // Two full days back, 172800 seconds, so the daily login bonus is due again.
        data_->lastLoginDate = clock_.now.AddSeconds(-2 * 86400.0);
        for (const char* kind : {"Mine", "Temple", "Warehouse", "Deck", "Chat"}) {
            // The delay keeps the building list incomplete long enough for ReachHelps() to catch
            // the sequence while it is waiting.
            content_.Assets().SetLatencyFrames(std::string("Assets/Model/Building/") + kind + ".asset", 5);
        }
    }
    void ReachHelps() {
        Step(MainScene::HelpDelayFrames);
        ASSERT_FALSE(Seen(HelpBit::Building)) << "the building help waits for the building list";
    }
    // Ten frames outlast the five-frame delay set on the building assets.
    void DeliverBuildings() { Step(10); }
    bool Seen(HelpBit bit) const { return data_->IsShowHelp(bit); }
};

TEST_F(MainSceneHelpTest, TheBuildingHelpAndTheLoginBonusFollowTheBuildingList) {
    const int prayers = data_->GetPrayer();
    ReachHelps();
    DeliverBuildings();
    EXPECT_TRUE(Seen(HelpBit::Building));
    // The help talk leaves no entry in Shown(), so the single one is the login bonus. The size is
    // asserted before the entry is read.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].starts_with("prayers:"));
    EXPECT_GT(data_->GetPrayer(), prayers);
}

TEST_F(MainSceneHelpTest, TheSequenceEndsWithTheScreen) {
    const int prayers = data_->GetPrayer();
    const engine::DateTime lastLogin = data_->lastLoginDate;
    ReachHelps();
    // The object goes at the end of the frame, hence the Step() before the buildings arrive. From
    // then on screen_ points to a destroyed component and must not be used.
    World().Destroy(screen_->GetGameObject());
    Step();
    DeliverBuildings();
    EXPECT_FALSE(Seen(HelpBit::Building));
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(data_->GetPrayer(), prayers);
    EXPECT_EQ(data_->lastLoginDate, lastLogin) << "the bonus is still due on the next visit";
}

TEST_F(MainSceneHelpTest, AFirstBattleTalkKeepsTheOtherHelpsForALaterVisit) {
    // Leaves the first-battle help unseen. Its talk opens without waiting for the building list
    // and uses up this visit's turn, so the building bit stays clear even after the list has come.
    data_->helpBit = HelpBit::Production;
    ReachHelps();
    EXPECT_TRUE(Seen(HelpBit::FirstBattle)) << "its talk opened";
    DeliverBuildings();
    EXPECT_FALSE(Seen(HelpBit::Building));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].starts_with("prayers:")) << "the login bonus still comes";
}

} // namespace

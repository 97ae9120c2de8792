/*
 * Checks how a chest prices, draws and hands out monster cards, with the random numbers scripted
 * so that outcomes are exact. ChoiceRandomCard picks a kind, Grant turns it into a card on the
 * saved game, and Buy joins both with the payment. A draw here is fed three numbers in order: the
 * rarity roll, the catch-up roll and the index into the candidates. The fixture holds one kind per
 * rarity. The super-rare counter lives in the saved game's castle, so it carries over from draw to
 * draw within a test.
 */
#include "state/masters/chest_master.h"
#include "state/rules/chest_draw.h"
#include "tests/state/models/economy_fixture.h"
#include "tests/support/scripted_random.h"

#include <stdexcept>

namespace {

using Rare = Monster::Rare;

// The super-rare rate is what the other two rates leave of 100, so SetSuperRare has to run after
// both are set: 70 and 25 leave 5, 75 and 25 leave 0, 0 and 0 leave 100. The gold price starts at
// 3000 and grows by 30 with each card bought.
std::shared_ptr<ChestMaster> MakeChest(const std::string& name, int normalRate, int rareRate,
                                       int basePrayer = 0) {
    auto chest = std::make_shared<ChestMaster>(3000, basePrayer, 30);
    chest->name = name;
    chest->normalRate = normalRate;
    chest->rareRate = rareRate;
    chest->SetSuperRare();
    return chest;
}

class ChestTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        data_->EnsureLiveDeck();
        // Brings the gold to exactly 100000 whatever the base fixture gave, so the tests can state
        // absolute balances.
        data_->AddGold(100000 - data_->GetGold(), true);
    }
    // Returns a reference, so a test can set the counter as well as read it. Despite its name it
    // does not move by one per card but by the chest's super-rare rate.
    int& Counter() { return data_->castle.buyMissingSuperRareCardCount; }
    void OwnSuperRare() { data_->AddMonster(Owned(dragon_), 1); }
    // Only chooses a kind. The counter may change, but no monster is added, so repeated draws see
    // the same owned monsters.
    std::string Draw(const ChestMaster& chest, const std::vector<std::shared_ptr<MonsterMaster>>& pool) {
        const auto master = ChestDraw::ChoiceRandomCard(*data_, chest, pool);
        return master ? master->name : "none";
    }

    support::ScriptedRandom random_;
    std::shared_ptr<MonsterMaster> slime_ = MonsterKind("Slime", Rare::Normal);
    std::shared_ptr<MonsterMaster> wolf_ = MonsterKind("Wolf", Rare::Rare);
    std::shared_ptr<MonsterMaster> dragon_ = MonsterKind("Dragon", Rare::SuperRare);
    // Members are initialised in the order of their declaration, so the three masters have to
    // stand above this list.
    std::vector<std::shared_ptr<MonsterMaster>> allRarities_{slime_, wolf_, dragon_};
};

TEST_F(ChestTest, GoldPricesRiseWithEveryCardOfTheChest) {
    const auto chest = MakeChest("Chest1", 75, 25);
    EXPECT_EQ(ChestDraw::GetPrice(*data_, *chest), 3000);
    // Ten cards are priced one after the other: 10 * 3000 plus 30 * (0 + 1 + ... + 9) = 30000 +
    // 1350. After one purchase each of the ten costs 30 more, which gives 31650.
    EXPECT_EQ(ChestDraw::Get10Price(*data_, *chest), 31350);
    data_->castle.AddBuyChestCount(*chest);
    EXPECT_EQ(ChestDraw::GetPrice(*data_, *chest), 3030);
    EXPECT_EQ(ChestDraw::Get10Price(*data_, *chest), 31650);

    const auto stray = MakeChest("Chest9", 75, 25);
    EXPECT_EQ(ChestDraw::GetPrice(*data_, *stray), 3030) << "priced with the first chest's counter";
    data_->castle.AddBuyChestCount(*stray);
    EXPECT_EQ(ChestDraw::GetPrice(*data_, *chest), 3030) << "and counting no purchase";

    ChestMaster defaults;
    EXPECT_EQ(defaults.superRareRate, 0);
    EXPECT_EQ(defaults.needAttacks, 5);
    EXPECT_FALSE(defaults.IsPrayerChest());
}

TEST_F(ChestTest, APrayerChestChargesPrayersAtAFixedPrice) {
    const auto chest = MakeChest("Chest3", 75, 25, 50);
    EXPECT_EQ(chest->GetPrayer(), 50);
    EXPECT_EQ(chest->Get10Prayer(), 500);
    random_.Queue({0, 99, 0});
    ASSERT_EQ(ChestDraw::Buy(*data_, chest, 1, {slime_}).cards.size(), 1u);
    EXPECT_EQ(data_->GetGold(), 100000);
    // One card takes 50 of the 500 prayers held at the start. The purchase is counted, yet the
    // prayer price stays at 50, unlike a gold price.
    EXPECT_EQ(data_->GetPrayer(), 450);
    EXPECT_EQ(data_->castle.buyChest3Count, 1);
    EXPECT_EQ(chest->GetPrayer(), 50);
}

TEST_F(ChestTest, TheRollFollowsTheRatesOnceASuperRareIsOwned) {
    // Without an owned super-rare the draw would force one and the roll would not decide.
    OwnSuperRare();
    const auto chest = MakeChest("Chest2", 70, 25);
    struct Case {
        int roll;
        const char* monster;
        int counterAfter;
    };
    // Rates of 70, 25 and 5 split the rolls into 0 to 69, 70 to 94 and 95 to 99, and the cases sit
    // on both ends of each range. A card that is no super-rare adds the rate of 5 to the counter,
    // while a super-rare sets it back to 0.
    for (const Case& c : {Case{0, "Slime", 5}, Case{69, "Slime", 5}, Case{70, "Wolf", 5}, Case{94, "Wolf", 5},
                          Case{95, "Dragon", 0}, Case{99, "Dragon", 0}}) {
        Counter() = 0;
        random_.Queue({c.roll, 99, 0});
        EXPECT_EQ(Draw(*chest, allRarities_), c.monster) << "roll " << c.roll;
        EXPECT_EQ(Counter(), c.counterAfter) << "roll " << c.roll;
    }
}

TEST_F(ChestTest, AChestWithoutSuperRaresNeverForcesOneNorTouchesTheCounter) {
    const auto chest = MakeChest("Chest1", 75, 25);
    // No super-rare is owned here either, so the free first one would be due if the chest's rate
    // were above 0.
    Counter() = 7;
    // Clears the pending save, so that IsSave below tells whether the draws touched the saved
    // game.
    MarkClean(*data_);
    for (const auto& [roll, monster] : {std::pair{0, "Slime"}, {74, "Slime"}, {75, "Wolf"}, {99, "Wolf"}}) {
        random_.Queue({roll, 99, 0});
        EXPECT_EQ(Draw(*chest, allRarities_), monster) << "roll " << roll;
    }
    EXPECT_EQ(Counter(), 7);
    EXPECT_FALSE(data_->IsSave());

    const auto allSuper = MakeChest("Chest5", 0, 0);
    random_.Queue({0, 99, 0});
    EXPECT_EQ(Draw(*allSuper, allRarities_), "Dragon");
    EXPECT_EQ(Counter(), 7) << "a super-rare rate of 100 leaves the counter";
    EXPECT_TRUE(data_->IsSave());
}

TEST_F(ChestTest, TheFirstSuperRareIsFreeAndHalvesTheCounter) {
    const auto chest = MakeChest("Chest2", 70, 25);
    // Halving is whole-number division: 5 becomes 2.
    Counter() = 5;
    random_.Queue({0, 99, 0});
    EXPECT_EQ(Draw(*chest, allRarities_), "Dragon") << "forced while no super-rare is owned";
    EXPECT_EQ(Counter(), 2) << "an odd counter loses its half point";

    random_.Queue({0, 99, 1});
    // The draw before granted nothing, so a super-rare is still due, but this pool holds none. The
    // pick then runs over the whole pool, and index 1 is the Wolf.
    EXPECT_EQ(Draw(*chest, {slime_, wolf_}), "Wolf") << "no super-rare met: any monster of the pool";
    EXPECT_EQ(random_.Draws().back(), (support::ScriptedRandom::Draw{0, 2}));
}

TEST_F(ChestTest, AMonsterWhoseMasterDidNotLoadOwnsNoRarity) {
    // This monster has no master to read a rarity from, so the search for an owned super-rare has
    // to pass over it.
    data_->monsters.push_back(std::make_shared<Monster>());
    random_.Queue({0, 99, 0});
    EXPECT_EQ(Draw(*MakeChest("Chest2", 70, 25), allRarities_), "Dragon") << "still no super-rare owned";
}

TEST_F(ChestTest, TheCounterForcesASuperRareOnTheTwentiethCardWithoutOne) {
    OwnSuperRare();
    const auto chest = MakeChest("Chest2", 70, 25);
    // Nineteen cards at 5 points each bring the counter to 95. Roll 0 means a Slime by the rates,
    // so the Dragon on the twentieth card can come only from the counter.
    for (int card = 1; card < 20; ++card) {
        random_.Queue({0, 99, 0});
        ASSERT_EQ(Draw(*chest, allRarities_), "Slime") << "card " << card;
    }
    EXPECT_EQ(Counter(), 95);
    random_.Queue({0, 99, 0});
    EXPECT_EQ(Draw(*chest, allRarities_), "Dragon");
    EXPECT_EQ(Counter(), 0);
}

TEST_F(ChestTest, TheCatchUpBranchPrefersMonstersBehindTheBestOne) {
    const auto chest = MakeChest("Chest1", 75, 25);
    const auto goblin = MonsterKind("Goblin");
    const auto imp = MonsterKind("Imp");
    const std::vector<std::shared_ptr<MonsterMaster>> normals{slime_, goblin, imp};
    data_->AddMonster(Owned(goblin, 2), 1);
    // The pointer is kept so that the level of the monster in the saved game can be raised further
    // down.
    const auto bestSlime = Owned(slime_, 2);
    data_->AddMonster(bestSlime, 1);

    // A second number below 40 enters the catch-up branch. The best level is only 2 here, so the
    // pick still runs over the three kinds, and index 1 is the Goblin.
    random_.Queue({0, 0, 1});
    EXPECT_EQ(Draw(*chest, normals), "Goblin") << "below level 3 the branch gives way to the plain pick";
    EXPECT_EQ(random_.Draws().back(), (support::ScriptedRandom::Draw{0, 3}));

    bestSlime->level = 5;
    // With the best monster at level 5 the Slime drops out of the candidates, and the same index 1
    // now means the Imp.
    random_.Queue({0, 0, 1});
    EXPECT_EQ(Draw(*chest, normals), "Imp") << "the goblin (level 2) and the imp (not owned)";
    EXPECT_EQ(random_.Draws().back(), (support::ScriptedRandom::Draw{0, 2}));

    random_.Queue({0, 40, 2});
    EXPECT_EQ(Draw(*chest, normals), "Imp") << "60 % of cards skip the branch";
    // The Imp came out of the branch as well, so the name alone proves little; the range of three
    // candidates shows that the branch was skipped.
    EXPECT_EQ(random_.Draws().back(), (support::ScriptedRandom::Draw{0, 3}));
}

TEST_F(ChestTest, ACardRaisesTheOwnedMonsterOrAddsANewOne) {
    const auto chest = MakeChest("Chest1", 75, 25);
    const auto topSlime = Owned(slime_, 18);
    data_->AddMonster(topSlime, 1);
    const int count = topSlime->Count();
    // A normal card is worth 4 castle experience, doubled to 8 at level 18. The monster can rise
    // no further, so its count stays as it was.
    EXPECT_EQ(ChestDraw::Grant(*data_, *chest, slime_).castleExp, 8)
        << "a level-18 card gives double experience";
    EXPECT_EQ(topSlime->Count(), count);

    const auto ownedWolf = Owned(wolf_);
    // Five cards are enough that one more level is due after the drawn card's own level-up, which
    // takes the Wolf from 1 to 3.
    ownedWolf->count = 5;
    data_->AddMonster(ownedWolf, 1);
    EXPECT_EQ(ChestDraw::Grant(*data_, *chest, wolf_).castleExp, 8);
    EXPECT_EQ(ownedWolf->Level(), 3) << "a level-up by the card is followed by one more when due";

    const auto card = ChestDraw::Grant(*data_, *chest, dragon_);
    EXPECT_TRUE(card.isNew);
    EXPECT_EQ(card.castleExp, 20);
    ASSERT_EQ(data_->monsters.size(), 3u);
    EXPECT_TRUE(data_->CurrentDeck()->IsJoinMonster(*data_->monsters.back()));
    // Grant counts the card itself, so three direct calls make three purchases without Buy.
    EXPECT_EQ(data_->castle.buyChest1Count, 3);
}

TEST_F(ChestTest, EachCardKeepsItsMonsterAsItStoodBeforeAndAfter) {
    const auto chest = MakeChest("Chest1", 75, 25);
    const auto wolf = Owned(wolf_);
    wolf->count = 5;
    data_->AddMonster(wolf, 1);
    data_->AddMonster(Owned(slime_, 18), 1);
    // Read before the grant, because the need belongs to the level the monster is about to leave.
    const int wolfNeed = wolf->NeedNextCardCount();

    const auto levelled = ChestDraw::Grant(*data_, *chest, wolf_);
    EXPECT_EQ(levelled.before.level, 1);
    EXPECT_EQ(levelled.before.count, 5);
    EXPECT_EQ(levelled.before.needNextCardCount, wolfNeed);
    EXPECT_EQ(levelled.after.level, 3);
    EXPECT_EQ(levelled.after.count, wolf->Count());
    EXPECT_FLOAT_EQ(levelled.after.nextLevelCountRate, wolf->NextLevelCountRate());
    EXPECT_TRUE(levelled.IsLevelUp());

    const auto topped = ChestDraw::Grant(*data_, *chest, slime_);
    EXPECT_TRUE(topped.before.isMaxLevel);
    EXPECT_FALSE(topped.IsLevelUp());

    const auto made = ChestDraw::Grant(*data_, *chest, dragon_);
    // Level 0 stands for a monster not owned yet, so a step from 0 to 1 must not pass for a
    // level-up.
    EXPECT_EQ(made.before.level, 0) << "not owned before";
    EXPECT_EQ(made.after.level, 1);
    EXPECT_EQ(made.after.count, 1);
    EXPECT_FALSE(made.IsLevelUp()) << "a new monster is no level-up";
}

// Its file names its kind even though its master did not load at the start.
TEST_F(ChestTest, ACardOfAKindOwnedWithoutItsMasterGoesToTheOwnedMonster) {
    const auto chest = MakeChest("Chest1", 75, 25);
    const auto owned = std::make_shared<Monster>();
    // The asset name is the only link between this monster and the Wolf, as it holds no master.
    owned->assetName = owned->CreateAssetName(*wolf_);
    data_->monsters.push_back(owned);

    const auto card = ChestDraw::Grant(*data_, *chest, wolf_);
    EXPECT_FALSE(card.isNew);
    ASSERT_EQ(data_->monsters.size(), 1u) << "no second monster of that kind";
    EXPECT_EQ(owned->Count(), 0);
    EXPECT_EQ(owned->Level(), 2) << "the second card raises it, as for any owned monster";
    // The grant also gives the monster the master it lacked.
    EXPECT_EQ(owned->Master(), wolf_);
    EXPECT_EQ(card.castleExp, 8);
    EXPECT_TRUE(owned->IsSave());
}

TEST_F(ChestTest, OnlyTheFirstCardOfATenDrawIsForcedAndEachCardCountsOnce) {
    // Seven fillers plus the drawn Dragon and Slime make the nine monsters that bring up the help
    // at the end.
    for (int i = 0; i < 7; ++i) {
        data_->AddMonster(Owned(MonsterKind("Filler" + std::to_string(i))), 1);
    }
    const auto chest = MakeChest("Chest2", 70, 25);
    for (int card = 0; card < 10; ++card) {
        random_.Queue({0, 99, 0});
    }
    // Each card is granted before the next is drawn. The Dragon forced on the first card is
    // therefore owned by the second, and roll 0 gives Slimes from there on.
    const auto purchase = ChestDraw::Buy(*data_, chest, 10, {slime_, dragon_});
    const auto& cards = purchase.cards;
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards[0].master, dragon_);
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].master, slime_) << "card " << i;
    }
    EXPECT_TRUE(cards[1].isNew);
    EXPECT_FALSE(cards[2].isNew);
    EXPECT_EQ(data_->GetGold(), 100000 - 31350);
    EXPECT_EQ(data_->castle.buyChest2Count, 10);
    // Nine Slimes add 5 points each; the forced Dragon before them halved a counter of 0.
    EXPECT_EQ(Counter(), 45);
    EXPECT_EQ(data_->castle.Exp(), 20 + 9 * 4);
    EXPECT_TRUE(purchase.showGetMaxCardHelp) << "nine monsters now";
}

TEST_F(ChestTest, ATenDrawGivesAtMostOneCastleLevel) {
    // At level 18 a Dragon card gives 20 experience doubled to 40, so ten cards give 400. Leaving
    // level 1 costs 80, and the other 320 stay as experience even though they would pay for
    // another level.
    const auto topDragon = Owned(dragon_, 18);
    data_->AddMonster(topDragon, 1);
    data_->AddHelp(HelpBit::GetMaxCard);
    const auto chest = MakeChest("Chest5", 0, 0);
    for (int card = 0; card < 10; ++card) {
        random_.Queue({50, 99, 0});
    }
    const auto purchase = ChestDraw::Buy(*data_, chest, 10, {dragon_});
    ASSERT_EQ(purchase.cards.size(), 10u);
    EXPECT_EQ(data_->castle.Level(), 2) << "400 experience would cover levels 1 and 2";
    EXPECT_EQ(data_->castle.Exp(), 400 - 80);
    EXPECT_FALSE(purchase.showGetMaxCardHelp) << "seen before";
    EXPECT_EQ(purchase.CastleExp(), 400);
    EXPECT_EQ(purchase.castleBefore.level, 1);
    EXPECT_EQ(purchase.castleBefore.exp, 0);
    EXPECT_EQ(purchase.castleAfter.level, 2);
    EXPECT_EQ(purchase.castleAfter.exp, 320);
    EXPECT_TRUE(purchase.IsCastleLevelUp());
    EXPECT_TRUE(notices_.levelUps.empty()) << "the chest dialog announces it once it has shown the cards";
}

TEST_F(ChestTest, APurchaseIsRefusedBeforeAnythingIsPaid) {
    const auto chest = MakeChest("Chest1", 75, 25);
    // These two refusals are silent: the notices checked below hold only the one about gold.
    EXPECT_TRUE(ChestDraw::Buy(*data_, chest, 1, {}).IsRefused()) << "no monster met";
    EXPECT_TRUE(ChestDraw::Buy(*data_, nullptr, 10, {slime_}).IsRefused()) << "no chest";
    EXPECT_EQ(data_->GetGold(), 100000);

    // Leaves 2999 gold, one short of the price of a single card.
    data_->UseGold(100000 - 2999);
    EXPECT_TRUE(ChestDraw::Buy(*data_, chest, 1, {slime_}).IsRefused());
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"confirm:Not enough gold"}));
    EXPECT_EQ(data_->GetGold(), 2999);
    EXPECT_EQ(data_->castle.buyChest1Count, 0);
    EXPECT_TRUE(data_->monsters.empty());

    // A count of 2 is a caller's error and throws, where a purchase the player cannot make is
    // merely refused.
    EXPECT_THROW(ChestDraw::Buy(*data_, chest, 2, {slime_}), std::invalid_argument);
    EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(ChestTest, TheMonstersMetAreThoseOfTheCastlesUpToTheStage) {
    content_.Write("Assets/Model/CastleMaster/Keep.asset",
                   R"({"monsterGroups": [{"useCost": 2, "monsterDatas": [
        {"monsterMaster": "Assets/Model/Monster/Slime.asset"}, {"monsterMaster": "Assets/Model/Monster/Bat.asset"},
        {"monsterMaster": "Assets/Model/Monster/Slime.asset"}]}]})");
    content_.Write("Assets/Model/Monster/Slime.asset", "{}");
    content_.Write("Assets/Model/Monster/Bat.asset", "{}");
    std::vector<std::string> names;
    // A kind listed twice is returned once, at the place where it was first met.
    for (const auto& master : ChestDraw::MetMonsters(*data_)) {
        names.push_back(master->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Slime", "Bat"}));
}

TEST_F(ChestTest, NoMonsterMetRefusesTheChestsOwnPurchase) {
    // Called without a pool, Buy has to find the monsters met by itself. It finds none here and
    // refuses before taking gold.
    EXPECT_TRUE(ChestDraw::Buy(*data_, MakeChest("Chest1", 75, 25), 1).IsRefused())
        << "the stage castle has no asset";
    EXPECT_EQ(data_->GetGold(), 100000);
}

} // namespace

/*
 * Checks that the tutorial's summoning help comes only when the selected card can be paid for, so
 * that the tap it asks for really summons. The fixture leaves that single help unseen. The test
 * puts a dear card into the first slot, drains the points, selects the card and steps until the
 * talk opens, then closes it and taps.
 */
#include "presentation/talk/talk_dialog.h"
#include "state/masters/monster_master.h"
#include "tests/battle/scene/battle_scene_fixture.h"

#include <algorithm>

namespace {

// The first battle with only the summoning help left to see.
class BattleTutorialTest : public BattleSceneTest {
protected:
    BattleTutorialTest() {
        // Set bits are helps already seen, so the complement of one bit leaves just that help due.
        data_->helpBit = static_cast<HelpBit>(~static_cast<std::uint64_t>(HelpBit::SummonMonster));
    }
    std::shared_ptr<Monster> Starter(const std::string& name) const {
        const auto monsters = data_->Monsters();
        const auto found = std::find_if(monsters.begin(), monsters.end(), [&name](const auto& monster) {
            return monster->Master() != nullptr && monster->Master()->name == name;
        });
        return found != monsters.end() ? *found : nullptr;
    }
    BattleData& Data() { return *BattleScene::BattleDataInstance(); }
};

TEST_F(BattleTutorialTest, TheSummoningHelpWaitsUntilTheSelectedCardIsPaidSoTheTapInTheRingItAsksForSummons) {
    BattleScene& scene = Open();
    Seconds(BattleScene::StartAnimationTime + 0.1f);
    // The shuffle dealt the dearest starter first, and the points are short of it.
    const auto golem = Starter("StoneGolem");
    ASSERT_NE(golem, nullptr);
    ASSERT_EQ(golem->Cost(), 5);
    scene.battleCard1->TakeOutMonster();
    scene.battleCard1->SetMonster(golem);
    // Leaves one point against a cost of five: with 4.5 points, 3.5 are spent. The maximum keeps
    // the amount from going negative when less than one point is there.
    Data().IsUseSummonPoint(std::max(Data().SummonPoint() - 1, 0.0f));

    scene.battleCard1->TapButton();
    TalkDialog* talk = nullptr;
    // Waits 12 s at most, at 64 frames a second. It stops at the first frame that shows the talk,
    // so the points read below are those at its opening.
    for (int frame = 0; frame < 12 * 64 && talk == nullptr; ++frame) {
        ui_.Step();
        talk = Opened<TalkDialog>();
    }
    ASSERT_NE(talk, nullptr) << "the help comes";
    EXPECT_GE(Data().SummonPoint(), 5.0f) << "once the card is paid";
    EXPECT_FALSE(Data().enable);
    talk->Close();
    Seconds(1);
    ASSERT_TRUE(Data().enable);

    const engine::Vector3 castle = scene.playerCastle->GetGameObject().WorldPosition();
    // Three units away lies inside the ring between one and five where a tap summons.
    scene.TapScreen({castle.x + 3, castle.y, castle.z});
    EXPECT_FALSE(scene.battleCard1->IsSetCard()) << "the tap the help asked for summons the card";
    EXPECT_TRUE(scene.isSummoning);
    EXPECT_FALSE(scene.noCostText->ActiveSelf());
}

} // namespace

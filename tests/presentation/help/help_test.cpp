#include "presentation/help/help.h"
#include "presentation/help/story.h"
#include "state/services/notices_port.h"
#include "tests/presentation/talk/talk_fixture.h"

namespace {

class HelpTest : public TalkFixture {};

TEST_F(HelpTest, AHelpIsSavedBeforeItsTalkOpensPlaysOnceAndCallsBackAfterTheClose) {
    int callbacks = 0;
    EXPECT_TRUE(Help::Show(World(), HelpBit::MonsterDetail, [&callbacks] { ++callbacks; }));
    EXPECT_TRUE(HelpFlgExtentions::IsShow(DataCenter::data->helpBit, HelpBit::MonsterDetail));
    EXPECT_TRUE(DataCenter::data->IsSave()) << "the root is marked for the next autosave";
    Step(3);
    ASSERT_NE(Talk(), nullptr);
    EXPECT_EQ(Talk()->talks->reference, "Assets/Model/Helps/2/MonsterDetail.asset");
    Talk()->Close();
    EXPECT_EQ(callbacks, 0) << "not before the close animation";
    Seconds(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Help::Show(World(), HelpBit::MonsterDetail, [&callbacks] { ++callbacks; }));
    Step(3);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(callbacks, 1) << "a seen help never calls back";
}

TEST_F(HelpTest, AHelpAskedForWhileATalkIsOpenStaysUnseenAndCallsBackAtOnce) {
    ASSERT_TRUE(Help::Show(World(), HelpBit::FirstBattle));
    Step(3);
    int callbacks = 0;
    EXPECT_FALSE(Help::Show(World(), HelpBit::Reward, [&callbacks] { ++callbacks; }));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(HelpFlgExtentions::IsShow(DataCenter::data->helpBit, HelpBit::Reward));
    EXPECT_EQ(Talk()->talks->reference, "Assets/Model/Helps/1/FirstBattle.asset");
}

TEST_F(HelpTest, AConditionWaitsForItsHelpAndForceReplaysASeenOne) {
    EXPECT_FALSE(Help::Show(World(), HelpBit::Boss, {}, false, HelpBit::AttackCount));
    EXPECT_FALSE(HelpFlgExtentions::IsShow(DataCenter::data->helpBit, HelpBit::Boss));
    DataCenter::data->helpBit = HelpBit::AttackCount | HelpBit::Death;
    EXPECT_TRUE(Help::Show(World(), HelpBit::Boss, {}, false, HelpBit::AttackCount));
    Step(3);
    Talk()->Close();
    Seconds(1);
    EXPECT_TRUE(Help::Show(World(), HelpBit::Death, {}, true));
}

TEST_F(HelpTest, TheRulesRequestForAHelpPlaysItsTalk) {
    services::ShowHelp(HelpBit::Death);
    Step(3);
    ASSERT_NE(Talk(), nullptr);
    EXPECT_EQ(Talk()->talks->reference, "Assets/Model/Helps/2/Death.asset");
}

TEST_F(HelpTest, AStoryShowsNothingAndHoldsNothing) {
    auto story = Story::Show(
        StoryBit::None, [] { FAIL() << "a story never calls back"; }, StoryBit::None);
    Step(3);
    EXPECT_TRUE(story.IsDone());
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

} // namespace

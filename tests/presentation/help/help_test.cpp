/*
 * Checks which talk a help request opens, what it leaves in the saved help bits and when its
 * callback runs. A request answers at once whether it was accepted, but the talk appears only
 * after frames have been stepped, so the tests step before they read Talk(). Requests made while a
 * talk is open wait their turn, and callbacks wait until the last waiting talk has closed. The
 * saved bits live in the global DataCenter data, which the tests read and also write directly.
 */
#include "presentation/help/help.h"
#include "presentation/help/story.h"
#include "state/services/notices_port.h"
#include "tests/presentation/talk/talk_fixture.h"

namespace {

class HelpTest : public TalkFixture {};

TEST_F(HelpTest, AHelpIsSavedBeforeItsTalkOpensPlaysOnceAndCallsBackAfterTheClose) {
    int callbacks = 0;
    EXPECT_TRUE(Help::Show(World(), HelpBit::MonsterDetail, [&callbacks] { ++callbacks; }));
    // No frame has passed yet, so the bit is set inside the request itself and not when the talk
    // opens.
    EXPECT_TRUE(HelpFlgExtentions::IsShow(DataCenter::data->helpBit, HelpBit::MonsterDetail));
    EXPECT_TRUE(DataCenter::data->IsSave()) << "the root is marked for the next autosave";
    Step(3);
    ASSERT_NE(Talk(), nullptr);
    EXPECT_EQ(Talk()->talks->reference, "Assets/Model/Helps/2/MonsterDetail.asset");
    Talk()->Close();
    // Close() only starts the closing; a callback run straight from it would already make this 1.
    EXPECT_EQ(callbacks, 0) << "not before the close animation";
    Seconds(1);
    EXPECT_EQ(callbacks, 1);
    // The bit set by the first request refuses this one, and its callback is dropped rather than
    // run at once.
    EXPECT_FALSE(Help::Show(World(), HelpBit::MonsterDetail, [&callbacks] { ++callbacks; }));
    Step(3);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(callbacks, 1) << "a seen help never calls back";
}

TEST_F(HelpTest, HelpsAskedForWhileATalkIsOpenPlayInTurnAndTheCallbacksWaitForTheLast) {
    std::vector<std::string> closed;
    // The victory dialog asks for both in one frame.
    ASSERT_TRUE(Help::Show(World(), HelpBit::Reward, [&closed] { closed.push_back("Reward"); }));
    EXPECT_TRUE(Help::Show(World(), HelpBit::Ending, [&closed] { closed.push_back("Ending"); }));
    // This request has no callback, which is why three talks leave only two entries in the closed
    // list.
    EXPECT_TRUE(Help::Show(World(), HelpBit::Death));
    EXPECT_FALSE(Help::Show(World(), HelpBit::Ending, [&closed] { closed.push_back("again"); }))
        << "a help already waiting counts as seen";
    EXPECT_TRUE(HelpFlgExtentions::IsShow(DataCenter::data->helpBit, HelpBit::Ending));
    const std::vector<std::string> expected = {"Assets/Model/Helps/1/Reward.asset",
                                               "Assets/Model/Helps/6/Ending.asset",
                                               "Assets/Model/Helps/2/Death.asset"};
    // The talks must come in the order of the requests. The list is checked before each close, so
    // even with the third talk open the callbacks of the first two are still pending.
    for (const std::string& talk : expected) {
        Step(3);
        ASSERT_NE(Talk(), nullptr) << talk;
        EXPECT_EQ(Talk()->talks->reference, talk);
        EXPECT_TRUE(closed.empty()) << talk;
        Talk()->Close();
        Seconds(1);
    }
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(closed, (std::vector<std::string>{"Reward", "Ending"}));
}

TEST_F(HelpTest, AHelpAskedForAsATalkClosesPlaysToo) {
    bool asked = false;
    // The second request is made from inside the first one's callback, so it must be accepted and
    // opened although the earlier talk is only just ending.
    ASSERT_TRUE(Help::Show(World(), HelpBit::FirstBattle,
                           [&] { asked = Help::Show(World(), HelpBit::MonsterKind); }));
    Step(3);
    Talk()->Close();
    Seconds(1);
    EXPECT_TRUE(asked);
    ASSERT_NE(Talk(), nullptr);
    EXPECT_EQ(Talk()->talks->reference, "Assets/Model/Helps/1/MonsterKind.asset");
}

TEST_F(HelpTest, AHelpWaitingBehindATalkThatGoesWithItsSceneGoesToo) {
    int callbacks = 0;
    ASSERT_TRUE(Help::Show(World(), HelpBit::FirstBattle, [&callbacks] { ++callbacks; }));
    ASSERT_TRUE(Help::Show(World(), HelpBit::Reward, [&callbacks] { ++callbacks; }));
    Step(3);
    // The scene change removes the open talk without a Close(), so neither its own callback nor
    // the waiting one may run, and both must give up their loads.
    World().LoadScene("Empty");
    Seconds(1);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(HelpTest, AConditionWaitsForItsHelpAndForceReplaysASeenOne) {
    // The last argument names a help that must have been seen first. A refusal for that reason
    // leaves the Boss bit unset, so the same request can succeed later.
    EXPECT_FALSE(Help::Show(World(), HelpBit::Boss, {}, false, HelpBit::AttackCount));
    EXPECT_FALSE(HelpFlgExtentions::IsShow(DataCenter::data->helpBit, HelpBit::Boss));
    // This overwrites the whole set: AttackCount meets the condition for Boss, and Death becomes a
    // seen help for the forced request below.
    DataCenter::data->helpBit = HelpBit::AttackCount | HelpBit::Death;
    EXPECT_TRUE(Help::Show(World(), HelpBit::Boss, {}, false, HelpBit::AttackCount));
    Step(3);
    Talk()->Close();
    Seconds(1);
    EXPECT_TRUE(Help::Show(World(), HelpBit::Death, {}, true));
}

TEST_F(HelpTest, TheRulesRequestForAHelpPlaysItsTalk) {
    // No world is passed: the request goes through the services layer and must end in the same
    // talk as a direct one.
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

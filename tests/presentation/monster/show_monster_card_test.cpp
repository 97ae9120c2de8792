/*
 * Checks a monster card that loads its monster by name, or draws one it is handed. A load by name
 * takes frames, so requests can overtake each other or outlive the card, and the open handle count
 * shows whether every master that is no longer needed was let go. Drawing a given monster happens
 * at once and does not replace the one the card holds. Clones must work on their own images and
 * texts.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/monster/show_monster_card.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "state/text/localize_master.h"
#include "tests/presentation/monster/monster_widget_fixture.h"

namespace {

class ShowMonsterCardTest : public MonsterWidgetFixture {
protected:
    ShowMonsterCardTest() : card_(*Make("Prefabs/Parts/MonsterCard").GetComponent<ShowMonsterCard>()) {}

    std::string Picture() const { return card_.monsterImage->sprite; }
    std::string Frame() const { return card_.monsterFrameImage->sprite; }

    ShowMonsterCard& card_;
};

TEST_F(ShowMonsterCardTest, ACardByNameShowsPictureFrameLevelAndCost) {
    card_.Render("Dragon", 7);
    ui_.Step(3);
    ASSERT_NE(card_.monster, nullptr);
    EXPECT_EQ(Picture(), "Sprites/Monster/Dragon");
    EXPECT_EQ(Frame(), "Sprites/Card/SuperRare");
    EXPECT_EQ(card_.monsterLevelText->GetText(), "Lv. 7");
    EXPECT_TRUE(card_.monsterLevelPanel->ActiveSelf());
    EXPECT_EQ(card_.costText->GetText(), std::to_string(card_.monster->Cost()));
    Localization::SetCurrentLanguage(Language::Spanish);
    LocalizeMaster::ReflashAll();
    // This form takes a monster that is already loaded, so the new text can be read without
    // stepping a frame.
    card_.Render(*card_.monster, 7);
    EXPECT_EQ(card_.monsterLevelText->GetText(), "Nv. 7");
}

TEST_F(ShowMonsterCardTest, LevelZeroHidesTheLevelAndAShownMonsterLeavesTheHeldOneAlone) {
    card_.Render("Goblin", 1);
    ui_.Step(3);
    const std::shared_ptr<Monster> held = card_.monster;
    // Level 0 means "show no level", so the panel is hidden instead of reading "Lv. 0".
    card_.Render(*held, 0);
    EXPECT_FALSE(card_.monsterLevelPanel->ActiveSelf());
    EXPECT_EQ(card_.monster, held);
    EXPECT_EQ(card_.renderMonsterAssetsName, "Goblin");
}

TEST_F(ShowMonsterCardTest, AnUnknownMonsterShowsTheGoblin) {
    // The name matches no asset, so the card falls back to the Goblin, and the Normal frame comes
    // with it.
    card_.Render("NoSuchMonster", 2);
    ui_.Step(3);
    EXPECT_EQ(Picture(), "Sprites/Monster/Goblin");
    EXPECT_EQ(Frame(), "Sprites/Card/Normal");
}

TEST_F(ShowMonsterCardTest, ASlowerEarlierRequestIsDroppedAndItsMasterLetGo) {
    // Dragon is asked for first but needs 10 frames, so it ends after Bat. Twelve steps take the
    // test past both, and the late result must neither replace Bat nor keep its handle.
    content_.Assets().SetLatencyFrames("Assets/Model/Monster/Dragon.asset", 10);
    card_.Render("Dragon", 1);
    card_.Render("Bat", 1);
    ui_.Step(12);
    EXPECT_EQ(Picture(), "Sprites/Monster/Bat");
    EXPECT_EQ(card_.monster->Master()->name, "Bat");
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u) << "only the shown monster's master is held";
    // The card owns the last handle, so destroying it must bring the count to 0.
    world().Destroy(card_.GetGameObject());
    ui_.Step();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ShowMonsterCardTest, ALoadThatEndsAfterTheCardWentLetsItsMasterGo) {
    // The card goes while the load still has 5 frames to run. After 8 steps the load has ended
    // with no card to take it, so its master must be released all the same.
    content_.Assets().SetLatencyFrames("Assets/Model/Monster/Dragon.asset", 5);
    card_.Render("Dragon", 1);
    world().Destroy(card_.GetGameObject());
    ui_.Step(8);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ShowMonsterCardTest, ACloneOfACardSitsBesideItAndShowsItsOwnMonster) {
    card_.Render("Dragon", 7);
    ui_.Step(3);
    engine::GameObject& original = card_.GetGameObject();
    original.GetComponent<engine::ui::RectTransform>()->anchoredPosition = {40, -20};
    original.GetTransform().localScale = {0.8f, 0.8f, 1};
    // Both copies are made before the loop body first runs, so each is taken from the original
    // while it shows Dragon at level 7, untouched by the renders below.
    for (engine::GameObject* copy : {&UI::Clone(original), &GameObjectExtentions::Clone(original)}) {
        EXPECT_EQ(copy->Parent(), original.Parent());
        EXPECT_EQ(copy->GetComponent<engine::ui::RectTransform>()->anchoredPosition,
                  (engine::Vector2{40, -20}));
        EXPECT_EQ(copy->GetTransform().localScale, (engine::Vector3{0.8f, 0.8f, 1}));
        auto* cloned = copy->GetComponent<ShowMonsterCard>();
        ASSERT_NE(cloned, nullptr);
        EXPECT_EQ(cloned->monsterLevelText->GetText(), "Lv. 7") << "the text as it stood";
        // A copy takes over what is drawn but not the held monster, so it holds none until its own
        // render.
        EXPECT_EQ(cloned->monster, nullptr) << "the monster is the original's own";
        // The copy's fields must point at its own children; if they still pointed at the
        // original's, this render would change the original's picture, which is checked below.
        cloned->Render("Goblin", 2);
        ui_.Step(3);
        EXPECT_EQ(cloned->monsterImage->sprite, "Sprites/Monster/Goblin");
        EXPECT_EQ(&cloned->monsterImage->GetGameObject().Root(), &copy->Root());
        EXPECT_EQ(Picture(), "Sprites/Monster/Dragon") << "the original keeps its picture";
        EXPECT_EQ(card_.monsterLevelText->GetText(), "Lv. 7");
    }
}

} // namespace

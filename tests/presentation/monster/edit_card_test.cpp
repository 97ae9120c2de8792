/*
 * Renders an edit card with monsters built in memory and reads back its texts, sprites, gauge and
 * marks. Rendering with a monster and a callback stores both on the card, and rendering without
 * arguments draws the stored monster again. Taps go through the simulated UI to the card's button
 * and reach the callback only while a monster is held.
 */
#include "presentation/monster/edit_card.h"
#include "state/masters/monster_master.h"
#include "state/models/monster.h"
#include "state/text/localize_master.h"
#include "tests/presentation/monster/monster_widget_fixture.h"

namespace {

class EditCardTest : public MonsterWidgetFixture {
protected:
    EditCardTest() : card_(*Make("Prefabs/Parts/EditCard").GetComponent<EditCard>()) { ui_.Step(); }

    // Needs no asset load, because the master is filled in by hand. The fixed cost of 4 and the
    // face "Bat" are what the expected cost text and picture path rely on.
    static std::shared_ptr<Monster> Made(Monster::Rare rare, int level, int count, bool fly = false) {
        auto master = std::make_shared<MonsterMaster>();
        master->name = "Bat";
        master->faceSprite = "Bat";
        master->rare = rare;
        master->cost = 4;
        master->isFly = fly;
        auto monster = Monster::Create(master);
        monster->level = level;
        monster->count = count;
        return monster;
    }
    // The gauge is drawn by scaling the bar along x, so the scale is the filled fraction, with 1
    // as full.
    float Gauge() const { return card_.countBarGameObject->GetTransform().localScale.x; }

    EditCard& card_;
};

TEST_F(EditCardTest, ACardShowsCostPictureFrameLevelCardsAndMarks) {
    // The expected texts are in English, so the language is chosen and the texts refreshed before
    // the first render.
    Localization::SetCurrentLanguage(Language::English);
    LocalizeMaster::ReflashAll();
    struct Case {
        const char* name;
        std::shared_ptr<Monster> monster;
        const char* frame;
        const char* level;
        const char* count;
        float gauge;
        bool fly;
    };
    // At level 3, 3 cards of 7 fill 3/7 of the bar. At level 2, 6 of 5 still reads "6 / 5" but the
    // bar stops at 1. At level 18 there is no next level, so the count is a dash and the bar is
    // full.
    const Case cases[] = {
        {"a rare flier half way", Made(Monster::Rare::Rare, 3, 3, true), "Sprites/Card/Rare", "Lv. 3",
         "3 / 7", 3.0f / 7, true},
        {"a normal card with its cards gathered", Made(Monster::Rare::Normal, 2, 6), "Sprites/Card/Normal",
         "Lv. 2", "6 / 5", 1, false},
        {"at the top level", Made(Monster::Rare::SuperRare, 18, 4), "Sprites/Card/SuperRare", "Lv. Max", "-",
         1, false},
    };
    for (const Case& c : cases) {
        card_.Render(c.monster, nullptr);
        EXPECT_TRUE(card_.container->ActiveSelf()) << c.name;
        EXPECT_EQ(card_.costText->GetText(), "4") << c.name;
        EXPECT_EQ(card_.faceImage->sprite, "Sprites/Monster/Bat") << c.name;
        EXPECT_EQ(card_.cardFrame->sprite, c.frame) << c.name;
        EXPECT_EQ(card_.levelText->GetText(), c.level) << c.name;
        EXPECT_EQ(card_.countText->GetText(), c.count) << c.name;
        EXPECT_FLOAT_EQ(Gauge(), c.gauge) << c.name;
        EXPECT_EQ(card_.flyImage->ActiveSelf(), c.fly) << c.name;
        EXPECT_TRUE(card_.newMarkFlg->ActiveSelf()) << c.name << ": a new card";
    }
    // The card still holds the last case, the monster at level 18, which is why the Spanish text
    // further down is the one for the top level.
    card_.monster->newFlg = false;
    card_.Render();
    EXPECT_FALSE(card_.newMarkFlg->ActiveSelf());
    Localization::SetCurrentLanguage(Language::Spanish);
    LocalizeMaster::ReflashAll();
    card_.Render();
    EXPECT_EQ(card_.levelText->GetText(), "Nv. Máx.");
    card_.Render(nullptr, nullptr);
    EXPECT_FALSE(card_.container->ActiveSelf()) << "no monster, no card";
}

TEST_F(EditCardTest, ATapReachesTheCallbackOnlyWhileTheCardShowsAMonster) {
    int taps = 0;
    const auto tapped = [&taps](EditCard&) { ++taps; };
    card_.Render(Made(Monster::Rare::Normal, 1, 1), tapped);
    ui_.Tap(card_.tapButton->GetGameObject());
    EXPECT_EQ(taps, 1);
    // Only the field is cleared, with no new render, so the earlier callback is still in place and
    // the missing monster alone must stop the tap.
    card_.monster = nullptr;
    // The pause sets the taps apart, so an unchanged count cannot come from two taps falling too
    // close together.
    ui_.Seconds(1.1);
    ui_.Tap(card_.tapButton->GetGameObject());
    EXPECT_EQ(taps, 1) << "the card shows nothing";
    card_.Render(Made(Monster::Rare::Normal, 1, 1), nullptr);
    ui_.Seconds(1.1);
    ui_.Tap(card_.tapButton->GetGameObject());
    EXPECT_EQ(taps, 1) << "no callback: the monster dialog's card";
}

} // namespace

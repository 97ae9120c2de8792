/*
 * Opens the monster dialog in a full game world and compares its texts, card and stat rows with
 * the monster it was given. The first opening also brings up the detail help as a talk, which has
 * to be closed before the dialog, and a second opening must not repeat it. The test ends by
 * checking that no asset load stays open.
 */
#include "presentation/monster/monster_dialog.h"
#include "presentation/monster/params_cell_view.h"
#include "state/models/monster.h"
#include "tests/presentation/talk/talk_fixture.h"

namespace {

class MonsterDialogTest : public TalkFixture {
protected:
    // The load runs over frames, so it is stepped before its result is taken; the level can be set
    // only on the finished monster.
    std::shared_ptr<Monster> Load(const char* name, int level) {
        auto load = Monster::Create(name);
        Step(2);
        std::shared_ptr<Monster> monster = load.Get();
        monster->SetLevel(level);
        return monster;
    }
    // A dialog that is already being destroyed counts as gone.
    MonsterDialog* Dialog() {
        engine::GameObject* object = World().Find(MonsterDialog::Path);
        return object != nullptr && !object->Destroying() ? object->GetComponent<MonsterDialog>() : nullptr;
    }
};

TEST_F(MonsterDialogTest, TheDialogShowsCardLevelNameRarityDetailAndStatsThenTheDetailHelpOnce) {
    const std::shared_ptr<Monster> dragon = Load("Dragon", 7);
    MonsterDialog::Show(World(), dragon);
    Step(2);
    MonsterDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameText->GetText(), "Lv.7 " + dragon->GetName().value_or(""));
    EXPECT_EQ(dialog->rareText->GetText(), LocalizeMaster::Equip().Get("SuperRare"));
    EXPECT_EQ(dialog->detailText->GetText(), dragon->GetDetail().value_or(""));
    EXPECT_EQ(dialog->editCard->cardFrame->sprite, "Sprites/Card/SuperRare");
    EXPECT_EQ(dialog->editCard->levelText->GetText(), "Lv. 7");
    const int stats = static_cast<int>(dragon->ParamDatas().size());
    // Two stats share a row and an odd one gets its own: 7 stats give (7 + 1) / 2 = 4 rows.
    EXPECT_EQ(dialog->paramsScrollView->RowCount(), (stats + 1) / 2);
    ASSERT_NE(Talk(), nullptr) << "the first monster dialog plays the detail help";
    Talk()->Close();
    dialog->Close();
    Seconds(1);
    MonsterDialog::Show(World(), dragon);
    Step(3);
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_EQ(Talk(), nullptr) << "only once";
    Dialog()->Close();
    Seconds(1);
    // The test's monster holds loads of its own, so they are released by hand before the open
    // handles are counted.
    dragon->DestroyAddressableAssets();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

} // namespace

/*
 * Opens the monster detail window and fills it from a Monster. Show gives ShowFromResources a
 * setup function that stores the monster and then draws; that order matters, because Render
 * returns at once without a monster. The card and the stat list draw themselves through their own
 * Render. Registration describes the same window to the template system.
 */
#include "presentation/monster/monster_dialog.h"

#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/help/help.h"
#include "presentation/monster/edit_card.h"
#include "presentation/monster/params_scroll_view.h"
#include "state/models/monster.h"
#include "state/text/localize_master.h"

#include <utility>

void MonsterDialog::Show(engine::World& world, std::shared_ptr<Monster> monster) {
    // The setup function holds a share of the monster, so it stays alive until the dialog takes
    // its own.
    ShowFromResources<MonsterDialog>(world, Path, false,
                                     [monster = std::move(monster)](MonsterDialog& dialog) {
                                         dialog.monster = monster;
                                         dialog.Render();
                                     });
}

void MonsterDialog::Render() {
    if (monster == nullptr) {
        return;
    }
    if (EditCard* card = editCard.Get()) {
        // No callback, so tapping the card in this window does nothing.
        card->Render(monster, nullptr);
    }
    if (engine::ui::Text* text = nameText.Get()) {
        text->SetText(LocalizeMaster::Common().Get(
            "LevelName", {std::to_string(monster->Level()), monster->GetName().value_or("")}));
    }
    // The rarity's name is the key into the Equip table, just as it names the frame sprite in
    // EditCard.
    if (engine::ui::Text* text = rareText.Get()) {
        text->SetText(LocalizeMaster::Equip().Get(ToString(monster->GetRare())));
    }
    if (engine::ui::Text* text = detailText.Get()) {
        text->SetText(monster->GetDetail().value_or(""));
    }
    if (ParamsScrollView* list = paramsScrollView.Get()) {
        list->Render(monster->ParamDatas());
    }
    // Asked for at each render that has a monster; the first-time check is left to Help.
    Help::Show(GetWorld(), HelpBit::MonsterDetail);
}

namespace {

void RegisterMonsterDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<MonsterDialog>("MonsterDialog",
                                     [](engine::templates::FieldTable<MonsterDialog>& table) {
                                         DialogFields(table)
                                             .Reference("editCard", &MonsterDialog::editCard)
                                             .Reference("nameText", &MonsterDialog::nameText)
                                             .Reference("rareText", &MonsterDialog::rareText)
                                             .Reference("detailText", &MonsterDialog::detailText)
                                             .Reference("paramsScrollView", &MonsterDialog::paramsScrollView);
                                     });
}

} // namespace

// Path is shared with Show, so the registered template and the opened one stay the same.
const DialogRegistration MonsterDialog::Registration{"MonsterDialog", DialogRegistration::Source::BuiltIn,
                                                     Path, &RegisterMonsterDialogComponents};

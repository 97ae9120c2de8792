/*
 * Opens the gold dialog by its template path and registers what that template needs. The path
 * serves both Show and the registration, and the packs' behaviours come from the function the shop
 * scene also uses.
 */
#include "screens/shop/buy_gold_dialog.h"

#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog_fields.h"
#include "screens/shop/golds_parts.h"

void BuyGoldDialog::Show(engine::World& world) {
    Dialog::Show<BuyGoldDialog>(world, Path);
}

namespace {

void RegisterBuyGoldDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<BuyGoldDialog>(
        "BuyGoldDialog", [](engine::templates::FieldTable<BuyGoldDialog>& table) { DialogFields(table); });
    RegisterGoldPartsComponents(registry);
}

} // namespace

const DialogRegistration BuyGoldDialog::Registration{"BuyGoldDialog", DialogRegistration::Source::Address,
                                                     Path, &RegisterBuyGoldDialogComponents};

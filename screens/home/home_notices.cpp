/*
 * Turns two of the rules' notices into dialogs, each opened in the world handed over at
 * construction.
 */
#include "screens/home/home_notices.h"

#include "screens/main/level_up_dialog.h"
#include "screens/shop/buy_gold_dialog.h"

namespace screens {

void HomeNotices::LevelUp(Castle& castle) {
    LevelUpDialog::Show(world_, castle);
}

void HomeNotices::BuyGold() {
    BuyGoldDialog::Show(world_);
}

} // namespace screens

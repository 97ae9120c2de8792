/*
 * Collects what the game's folders declare into one place, in two independent halves. One half
 * passes a caller's registry through four folder functions in turn. The other joins three lists of
 * dialog registrations into a single table at compile time and hands out a read-only view of it,
 * so nothing has to run first.
 */
#include "app/components/game_components.h"

#include "battle/results/battle_components.h"
#include "battle/results/stage_clear_dialog.h"
#include "battle/results/stage_failed_dialog.h"
#include "presentation/dialog/dialog_catalogue.h"
#include "presentation/dialog/dialog_components.h"
#include "presentation/monster/monster_dialog.h"
#include "presentation/presentation_components.h"
#include "presentation/talk/talk_dialog.h"
#include "screens/backup/backup_confirm_dialog.h"
#include "screens/backup/backup_input_dialog.h"
#include "screens/backup/backup_result_dialog.h"
#include "screens/chat/chat_dialog.h"
#include "screens/main/buy_chest_dialog.h"
#include "screens/ranking/ranking_deck_dialog.h"
#include "screens/ranking/ranking_dialog.h"
#include "screens/screen_components.h"
#include "screens/setting/credit_dialog.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

// The size is written by hand: a thirteenth entry without a new size does not compile, but a size
// larger than the list would leave null pointers at the end.
constexpr std::array<const DialogRegistration*, 12> OtherDialogs{
    &MonsterDialog::Registration,       &TalkDialog::Registration,        &StageClearDialog::Registration,
    &StageFailedDialog::Registration,   &BuyChestDialog::Registration,    &CreditDialog::Registration,
    &BackupConfirmDialog::Registration, &BackupInputDialog::Registration, &BackupResultDialog::Registration,
    &ChatDialog::Registration,          &RankingDialog::Registration,     &RankingDeckDialog::Registration};

constexpr auto AllDialogs = [] {
    std::array<const DialogRegistration*,
               CommonDialogs.size() + OtherDialogs.size() + screens::Dialogs.size()>
        all{};
    // Read from the inside out: the common dialogs go first, then OtherDialogs, then the screens'
    // own. Each copy returns in out the place where the next begins, so with 12 others the
    // screens' dialogs start 12 places after the common ones end.
    std::ranges::copy(screens::Dialogs,
                      std::ranges::copy(OtherDialogs, std::ranges::copy(CommonDialogs, all.begin()).out).out);
    return all;
}();

} // namespace

void RegisterGameComponents(engine::templates::ComponentRegistry& registry) {
    RegisterPresentationComponents(registry);
    RegisterDialogComponents(registry);
    battle::RegisterBattleComponents(registry);
    screens::RegisterScreenComponents(registry);
}

std::span<const DialogRegistration* const> GameDialogs() {
    return AllDialogs;
}

} // namespace app

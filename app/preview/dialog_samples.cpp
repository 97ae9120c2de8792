/*
 * Maps a dialog's class name to a call that opens it with sample content. The common dialogs are
 * filled here, with texts picked by language or fixed values. The chat, ranking, talk and home
 * dialogs are delegated to their own samples, which set up the game state they need and answer
 * false for a name they do not handle. That false, passed on by the last of them, is how an
 * unknown name is reported.
 */
#include "app/preview/dialog_samples.h"

#include "app/preview/chat_sample.h"
#include "app/preview/home_samples.h"
#include "app/preview/ranking_samples.h"
#include "app/preview/talk_samples.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/dialog/select_message_dialog.h"
#include "screens/backup/backup_confirm_dialog.h"
#include "screens/backup/backup_input_dialog.h"
#include "screens/backup/backup_result_dialog.h"
#include "screens/setting/credit_dialog.h"

#include <array>
#include <vector>

namespace app {
namespace {

// One sample text in the four offered languages, in their order.
using Sample = std::array<const char*, 4>;

// Finds the text by the language's position in Localization::supportLangs, so each Sample must
// follow that order and have an entry for each offered language. A language that is not in the
// list gets the first text.
const char* In(const Sample& sample, Language language) {
    for (std::size_t i = 0; i < Localization::supportLangs.size(); ++i) {
        if (Localization::supportLangs[i] == language) {
            return sample[i];
        }
    }
    return sample[0];
}

const Sample AlertTitle{"お知らせ", "Notice", "Aviso", "通知"};
const Sample AlertMessage{
    "通信に失敗しました。電波の良いところで、もう一度お試しください。",
    "The connection failed. Please move somewhere with a better signal and try again.",
    "No se pudo establecer la conexión. Busca un lugar con mejor señal e inténtalo de nuevo, por favor.",
    "连接失败。请到信号较好的地方再试一次。"};
const Sample ConfirmMessage{
    "祈りを10消費して出撃回数を回復しますか？", "Spend 10 prayers to restore your attack count?",
    "¿Quieres gastar 10 oraciones para recuperar tus ataques?", "消耗10祈祷恢复出击次数吗？"};
const Sample InputMessage{"チャットで使う名前を入力してください。", "Enter the name to use in the chat.",
                          "Escribe el nombre que quieres usar en el chat.", "请输入聊天时使用的名字。"};
const Sample InputPlaceholder{"名前", "Name", "Nombre", "名字"};
const Sample SelectTitle{"言語", "Language", "Idioma", "语言"};

} // namespace

bool OpenSampleDialog(engine::World& world, std::string_view dialog, Language language) {
    if (dialog == "AlertDialog") {
        AlertDialog::Show(world, std::string(In(AlertTitle, language)), In(AlertMessage, language));
    } else if (dialog == "ConfirmDialog") {
        // The 10 matches the ten prayers named in ConfirmMessage, so change both together.
        // Confirming runs an empty callback.
        ConfirmDialog::Show(
            world, In(ConfirmMessage, language), [] {}, 10);
    } else if (dialog == "InputDialog") {
        InputDialog::Show(world, In(InputMessage, language), In(InputPlaceholder, language),
                          [](const std::string&) {});
    } else if (dialog == "SelectMessageDialog") {
        // Only the title follows the preview's language; each choice is written in its own
        // language.
        SelectMessageDialog::Show(world, In(SelectTitle, language),
                                  {"日本語", "English", "Español", "简体中文"},
                                  [](int, SelectMessageDialog&) {});
    } else if (dialog == "GoldDialog") {
        GoldDialog::Show(world, GoldDialog::Kind::Mine, 12399);
    } else if (dialog == "PrayerDialog") {
        PrayerDialog::Show(world, PrayerDialog::Kind::LoingBonus, 30);
    } else if (dialog == "CreditDialog") {
        CreditDialog::Show(world);
    } else if (dialog == "BackupConfirmDialog") {
        BackupConfirmDialog::Show(world);
    } else if (dialog == "BackupInputDialog") {
        BackupInputDialog::Show(world, {});
    } else if (dialog == "BackupResultDialog") {
        BackupResultDialog::Show(world, "a7K2xQ");
    } else if (dialog == "ChatDialog") {
        // Returned directly, since opening the chat can fail even for the right name, when its
        // backend does not start.
        return OpenSampleChat(world, dialog, language);
    } else if (OpenSampleRanking(world, dialog)) {
        // The condition has already opened the dialog, so nothing is left to do but report it.
        return true;
    } else {
        // The home samples are tried only when the talk samples decline. This works as long as a
        // sample that answers false has opened nothing.
        return OpenSampleTalk(world, dialog) || OpenSampleHomeDialog(world, dialog);
    }
    return true;
}

} // namespace app

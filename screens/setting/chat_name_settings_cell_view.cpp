/*
 * Shows the chat name and takes it through a change: a tap checks the waiting time, the input
 * dialog collects the text, and ChangeName cleans, stores and redraws it. The name itself lives in
 * DataCenter::data, which may be null, so each step checks it before use.
 */
#include "screens/setting/chat_name_settings_cell_view.h"

#include "engine/clock.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/ui/button_extensions.h"
#include "state/models/game_data.h"
#include "state/rules/chat_name.h"
#include "state/startup/data_center.h"
#include "state/util/string_extenstions.h"

void ChatNameSettingsCellView::Start() {
    if (text) {
        // The name is the player's own words.
        text->supportRichText = false;
    }
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapButton(); });
    }
    RenderName();
}

std::string ChatNameSettingsCellView::Text(std::string_view key) const {
    return Localization::OneLine::Get(key, localize);
}

void ChatNameSettingsCellView::RenderName() {
    if (text && DataCenter::data != nullptr) {
        text->SetText(
            StringExtenstions::ReplaceArg(Text("ShowChatName"), {DataCenter::data->castle.GetName()}));
    }
}

void ChatNameSettingsCellView::TapButton() {
    // The local shared_ptr keeps this game data alive until the function ends, even if
    // DataCenter::data is replaced meanwhile.
    const std::shared_ptr<GameData> data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    if (!ChatName::CanChange(data->inputChatNameTime, engine::UtcNow())) {
        AlertDialog::Show(GetWorld(), Text("CannotChangeName"));
        return;
    }
    // The dialog may answer after the row is gone, so the callback holds a Ref and drops the typed
    // text when it no longer resolves.
    InputDialog::Show(GetWorld(), Text("InputChatName"), data->castle.GetName(),
                      [self = engine::Ref<ChatNameSettingsCellView>(this)](const std::string& typed) {
                          if (ChatNameSettingsCellView* row = self.Get()) {
                              row->ChangeName(typed);
                          }
                      });
}

// Reads the game data afresh, as it may have changed while the dialog was open. Text that is too
// short is dropped without a word; any other refusal shows the alert, and the old name stays in
// both cases.
void ChatNameSettingsCellView::ChangeName(const std::string& typed) {
    const std::shared_ptr<GameData> data = DataCenter::data;
    ChatName::Typed name = ChatName::Clean(typed);
    if (data == nullptr || name.check == ChatName::Check::TooShort) {
        return;
    }
    if (name.check != ChatName::Check::Accepted) {
        AlertDialog::Show(GetWorld(), Text("UnusableChatName"));
        return;
    }
    // Must come before RenderName, which reads the name back from the game data.
    ChatName::Set(*data, std::move(name.name));
    RenderName();
}

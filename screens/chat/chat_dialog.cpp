/*
 * Runs the global chat: turns the room's messages into rows for a list view and posts what the
 * player types. Show asks for a missing chat name and calls Render, which draws the present
 * messages and then subscribes. Later deliveries come back through ReceiveMessage, which rebuilds
 * contents and reloads the list; RowKind and ShowRow then read contents by index. chatInputTime is
 * static, so the wait between posts carries over from one dialog to the next.
 */
#include "screens/chat/chat_dialog.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/utf8.h"
#include "engine/world.h"
#include "online/signin/fire_base_settings.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/dialog/input_dialog.h"
#include "presentation/monster/show_monster_card.h"
#include "presentation/ui/button_extensions.h"
#include "screens/chat/chat_message_cell_view.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/rules/chat_name.h"
#include "state/startup/data_center.h"
#include "state/util/network_clock.h"
#include "state/util/string_extenstions.h"

#include <algorithm>
#include <cmath>

// Starting at the full wait lets the first post through: TapSendButton refuses while the time is
// below InputTime, and 15 < 15 is false.
float ChatDialog::chatInputTime = ChatDialog::InputTime;
// A static outlives the run that changed it, so without this reset a new run would inherit the
// wait left by the last one.
const engine::RunStaticReset ChatDialog::reset_{engine::ResetOrder::Values,
                                                [] { chatInputTime = InputTime; }};

void ChatDialog::Show(engine::World& world) {
    Dialog::Show<ChatDialog>(world, Path, false, [](ChatDialog& dialog) {
        const std::shared_ptr<GameData> game = DataCenter::data;
        if (game != nullptr && !game->castle.name) {
            dialog.InputName();
        }
        // Called with or without a name, so the room is set up even when the player still has to
        // choose one.
        dialog.Render();
    });
}

void ChatDialog::Awake() {
    Dialog::Awake();
    if (sendButton) {
        ButtonExtensions::OnClickWithNgDouble(*sendButton, *this, [this] { TapSendButton(); });
    }
    if (scroller) {
        scroller->SetDataSource(this);
    }
}

void ChatDialog::OnDestroy() {
    // The list holds this dialog as its data source, so it is unhooked before the base class tears
    // down.
    if (scroller) {
        scroller->SetDataSource(nullptr);
    }
    Dialog::OnDestroy();
}

void ChatDialog::Update() {
    Dialog::Update();
    chatInputTime += GetWorld().DeltaTime();
}

void ChatDialog::InputName() {
    // The callbacks may run after this dialog has gone, so they hold a Ref and ask Gone() before
    // using it.
    engine::Ref<ChatDialog> self(this);
    InputDialog::Show(
        GetWorld(), Localization::MultiLine::Get("InputChatName", localize),
        Localization::MultiLine::Get("ChatName", localize),
        [self](const std::string& typed) {
            const std::shared_ptr<GameData> game = DataCenter::data;
            ChatName::Typed name = ChatName::Clean(typed);
            // A name that is too short is dropped without a message; the other refusals below
            // raise an alert.
            if (game == nullptr || name.check == ChatName::Check::TooShort) {
                return;
            }
            if (name.check != ChatName::Check::Accepted) {
                if (!self.Gone()) {
                    AlertDialog::Show(self->GetWorld(),
                                      Localization::MultiLine::Get("UnusableChatName", self->localize));
                }
                return;
            }
            // Storing the name needs just the game data, so it goes ahead even if the chat dialog
            // has closed meanwhile.
            ChatName::Set(*game, std::move(name.name));
        },
        0,
        [self] {
            const std::shared_ptr<GameData> game = DataCenter::data;
            // A player who still has no name when this runs loses the chat dialog too; a stored
            // name keeps it open.
            if (!self.Gone() && (game == nullptr || !game->castle.name)) {
                self->Close();
            }
        });
}

void ChatDialog::Render() {
    // This has to be set before ReceiveMessage runs, since that ignores a room other than the
    // current one.
    currentChat = &Chat::GetGlobalInstance();
    // The explicit 0 opens the list at the top. The subscription below passes no factor, so later
    // deliveries keep the player's place.
    ReceiveMessage(currentChat->messages, *currentChat, 0.0f);
    engine::Ref<ChatDialog> self(this);
    Chat* shown = currentChat;
    currentChat->Set([self, shown](const std::vector<Chat::Message>& messages, Chat& chat) {
        if (!self.Gone() && self->currentChat == shown) {
            self->ReceiveMessage(messages, chat);
        }
    });
}

void ChatDialog::ReceiveMessage(const std::vector<Chat::Message>& messages, Chat& chat,
                                std::optional<float> initScrollPositionFactor) {
    if (GetGameObject().Destroying() || &chat != currentChat) {
        return;
    }
    float factor = initScrollPositionFactor.value_or(0.0f);
    // The position is read before contents is cleared and the list reloaded. The scroll rect
    // counts y from 1 at the top down to 0 and the factor runs the other way, so y = 0.25 gives
    // 0.75. With no earlier rows the factor stays 0.
    if (!initScrollPositionFactor && !contents.empty() && scroller) {
        if (const auto* scroll = scroller->GetGameObject().GetComponent<engine::ui::ScrollRect>()) {
            factor = 1 - scroll->NormalizedPosition().y;
        }
    }
    contents.clear();
    const std::shared_ptr<GameData> game = DataCenter::data;
    // Null means no game data and an empty optional means the list is not read yet; in
    // ProductionMode both hide every message. Outside ProductionMode nothing is filtered. The
    // pointer reaches into game, which the local shared_ptr keeps alive through the loop.
    const std::optional<std::vector<std::string>>* banned = game != nullptr ? &game->ngChatIds : nullptr;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const Chat::Message& message = messages[i];
        if (i == 0) {
            // Messages come newest first, so index 0 carries the latest time. It is taken before
            // the ban filter, so a hidden newest message counts as read too. An empty delivery
            // leaves the old time.
            chat.lastReadTime = message.GetPostTime();
        }
        // Until the ban list is read nobody's messages show.
        if (Settings::ProductionMode && (banned == nullptr || !*banned ||
                                         std::ranges::find(**banned, message.userId) != (*banned)->end())) {
            continue;
        }
        contents.push_back(message);
    }
    if (chat.IsGlobal() && game != nullptr) {
        // Written on every delivery of the global room that gets this far, even when all its
        // messages were filtered out.
        game->chatLastReadTime = chat.lastReadTime;
        game->Save();
    }
    if (scroller) {
        scroller->Reload(factor);
    }
}

void ChatDialog::Alert(const std::string& key, const std::vector<std::string>& arguments) {
    // ReplaceArg is given optional strings, hence the converted copy. The order matters: the first
    // argument fills "%1" and the second "%2".
    std::vector<std::optional<std::string>> args(arguments.begin(), arguments.end());
    AlertDialog::Show(GetWorld(),
                      StringExtenstions::ReplaceArg(Localization::MultiLine::Get(key, localize), args));
}

void ChatDialog::TapSendButton() {
    // Each check from here to the post returns before anything is changed, so a refused post
    // leaves both the typed text and the wait as they were.
    if (isClosing) {
        return;
    }
    const std::optional<engine::DateTime> now = NetworkClock::GetNetworkTime();
    if (!now) {
        Alert("NotNetwork");
        return;
    }
    const std::string text = inputText ? inputText->GetText() : std::string();
    if (text.empty()) {
        return;
    }
    // The length is counted in UTF-16 units, not bytes: an accented letter such as é counts as one
    // although it takes two bytes in UTF-8, and an emoji beyond U+FFFF counts as two.
    const std::size_t length = engine::ui::Utf16Length(text);
    if (length > static_cast<std::size_t>(GameSettings::ChatMaxLength)) {
        Alert("MaxLength", {std::to_string(GameSettings::ChatMaxLength), std::to_string(length)});
        return;
    }
    if (chatInputTime < InputTime) {
        // The cast drops the fraction: 5.2 s after a post 9.8 s remain, and the alert says 9.
        Alert("DoublePost", {std::to_string(static_cast<int>(InputTime - chatInputTime))});
        return;
    }
    if (currentChat == nullptr || !currentChat->IsGlobal()) {
        return;
    }
    if (!FireBaseSettings::Enable) {
        // Offline the post would be lost: the text stays for a later try.
        Alert("NotNetwork");
        return;
    }
    currentChat->Post(text, engine::ToLocal(*now));
    // inputText is known to be set here, because without it text would have been empty and the
    // method would have returned.
    inputText->SetText("");
    chatInputTime = 0;
}

bool ChatDialog::IsOwn(const Chat::Message& message) const {
    const std::shared_ptr<GameData> game = DataCenter::data;
    // Without game data or a user id no message counts as the player's own, so every row gets the
    // other players' template.
    return game != nullptr && game->GetUserId() && *game->GetUserId() == message.userId;
}

int ChatDialog::RowKind(int row) const {
    // MakeRowView turns this number into a template address, so the two methods have to agree that
    // 1 is the player's own.
    return IsOwn(contents[static_cast<std::size_t>(row)]) ? 1 : 0;
}

engine::GameObject* ChatDialog::MakeRowView(engine::GameObject& content, int kind) {
    return engine::templates::InstantiateAddress(
        GetWorld(), kind == 1 ? chatMessageRightCellView : chatMessageCellView, &content);
}

void ChatDialog::ShowRow(engine::GameObject& rowView, int row) {
    const Chat::Message& message = contents[static_cast<std::size_t>(row)];
    rowView.SetName((IsOwn(message) ? "ChatMessageRightCellView " : "ChatMessageCellView ") +
                    std::to_string(row));
    // The player's own cell derives from ChatMessageCellView and adds nothing, so this one lookup
    // serves both templates.
    if (auto* view = rowView.GetComponent<ChatMessageCellView>()) {
        view->Render(message);
    }
}

namespace {

// Both cell types share this table, as the right one inherits the fields. The extra template
// keyword is required because the type of table depends on Cell.
template <class Cell> void RegisterCell(engine::templates::ComponentRegistry& registry, const char* name) {
    registry.Register<Cell>(name, [](engine::templates::FieldTable<Cell>& table) {
        table.template Reference<engine::ui::Text>("nameText", &Cell::nameText)
            .template Reference<engine::ui::Text>("messageText", &Cell::messageText)
            .template Reference<engine::ui::Text>("timeText", &Cell::timeText)
            .template Reference<ShowMonsterCard>("monsterCard", &Cell::monsterCard);
    });
}

void RegisterChatDialogComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<ChatDialog>("ChatDialog", [](engine::templates::FieldTable<ChatDialog>& table) {
        DialogFields(table)
            .Reference<engine::ui::InputField>("inputText", &ChatDialog::inputText)
            .Reference<engine::ui::Button>("sendButton", &ChatDialog::sendButton)
            .Reference<engine::ui::ListView>("scroller", &ChatDialog::scroller)
            .Field("chatMessageCellView", &ChatDialog::chatMessageCellView)
            .Field("chatMessageRightCellView", &ChatDialog::chatMessageRightCellView)
            .Field("localize", &ChatDialog::localize);
    });
    RegisterCell<ChatMessageCellView>(registry, "ChatMessageCellView");
    RegisterCell<ChatMessageRightCellView>(registry, "ChatMessageRightCellView");
}

} // namespace

const DialogRegistration ChatDialog::Registration{"ChatDialog", DialogRegistration::Source::Address, Path,
                                                  &RegisterChatDialogComponents};

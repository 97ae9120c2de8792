#pragma once

#include "engine/ref.h"
#include "engine/run_statics.h"
#include "engine/ui/list_view.h"
#include "online/chat/chat.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/text/localization.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
} // namespace engine::ui

// The global room of the player's language as a list of rows, newest first, the player's own on
// the right; asks for a chat name the first time, sends what the player types at most every 15 s
// and hides every message until the ban list is read, and the banned players' afterwards.
class ChatDialog final : public Dialog, public engine::ui::ListDataSource {
public:
    static constexpr const char* Path = "Main/ChatDialog";
    static const DialogRegistration Registration;
    // Seconds required between two posts.
    static constexpr float InputTime = 15;
    static constexpr float CellHeight = 200;
    // Seconds since the last post, counted while a chat dialog is open; the first post of a run
    // goes at once.
    static float chatInputTime;

    engine::Ref<engine::ui::InputField> inputText;
    engine::Ref<engine::ui::Button> sendButton;
    engine::Ref<engine::ui::ListView> scroller;
    // The row templates' addresses: another player's message, the player's own.
    std::string chatMessageCellView;
    std::string chatMessageRightCellView;
    std::vector<Chat::Message> contents;
    // "InputChatName", "ChatName", "UnusableChatName", "NotNetwork", "MaxLength" ("%1" the limit, "%2" the
    // length), "DoublePost" ("%1" the seconds left).
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    Chat* currentChat = nullptr;

    // Opens the dialog once; asks for a chat name first when the castle has none.
    static void Show(engine::World& world);

    void InputName();
    // Shows the global room and listens to it.
    void Render();
    // Rebuilds the rows from the room's messages, at the scroll factor (0 the top), or where the
    // player left the list.
    void ReceiveMessage(const std::vector<Chat::Message>& messages, Chat& chat,
                        std::optional<float> initScrollPositionFactor = std::nullopt);
    void TapSendButton();

    int RowCount() const override { return static_cast<int>(contents.size()); }
    float RowHeight(int /*row*/) const override { return CellHeight; }
    // 1 for the player's own message, 0 for another player's.
    int RowKind(int row) const override;
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Alert(const std::string& key, const std::vector<std::string>& arguments = {});
    bool IsOwn(const Chat::Message& message) const;

    static const engine::RunStaticReset reset_;
};

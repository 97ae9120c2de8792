/*
 * Runs the chat dialog against a working backend, either embedded in the process or behind HTTP,
 * and checks sending, hiding banned players, the name prompt, copying a message and the release of
 * assets. Posts travel through a client into the room, and the open dialog builds its rows from
 * the room's messages, newest first. Backend answers arrive in real time while the interface
 * advances by frames, so tests wait for a message count before they read rows. Clocks are moved by
 * hand, which fixes the order of posts and the wait between them.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"
#include "online/chat/chat.h"
#include "online/client/database_reference.h"
#include "online/signin/fire_base_settings.h"
#include "presentation/dialog/input_dialog.h"
#include "screens/chat/chat_dialog.h"
#include "screens/chat/chat_message_cell_view.h"
#include "screens/screen_components.h"
#include "state/config/settings.h"
#include "state/persist/binary_date_time.h"
#include "state/util/network_clock.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/services/recording_clipboard.h"

#include <chrono>
#include <fstream>
#include <gmock/gmock.h>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The chat dialog over the global room of a signed-in installation on a home of the backend; the
// device's clock and the trusted one keep step with the backend's.
template <std::unique_ptr<support::BackendHarness> (*MakeHarness)()>
class ChatDialogFixture : public ScreenTest {
protected:
    // A failed sign-in ends SetUp with a fatal assertion, and the test body is then skipped.
    void SetUp() override {
        ScreenTest::SetUp();
        content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, "Assets/Scenes/Dialog/Main");
        content_.Write("Assets/Model/Monster/Goblin.asset", R"({"rare": "Normal"})");
        std::ifstream atlas(std::string(CASTLE_CARDS_CONTENT_DIR) + "/Sprites/Card.json");
        // Copies the card atlas unchanged from the game's content into the temporary folder.
        content_.Write("Sprites/Card",
                       {std::istreambuf_iterator<char>(atlas), std::istreambuf_iterator<char>()});
        screens::RegisterScreenComponents(engine::templates::GetComponentRegistry());
        // The clock starts at the backend's own time, and the trusted time is set from it, so post
        // times and waits are measured on one scale.
        clock_.now = {harness_->NowTicks(), engine::DateTimeKind::Utc};
        DataCenter::SetNetworkTime(clock_.now, clock_.now);
        client_ = harness_->NewClient();
        client_->SignIn(harness_->Key(), {},
                        [](const auto& account) { FireBaseSettings::Enable = account.Ok(); });
        // The sign-in answer comes through the callback, so the flag can't be checked before the
        // client is idle.
        client_->WaitUntilIdle();
        ASSERT_TRUE(FireBaseSettings::Enable);
        Chat::UseClient(client_.get());
        // With a name set, opening the chat doesn't bring up the name prompt.
        Castle().name = "Ana";
        // An empty list means the ban list has been read and bans nobody. No list at all means it
        // hasn't been read, and the dialog then shows no rows.
        data_->ngChatIds = std::vector<std::string>{};
        services::Services::Install(clipboard_);
    }
    void TearDown() override {
        Settings::ProductionMode = productionMode_;
        // Dialogs and run statics go before the client, because Chat was handed a plain pointer to
        // it that doesn't keep it alive.
        CloseDialogs();
        engine::ResetRunStatics();
        client_.reset();
        ScreenTest::TearDown();
    }

    // Gives null if no dialog came up, so tests assert on the result before using it.
    ChatDialog* Open() {
        ChatDialog::Show(World());
        Settle();
        return ui_.Newest<ChatDialog>();
    }
    // Steps frames until the room holds that many messages (or 10 s went by).
    void AwaitMessages(std::size_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        client_->WaitUntilIdle();
        // Waits for exactly this count, so messages beyond it also run into the time limit. Giving
        // up isn't reported here; the caller's next check fails instead. The limit uses the real
        // clock because the backend doesn't wait for frames.
        while (Chat::GetGlobalInstance().messages.size() != count &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        // One more frame, so an open dialog can take over what the room just received.
        Step();
    }
    // Posts as another player, through an installation of its own (each user id belongs to one).
    void PostAsOther(const std::string& userId, const std::string& text) {
        const std::unique_ptr<online::BackendClient> other = harness_->NewClient();
        other->SignIn(harness_->Key(), {}, [](const auto&) {});
        Chat::Message message(text, clock_.now);
        message.userId = userId;
        message.name = userId;
        other->Reference(Chat::GetGlobalInstance().rootPath)
            .Push()
            .SetRawJsonValue(message.ToJson(), [](const auto&) {});
        // The client is destroyed when this function returns, so the post has to be through first.
        other->WaitUntilIdle();
    }
    void Type(ChatDialog& dialog, const std::string& text) { dialog.inputText->SetText(text); }
    // Taps send once the alerts of earlier taps have gone.
    void Send(ChatDialog& dialog) {
        for (AlertDialog* alert : ui_.Open<AlertDialog>()) {
            alert->Close(true, false);
        }
        // This half second also counts towards the wait between posts, which the send test takes
        // into account.
        ui_.Seconds(0.5);
        dialog.TapSendButton();
        Settle();
    }
    // The same text in both languages, so a test doesn't depend on which one is chosen.
    static Localization::MultiLine Words(const std::string& key, const std::string& text) {
        return {key, {{Language::Japanese, text}, {Language::English, text}}};
    }
    // Reads the dialog's list of messages and not the drawn cells, so no layout is needed.
    std::vector<std::string> Rows(const ChatDialog& dialog) const {
        std::vector<std::string> rows;
        for (const Chat::Message& message : dialog.contents) {
            rows.push_back(message.message);
        }
        return rows;
    }

    // Moves the clocks without stepping a frame. What counts frame time, like the wait between
    // posts, needs StepSeconds as well, and a cleared or outdated trusted time has to be set
    // again.
    void Advance(double seconds) {
        clock_.Advance(seconds);
        harness_->AdvanceSeconds(seconds);
    }

    // Declared before the client, so it is destroyed after it: a client must not outlive the
    // backend it talks to.
    std::unique_ptr<support::BackendHarness> harness_ = MakeHarness();
    std::unique_ptr<online::BackendClient> client_;
    support::RecordingClipboard clipboard_;
    const bool productionMode_ = Settings::ProductionMode;
};

using ChatDialogTest = ChatDialogFixture<&support::MakeEmbeddedHarness>;
// A server in this process on PostgreSQL, reached over HTTP on loopback, and a second game on it.
using ChatDialogOverServerTest = ChatDialogFixture<&support::MakeRemoteHarness>;

TEST_F(ChatDialogTest, TheSendChecksComeInOrderAndPostsAre15SecondsApart) {
    ChatDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Short texts with the placeholders in view, so the checks can read the numbers filled in: the
    // limit and the typed length, or the seconds left.
    dialog->localize = {Words("NotNetwork", "offline"), Words("MaxLength", "at most %1, typed %2"),
                        Words("DoublePost", "wait %1")};

    NetworkClock::ClearNetworkTime();
    Send(*dialog);
    EXPECT_THAT(Shown(), ElementsAre("alert:offline")) << "no trusted time comes before an empty input";
    DataCenter::SetNetworkTime(clock_.now, clock_.now);
    Shown().clear();
    // The input is still empty, so this send adds nothing to the log, and the one alert below
    // belongs to the 151 characters, one over the limit.
    Send(*dialog);
    Type(*dialog, std::string(151, 'x'));
    Send(*dialog);
    EXPECT_THAT(Shown(), ElementsAre("alert:at most 150, typed 151")) << "an empty input does nothing";

    Shown().clear();
    // Exactly the limit, which is accepted.
    Type(*dialog, std::string(150, 'x'));
    Send(*dialog);
    EXPECT_EQ(dialog->inputText->GetText(), "") << "the first post of a run goes at once";
    AwaitMessages(1);
    EXPECT_THAT(Rows(*dialog), ElementsAre(std::string(150, 'x')));

    // 5 s after the post, with the half second Send waits for the alerts to go.
    ChatDialog::chatInputTime = 4.5f;
    Type(*dialog, "again");
    // 4.5 s plus the half second in Send makes 5, so 15 - 5 = 10 seconds are left to wait.
    Send(*dialog);
    EXPECT_THAT(Shown(), ElementsAre("alert:wait 10"));
    // The frames complete the 15 seconds of waiting, while Advance gives the new post a later time
    // than the first, so it heads the list.
    StepSeconds(10);
    Advance(15);
    DataCenter::SetNetworkTime(clock_.now, clock_.now);
    // Nothing is typed again: the refused send left the text in the input.
    Send(*dialog);
    AwaitMessages(2);
    EXPECT_THAT(Rows(*dialog), ElementsAre("again", std::string(150, 'x')));

    // Signed out, the text stays for a later try instead of being dropped.
    FireBaseSettings::Enable = false;
    // Sets the wait as already over, so being signed out is what stops this post. The alert is the
    // same as for a missing trusted time.
    ChatDialog::chatInputTime = ChatDialog::InputTime;
    Shown().clear();
    Type(*dialog, "kept");
    Send(*dialog);
    EXPECT_THAT(Shown(), ElementsAre("alert:offline"));
    EXPECT_EQ(dialog->inputText->GetText(), "kept");
}

TEST_F(ChatDialogTest, MessagesStayHiddenUntilTheBanListIsReadAndBannedPlayersStayHidden) {
    Settings::ProductionMode = true;
    Chat::GetGlobalInstance();
    PostAsOther("friend", "hello");
    // A second apart, so the order of the two posts is certain: the troll's is the newest,
    // messages[0].
    Advance(1);
    PostAsOther("troll", "spam");
    AwaitMessages(2);
    ASSERT_EQ(Chat::GetGlobalInstance().messages.size(), 2u);
    data_->ngChatIds.reset();
    ChatDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(Rows(*dialog), IsEmpty()) << "no row before the ban list is read";
    EXPECT_EQ(data_->chatLastReadTime.ticks, Chat::GetGlobalInstance().messages[0].GetPostTime().ticks)
        << "the newest post counts as seen all the same";

    data_->ngChatIds = std::vector<std::string>{"troll"};
    // Stands for the next update of the room: rows are filtered as messages come in, so a ban list
    // that has just been read shows at such an update.
    dialog->ReceiveMessage(Chat::GetGlobalInstance().messages, Chat::GetGlobalInstance());
    EXPECT_THAT(Rows(*dialog), ElementsAre("hello"));

    Chat& room = Chat::GetGlobalInstance();
    // The room's own mark is set from the saved one, which equals the newest post's time, so
    // nothing is left unread.
    room.lastReadTime = data_->chatLastReadTime;
    EXPECT_EQ(room.UnreadCount(), 0);
    Advance(20);
    PostAsOther("pal", "later");
    // The room counts the troll's message too: three messages there, but two rows in the dialog.
    AwaitMessages(3);
    EXPECT_THAT(Rows(*dialog), ElementsAre("later", "hello")) << "the open dialog follows the room";
}

TEST_F(ChatDialogTest, ClosingTheNamePromptWithoutANameClosesTheChatAndANameIsKept) {
    Castle().name.reset();
    ASSERT_NE(Open(), nullptr);
    InputDialog* prompt = ui_.Newest<InputDialog>();
    ASSERT_NE(prompt, nullptr);
    // Closed with no name entered. The chat can't be used without one, so it goes as well.
    prompt->Close(true, false);
    ui_.Seconds(1);
    EXPECT_THAT(ui_.Open<ChatDialog>(), IsEmpty());

    ASSERT_NE(Open(), nullptr);
    prompt = ui_.Newest<InputDialog>();
    ASSERT_NE(prompt, nullptr);
    prompt->inputText->SetText("Ana");
    // This time a name is entered: it is stored together with the time of entry, and the chat
    // stays open.
    prompt->FinishInput();
    ui_.Seconds(1);
    EXPECT_EQ(Castle().name, "Ana");
    EXPECT_EQ(data_->inputChatNameTime.ticks, clock_.now.ticks);
    EXPECT_EQ(ui_.Open<ChatDialog>().size(), 1u);
}

TEST_F(ChatDialogTest, HoldingAMessageStillFor2SecondsCopiesItAndSlidingAwayDoesNot) {
    PostAsOther("friend", "copy me");
    Advance(1);
    PostAsOther("friend2", "copy me too");
    AwaitMessages(2);
    ChatDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Step(3);
    // The newest post is cell 0, so cell 1 holds the older "copy me", the text the held case
    // expects.
    ChatMessageCellView* row =
        World().Find("ChatMessageCellView 1") != nullptr
            ? World().Find("ChatMessageCellView 1")->GetComponentInChildren<ChatMessageCellView>()
            : nullptr;
    ASSERT_NE(row, nullptr);
    const engine::Rect area =
        engine::ui::ScreenRectOf(row->messageText->GetGameObject()).value_or(engine::Rect{});
    // The centre of the message text. The point is measured once and reused after the dialog is
    // reopened, because the same messages lay out the same way.
    const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};

    const struct {
        const char* what;
        float slide;
        bool refusing;
        std::vector<std::string> copied;
        std::vector<std::string> shown;
    } cases[] = {
        {"held still", 0, false, {"copy me"}, {"alert:Copied"}},
        {"slid 150 px", 150, false, {}, {}},
        {"a clipboard that takes nothing", 0, true, {}, {}},
    };
    for (const auto& c : cases) {
        CloseDialogs();
        dialog = Open();
        Step(3);
        clipboard_.copied.clear();
        clipboard_.accepts = !c.refusing;
        Shown().clear();
        World().GetInput().PressPointer(at);
        // The press gets a frame of its own before the pointer moves, so the slide counts as
        // movement during the hold and not as where it began.
        Step();
        World().GetInput().MovePointer({at.x, at.y + c.slide});
        // A little over the 2 seconds a hold needs, so it's the slide or the refusing clipboard
        // that prevents the copy in the other cases.
        ui_.Seconds(2.2);
        World().GetInput().ReleasePointer({at.x, at.y + c.slide});
        Settle();
        EXPECT_EQ(clipboard_.copied, c.copied) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
}

TEST_F(ChatDialogTest, RowsOfTheSameMonsterLetGoOfItsMasterWhenTheDialogCloses) {
    // The posts differ in user and text but name no monster, so the three rows use the same one
    // and share its master.
    for (int i = 0; i < 3; ++i) {
        PostAsOther("friend" + std::to_string(i), "row " + std::to_string(i));
        Advance(1);
    }
    AwaitMessages(3);
    ASSERT_NE(Open(), nullptr);
    ui_.Seconds(1);
    // Shows that the open rows do hold assets; without this the zero at the end would prove
    // nothing. It falls to zero only if each row gives back what it took.
    EXPECT_GT(content_.Assets().OpenHandles(), 0u);
    CloseDialogs();
    ui_.Seconds(1);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ChatDialogOverServerTest, APostOfAnotherGameReachesTheOpenDialogOfItsLanguageOnly) {
    ChatDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const std::unique_ptr<online::BackendClient> other = harness_->NewClient();
    other->SignIn(harness_->Key(), {}, [](const auto& account) { ASSERT_TRUE(account.Ok()); });
    Chat::Message message("hola", clock_.now);
    message.userId = "player-2";
    message.name = "Bea";
    message.attacks = 7;
    message.maxAttacks = 9;
    const auto post = [&](const std::string& roomPath) {
        // Set anew for each post, because the clock is moved on between the two.
        message.postTime = BinaryDateTime::ToBinary(clock_.now);
        other->Reference(roomPath).Push().SetRawJsonValue(
            message.ToJson(),
            [](const backend::Status& status) { EXPECT_TRUE(status.Ok()) << status.Describe(); });
        // Waiting here makes sure the status check in the callback has run before the next post.
        other->WaitUntilIdle();
    };
    // The post for the other room goes first, so if it did leak into this one it would be there
    // ahead of the expected message.
    post("Chat/Spanish_Global");
    Advance(15);
    message.message = "hello from the other game";
    post(Chat::GetGlobalInstance().rootPath);
    AwaitMessages(1);
    EXPECT_THAT(Rows(*dialog), ElementsAre("hello from the other game"))
        << "the other language's room stays apart";
    engine::GameObject* row = World().Find("ChatMessageCellView 0");
    ASSERT_NE(row, nullptr);
    // The row puts the sender's name before the current and the highest attacks, here 7 and 9.
    EXPECT_EQ(row->GetComponentInChildren<ChatMessageCellView>()->nameText->GetText(), "Bea [7/9]");
}

} // namespace

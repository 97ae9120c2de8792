/*
 * Checks which messages a chat room keeps, either by posting through a client of the embedded
 * backend or by handing child events straight to the room. A post travels to the backend and
 * returns as a listener report, which reaches the room when the main thread dispatcher is drained,
 * so tests settle before they look at the messages. The player data, the sign-in flag and the
 * client used by Chat are global; the fixture sets up the data and client and resets the run's
 * statics at the end. The fake clock and the backend's clock have to move together.
 */
#include "engine/main_thread_dispatcher.h"
#include "online/chat/chat.h"
#include "online/client/database_reference.h"
#include "online/signin/fire_base_settings.h"
#include "state/models/game_data.h"
#include "state/persist/binary_date_time.h"
#include "state/startup/data_center.h"
#include "state/text/localization.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_content_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

engine::DateTime AtTicks(std::int64_t ticks) {
    return {ticks, engine::DateTimeKind::Utc};
}

// A signed-in installation over the embedded backend, its clocks in step with the backend's.
class ChatTest : public testing::Test {
protected:
    // Does not sign in, so a test can look at the offline state first. The Goblin asset gives the
    // tests one monster name that exists.
    ChatTest() {
        content_.Write("Assets/Model/Monster/Goblin.asset", "{}");
        DataCenter::data = std::make_shared<GameData>();
        DataCenter::data->userId = "user-a";
        DataCenter::data->castle.name = "Ana";
        DataCenter::loaded = true;
        clock_.now = AtTicks(harness_->NowTicks());
        Chat::UseClient(client_.get());
    }
    // Chat was given a bare pointer to the client, so the statics are reset while the client still
    // exists. The dispatcher is cleared last, which also drops what the client queued before it
    // was destroyed.
    ~ChatTest() override {
        engine::ResetRunStatics();
        client_.reset();
        engine::MainThreadDispatcher::Instance().Clear();
    }

    void SignIn() {
        client_->SignIn(harness_->Key(), {},
                        [](const auto& account) { FireBaseSettings::Enable = account.Ok(); });
        Settle();
        // A refused sign-in leaves the flag false and stops here, but an ASSERT in a helper does
        // not end the calling test.
        ASSERT_TRUE(FireBaseSettings::Enable);
    }
    void Settle() {
        // Callbacks run by the first Drain may send new requests; the second round waits for those
        // and delivers their results.
        for (int round = 0; round < 2; ++round) {
            client_->WaitUntilIdle();
            engine::MainThreadDispatcher::Instance().Drain();
        }
    }
    // Drains the listener's reports until the room holds that many messages (or 10 s went by).
    void SettleUntil(const Chat& room, std::size_t count) {
        SettleUntil([&] { return room.messages.size() == count; });
    }
    // Returns silently when the time is up, so callers check the result afterwards. The limit uses
    // the real clock because the fake one moves only through Advance.
    template <class Done> void SettleUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        Settle();
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine::MainThreadDispatcher::Instance().Drain();
        }
    }
    // Moving only one clock would make new posts look early or late to the other side.
    void Advance(double seconds) {
        harness_->AdvanceSeconds(seconds);
        clock_.Advance(seconds);
    }
    // One post every 15 s, as the dialog paces them.
    void PostNumbered(Chat& room, int count) {
        // Numbering starts at "post 0" on each call. The dispatcher is not drained here, so the
        // room may lag behind until the caller settles.
        for (int i = 0; i < count; ++i) {
            room.Post("post " + std::to_string(i), clock_.now);
            client_->WaitUntilIdle();
            Advance(15);
        }
    }
    // The empty third field marks a normal child; an event that reports an error carries a status
    // there instead.
    static online::ChildEvent Child(const std::string& key, backend::Json value) {
        return {key, std::move(value), std::nullopt};
    }
    // Builds a valid record through the room's own message type, dated relative to the fake clock,
    // for tests to spoil one field at a time.
    backend::Json Record(const std::string& text, double secondsFromNow = 0) const {
        return backend::Json::parse(Chat::Message(text, clock_.now.AddSeconds(secondsFromNow)).ToJson());
    }

    support::TempContentFolder content_;
    support::FakeClock clock_;
    // Must stay above client_, whose initializer calls it.
    std::unique_ptr<support::BackendHarness> harness_ = support::MakeEmbeddedHarness();
    std::unique_ptr<online::BackendClient> client_ = harness_->NewClient();
    support::FreshRun fresh_;
};

TEST_F(ChatTest, TheRoomKeepsTheNewest100NewestFirstAndTheBackendDropsTheOldest30) {
    SignIn();
    Chat& room = Chat::GetGlobalInstance();
    EXPECT_EQ(room.rootPath, "Chat/Japanese_Global") << "the first language";
    PostNumbered(room, 130);
    // The room is at 100 from the hundredth post on: wait for the last one.
    SettleUntil([&room] { return !room.messages.empty() && room.messages.front().message == "post 129"; });
    ASSERT_EQ(room.messages.size(), 100u);
    EXPECT_EQ(room.messages.front().message, "post 129");
    // Posts run from 0 to 129, and the newest 100 of them begin at 130 - 100 = 30.
    EXPECT_EQ(room.messages.back().message, "post 30");
    EXPECT_EQ(room.messages.front().name, "Ana");
    EXPECT_EQ(room.messages.front().userId, "user-a");

    std::size_t stored = 0;
    client_->Read(room.rootPath, [&stored](const auto& node) { stored = node.Value().value.size(); });
    client_->WaitUntilIdle();
    EXPECT_EQ(stored, 100u) << "the backend trims its copy of the room";

    room.lastReadTime = room.messages.front().GetPostTime();
    EXPECT_EQ(room.UnreadCount(), 0);
    // Entries 0 to 9 are newer than entry 10, hence ten unread; the message that sets the read
    // time does not count itself. Posts are 15 s apart, so no two share a time.
    room.lastReadTime = room.messages[10].GetPostTime();
    EXPECT_EQ(room.UnreadCount(), 10);
}

TEST_F(ChatTest, AReconnectReportsEveryChildAgainWithoutADuplicateAndAnErrorKeepsTheRoomListening) {
    SignIn();
    Chat& room = Chat::GetGlobalInstance();
    PostNumbered(room, 3);
    SettleUntil(room, 3);
    ASSERT_EQ(room.messages.size(), 3u);

    support::CapturedLog log;
    // An event with a failure status and no key: it must add no message and must not switch the
    // room off.
    room.HandleChildAdded({{}, {}, backend::Status::Failure(backend::Code::Unavailable, "connection lost")});
    EXPECT_EQ(room.messages.size(), 3u);
    EXPECT_TRUE(room.enable) << "the client watches again by itself";

    room.Destroy();
    int reports = 0;
    // The three stored posts are reported again to the new callback, yet the room must end with
    // three messages and not six.
    Chat::GetGlobalInstance().Set([&reports](const auto&, Chat&) { ++reports; });
    SettleUntil([&reports] { return reports == 3; });
    EXPECT_EQ(reports, 3) << "every child is reported again";
    EXPECT_EQ(room.messages.size(), 3u);
    // This post reads "post 0" like the very first one, so a fourth message shows that equal text
    // is not taken for a duplicate.
    PostNumbered(room, 1);
    SettleUntil(room, 4);
    EXPECT_EQ(room.messages.size(), 4u) << "later posts still arrive";
}

TEST_F(ChatTest, AHostileOrUnusableChildIsLeftOutAndAnUnknownMonsterFallsBackToTheDefaultCard) {
    // The events are handed over directly, so this test needs neither a sign-in nor an answer from
    // the backend.
    Chat room("Global", true);
    support::CapturedLog log;
    backend::Json wrongTypes = Record("hi");
    wrongTypes["attacks"] = "many";
    backend::Json hugeText = Record(std::string(1 << 20, 'x'));
    backend::Json longName = Record("hi");
    // One more than the 20 units a name may have.
    longName["name"] = std::string(21, 'n');
    backend::Json notAnObject = backend::Json::array({1, 2});
    backend::Json badTime = Record("hi");
    badTime["postTime"] = static_cast<std::int64_t>(0xC000000000000000ull);
    // The first six cases have a bad record under an ordinary key; the last has a valid record
    // under a bad key.
    const struct {
        const char* what;
        online::ChildEvent child;
    } refused[] = {
        {"wrong types", Child("-AAAAAAAAAAAAAAAAAA1", wrongTypes)},
        {"1 MB of text", Child("-AAAAAAAAAAAAAAAAAA2", hugeText)},
        {"a name over 20 units", Child("-AAAAAAAAAAAAAAAAAA3", longName)},
        {"not an object", Child("-AAAAAAAAAAAAAAAAAA4", notAnObject)},
        {"no date", Child("-AAAAAAAAAAAAAAAAAA5", badTime)},
        {"dated 6 minutes ahead", Child("-AAAAAAAAAAAAAAAAAA6", Record("hi", 6 * 60))},
        {"a traversal key", Child("../../Ranking/Global", Record("hi"))},
    };
    for (const auto& c : refused) {
        room.HandleChildAdded(c.child);
        // All cases share one room, so a child wrongly accepted would make the following checks
        // fail as well.
        EXPECT_TRUE(room.messages.empty()) << c.what;
    }

    // Four minutes ahead is still accepted while six is refused above, so the tolerated clock
    // difference lies between the two.
    backend::Json traversalMonster = Record("<color=red>hello</color>", 4 * 60);
    traversalMonster["monsterAssetsName"] = "../../../etc/passwd";
    backend::Json goblin = Record("hello");
    goblin["monsterAssetsName"] = "Goblin";
    room.HandleChildAdded(Child("-AAAAAAAAAAAAAAAAAA7", traversalMonster));
    room.HandleChildAdded(Child("-AAAAAAAAAAAAAAAAAA8", goblin));
    ASSERT_EQ(room.messages.size(), 2u);
    // This message comes first although it arrived before the goblin one: its date is four minutes
    // later, and the room is ordered by time.
    EXPECT_EQ(room.messages[0].monsterAssetsName, "") << "a name outside the masters shows the default card";
    EXPECT_EQ(room.messages[0].message, "<color=red>hello</color>") << "kept as typed";
    EXPECT_EQ(room.messages[1].monsterAssetsName, "Goblin");
}

TEST_F(ChatTest, OfflineNothingIsPostedOrHeardAndTheRoomIsThatOfTheFirstLanguage) {
    // The language has to be set before the room is first requested, because the path is fixed
    // from then on.
    Localization::SetCurrentLanguage(Language::Spanish);
    Chat& room = Chat::GetGlobalInstance();
    EXPECT_FALSE(room.enable);
    room.Post("lost", clock_.now);
    Settle();

    SignIn();
    Localization::SetCurrentLanguage(Language::Japanese);
    // Changing the language after that neither makes a second room nor moves this one, so the path
    // below is still the Spanish one.
    EXPECT_EQ(&Chat::GetGlobalInstance(), &room);
    EXPECT_EQ(room.rootPath, "Chat/Spanish_Global");
    EXPECT_TRUE(room.enable);
    PostNumbered(room, 1);
    SettleUntil(room, 1);
    ASSERT_EQ(room.messages.size(), 1u) << "the post made before the sign-in was dropped";
    // Had the offline post been kept for later, "lost" would have reached the room too.
    EXPECT_EQ(room.messages[0].message, "post 0");
}

} // namespace

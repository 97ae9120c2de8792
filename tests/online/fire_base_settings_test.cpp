/*
 * Drives the backend sign-in against an embedded backend and checks what it leaves in the game:
 * the ban list, the kept account and the granted prayers. Tests move time forward frame by frame,
 * and after each frame the client finishes its work and the answers queued for the main thread are
 * run. Results are read from DataCenter::data and the static FireBaseSettings::Enable, which both
 * outlive a single test object. The last test needs no backend and checks how one grant value
 * becomes a number.
 */
#include "engine/main_thread_dispatcher.h"
#include "engine/timer_scheduler.h"
#include "online/signin/fire_base_settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {

// A power of two, so adding up frames brings no rounding error into the times.
constexpr double FrameSeconds = 1.0 / 64;
constexpr const char* GoodKey =
    R"({"guestAccountEmail": "guest@castle.test", "guestAccountPassword": "test-app-key"})";
constexpr const char* WrongKey =
    R"({"guestAccountEmail": "guest@castle.test", "guestAccountPassword": "stale-key"})";

class FireBaseSettingsTest : public testing::Test {
protected:
    // The members, signIn_ included, are already built when this body runs, so the key and the
    // game data must be in place by the time a test calls Init.
    FireBaseSettingsTest() {
        folder_.WriteSettings(GoodKey);
        DataCenter::data = std::make_shared<GameData>();
        DataCenter::data->userId = "user-a";
        DataCenter::loaded = true;
    }
    // The sign-in was built on *client_, so it goes first. Clearing the dispatcher last also drops
    // what the two may have queued up to their end.
    ~FireBaseSettingsTest() override {
        signIn_.reset();
        client_.reset();
        engine::MainThreadDispatcher::Instance().Clear();
    }

    // Lets game time pass frame by frame; the client's answers come in between, as they would.
    void PassSeconds(double seconds) {
        // Time is rounded up to whole frames: 1.9 s takes 122 frames, which is 1.90625 s.
        for (double passed = 0; passed < seconds; passed += FrameSeconds) {
            ++frame_;
            timers_.Tick(FrameSeconds);
            Settle();
        }
    }
    void Settle() {
        // Two rounds, because an answer run by the first Drain may send a further request, whose
        // own answer then needs a wait and a Drain.
        client_->WaitUntilIdle();
        engine::MainThreadDispatcher::Instance().Drain();
        client_->WaitUntilIdle();
        engine::MainThreadDispatcher::Instance().Drain();
    }
    void TakeGrant() {
        signIn_->AfterCoreDataLoad();
        Settle();
    }
    GameData& Game() { return *DataCenter::data; }

    support::TempDataFolder folder_;
    support::MemoryPreferences preferences_;
    std::unique_ptr<support::BackendHarness> harness_ = support::MakeEmbeddedHarness();
    std::unique_ptr<online::BackendClient> client_ = harness_->NewClient();
    std::uint64_t frame_ = 0;
    engine::TimerScheduler timers_{[this] { return frame_; }};
    // An optional, so that the destructor can end it ahead of client_. It must stay declared after
    // client_ and timers_, which its initializer uses.
    std::optional<FireBaseSettings> signIn_{std::in_place, *client_, "embedded", timers_};
    support::FreshRun fresh_;
};

TEST_F(FireBaseSettingsTest, SignsIn2SecondsAfterInitAndReadsAMissingBanListAsEmpty) {
    signIn_->Init();
    // 122 frames end at 1.906 s, just short of the 2 s; the 13 frames of the next call end at
    // 2.109 s, just past it.
    PassSeconds(1.9);
    EXPECT_FALSE(FireBaseSettings::Enable);
    PassSeconds(0.2);
    EXPECT_TRUE(FireBaseSettings::Enable);
    ASSERT_TRUE(Game().ngChatIds.has_value()) << "a missing node is an empty list, not none";
    EXPECT_TRUE(Game().ngChatIds->empty());
}

TEST_F(FireBaseSettingsTest, AFailingSignInIsTriedEvery60SecondsAndTheAccountIsKeptOnceItSucceeds) {
    harness_->OperatorStore().AddBan("user-x", 0);
    folder_.WriteSettings(WrongKey);
    support::CapturedLog log;
    signIn_->Init();
    // Stops at 181 s. The attempts at 2, 62 and 122 s have failed with the wrong key, and the one
    // at 182 s is still to come.
    PassSeconds(2 + 3 * 60 - 1);
    EXPECT_FALSE(FireBaseSettings::Enable);
    EXPECT_FALSE(Game().ngChatIds) << "no ban list before the sign-in";
    // The file changes between two attempts without a new Init, so the retry itself has to pick up
    // the new key.
    folder_.WriteSettings(GoodKey);
    PassSeconds(1.1);
    EXPECT_TRUE(FireBaseSettings::Enable) << "the fourth attempt, 2 s + 3 x 60 s after the check";
    EXPECT_EQ(Game().ngChatIds, std::vector<std::string>{"user-x"});

    const std::string kept = preferences_.GetString("BackendAccount embedded");
    const std::string secret = backend::Json::parse(kept).at("secret").get<std::string>();
    // Neither of the two keys nor the account's secret may show up in a log line.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("stale-key"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("test-app-key"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }

    // The next run signs in with the kept account instead of making another.
    FireBaseSettings::Enable = false;
    FireBaseSettings again(*client_, "embedded", timers_);
    // Called directly, so no 2 s wait has to pass here.
    again.LoginUser();
    Settle();
    EXPECT_TRUE(FireBaseSettings::Enable);
    EXPECT_EQ(preferences_.GetString("BackendAccount embedded"), kept);
    EXPECT_EQ(harness_->OperatorStore().Counts().accounts, 1);
}

TEST_F(FireBaseSettingsTest, AGrantIsPaidOnceAndATapBeforeTheSignInCollectsNothing) {
    harness_->OperatorStore().AddGrant("user-a", 25);
    const int before = Game().GetPrayer();
    // Asking before the sign-in must leave the grant in the store, since the same 25 are expected
    // further down.
    TakeGrant();
    EXPECT_EQ(Game().GetPrayer(), before) << "not signed in yet";

    signIn_->Init();
    PassSeconds(2.1);
    signIn_->AfterCoreDataLoad();
    // Both calls come before Settle, so neither answer has been run yet. Together with the later
    // TakeGrant that makes three takes for one payment of 25.
    signIn_->AfterCoreDataLoad(); // a second tap while the first take is under way
    Settle();
    TakeGrant();
    EXPECT_EQ(Game().GetPrayer(), before + 25);
    EXPECT_FALSE(harness_->OperatorStore().Grant("user-a"));

    harness_->OperatorStore().AddGrant("user-a", -10);
    TakeGrant();
    EXPECT_EQ(Game().GetPrayer(), before + 15) << "a negative grant lowers the prayers";
}

TEST(GrantPrayers, ANumberOrADecimalTextInThe32BitRangeCounts) {
    // An empty second value means the grant is refused. 2147483647 is the largest 32-bit int and
    // passes, while one more fails both as number and as text. Text must be a number to its end,
    // so "12x" fails, and 1.5 is not rounded.
    const struct {
        backend::Json value;
        std::optional<int> prayers;
    } cases[] = {
        {25, 25},
        {-10, -10},
        {"40", 40},
        {"-7", -7},
        {"abc", {}},
        {"12x", {}},
        {2147483648LL, {}},
        {"2147483648", {}},
        {2147483647, 2147483647},
        {1.5, {}},
        {backend::Json(), {}},
        {backend::Json::object(), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FireBaseSettings::GrantPrayers(c.value), c.prayers) << c.value.dump();
    }
}

} // namespace

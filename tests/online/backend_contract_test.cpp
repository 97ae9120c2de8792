/*
 * Holds the rules that a backend must keep, run in full against both an embedded and a remote one.
 * A harness supplies the backend, its clock, the operator's store and new clients; two signed-in
 * players then read, write, listen and move files through their clients. Calls answer through
 * callbacks, which the helpers turn into plain results to wait for. User ids are separate from
 * accounts: the first record an account writes under a user id binds the two, and many tests build
 * on that.
 */
#include "backend/api/json.h"
#include "backend/records/push_key.h"
#include "engine/main_thread_dispatcher.h"
#include "online/client/backend_client.h"
#include "online/client/database_reference.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/backend/completion.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

using backend::Code;
using backend::Json;
using backend::Node;
using backend::Result;
using backend::Status;
using support::Completion;

constexpr const char* Room = "Chat/English_Global";
constexpr std::int64_t LocalBit = std::int64_t{1} << 62; // doubled below: bit 63 is the sign

// A local-kind date-time: bit 63 set, so the number is negative and far beyond 2^53.
std::int64_t LocalTime(std::int64_t ticks) {
    // Works on unsigned numbers so that the top bit can be set without signed overflow. The result
    // equals ticks - 2^63.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) |
                                     (static_cast<std::uint64_t>(LocalBit) << 1));
}
// The UTC kind sets bit 62 and leaves the sign alone, so these times stay positive.
std::int64_t UtcTime(std::int64_t ticks) {
    return ticks | LocalBit;
}

using HarnessFactory = std::unique_ptr<support::BackendHarness> (*)();

// One installation: its client, signed in, and the user id of its saved game.
struct Player {
    std::unique_ptr<online::BackendClient> client;
    backend::Credentials account;
    std::string userId;
};

// The parameter is a function that makes a harness, so every test starts with a backend of its own
// and two new accounts.
class BackendContract : public testing::TestWithParam<HarnessFactory> {
protected:
    void SetUp() override {
        harness_ = GetParam()();
        a_ = NewPlayer("user-a");
        b_ = NewPlayer("user-b");
    }
    // The clients go first, while the harness still stands. Clearing the dispatcher after that
    // drops callbacks still queued, which would otherwise run in a later test.
    void TearDown() override {
        a_.client.reset();
        b_.client.reset();
        engine::MainThreadDispatcher::Instance().Clear();
    }

    // Empty credentials ask for a new account. The user id is merely noted here; the backend
    // learns of it with the player's first record.
    Player NewPlayer(std::string userId) {
        Player player{harness_->NewClient(), {}, std::move(userId)};
        const auto account = SignIn(*player.client, {});
        // An ASSERT cannot be used in a function that returns a value, so a failed sign-in is
        // recorded and the player goes on with empty credentials.
        EXPECT_TRUE(account.Ok()) << account.GetStatus().Describe();
        player.account = account.Ok() ? account.Value() : backend::Credentials{};
        return player;
    }
    // Completion turns the callback into a result to wait for. The helpers below follow the same
    // pattern.
    Result<backend::Credentials> SignIn(online::BackendClient& client, backend::Credentials stored) {
        Completion<Result<backend::Credentials>> done;
        client.SignIn(harness_->Key(), std::move(stored), done.Callback());
        return done.Wait();
    }
    static Result<Node> Read(Player& player, const std::string& path) {
        Completion<Result<Node>> done;
        player.client->Read(path, done.Callback());
        return done.Wait();
    }
    static Status Write(Player& player, const std::string& path, const Json& value) {
        Completion<Status> done;
        player.client->Write(path, value.dump(), done.Callback());
        return done.Wait();
    }
    static Status Delete(Player& player, const std::string& path) {
        Completion<Status> done;
        player.client->Delete(path, done.Callback());
        return done.Wait();
    }
    static Result<Node> Take(Player& player, const std::string& path) {
        Completion<Result<Node>> done;
        player.client->Take(path, done.Callback());
        return done.Wait();
    }

    // A chat post that the backend accepts, stamped with the harness's clock so that it stays
    // valid after AdvanceSeconds. Tests spoil one field at a time to see it refused.
    Json Post(const Player& player, const std::string& text) const {
        return Json{{"userId", player.userId},
                    {"name", "Derez"},
                    {"attacks", 12},
                    {"maxAttacks", 15},
                    {"monsterAssetsName", "Goblin"},
                    {"monsterLevel", 3},
                    {"message", text},
                    {"postTime", LocalTime(harness_->NowTicks())},
                    {"version", 2000}};
    }
    // A ranking entry that the backend accepts. Its time is of the UTC kind, unlike a chat post's.
    Json Entry(const Player& player, int attacks) const {
        return Json{{"userId", player.userId},
                    {"name", "Derez"},
                    {"castleLeve", 4},
                    {"attacks", attacks},
                    {"maxAttacks", attacks + 2},
                    {"monsterAssetsName", "Goblin"},
                    {"monsterLevel", 3},
                    {"winList", Json::array({"user-x"})},
                    {"postTime", UtcTime(harness_->NowTicks())},
                    {"decks", Json::array({Json{{"assetsName", "Goblin"}, {"level", 3}}})},
                    {"version", 2000}};
    }
    std::string RankingPath(const Player& player) const { return "Ranking/Global/" + player.userId; }

    static std::string WriteTempFile(const std::filesystem::path& folder, std::size_t size) {
        // The fixed seed gives the same bytes on every run. They take all values, zeros and line
        // ends among them, which is why the files are opened in binary mode.
        std::mt19937 random(7);
        std::string bytes(size, '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        std::ofstream(folder / "upload.zip", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(size));
        return bytes;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Registers a backup code for the player, as an upload does before sending its archive.
    Status Register(Player& player, const std::string& code) {
        // The record goes under a new push key and carries the code in its token field, so two
        // registrations of one code have different paths and the backend must compare the tokens.
        return Write(
            player, "Backup/" + player.client->NewPushKey(),
            Json{{"userId", player.userId}, {"token", code}, {"createdAt", UtcTime(harness_->NowTicks())}});
    }

    // Declared first so that it outlives the players' clients.
    std::unique_ptr<support::BackendHarness> harness_;
    Player a_;
    Player b_;
};

TEST_P(BackendContract, AMissingNodeReadsAsMissingNotAsAFailure) {
    for (const std::string path : {"NgID", "AddPrayer/user-a", "Ranking/Global/user-a", "Chat/English_Global",
                                   "Ranking/Global", "Backup"}) {
        // Nothing has been written yet. A caller must look at exists to learn that a node is
        // missing, because the call itself succeeds.
        const auto node = Read(a_, path);
        ASSERT_TRUE(node.Ok()) << path << ": " << node.GetStatus().Describe();
        EXPECT_FALSE(node.Value().exists) << path;
    }
}

TEST_P(BackendContract, AWrittenEntryReadsBackWholeAndIntegersStayExact) {
    ASSERT_TRUE(Write(a_, RankingPath(a_), Entry(a_, 30)).Ok());
    const Json post = Post(a_, "hello");
    const std::string key = a_.client->NewPushKey();
    ASSERT_TRUE(Write(a_, std::string(Room) + "/" + key, post).Ok());

    const auto board = Read(b_, "Ranking/Global");
    ASSERT_TRUE(board.Ok());
    // Builds the entry a second time to compare, which works because the harness's clock stands
    // still between calls to AdvanceSeconds.
    EXPECT_EQ(board.Value().value, Json({{"user-a", Entry(a_, 30)}}));
    const auto room = Read(b_, Room);
    ASSERT_TRUE(room.Ok());
    const Json& read = room.Value().value.at(key);
    EXPECT_EQ(read, post);
    const std::int64_t postTime = read.at("postTime").get<std::int64_t>();
    // A double holds whole numbers exactly only up to 2^53, so a value that had passed through one
    // could come back rounded.
    EXPECT_LT(postTime, -(std::int64_t{1} << 53)) << "a local-kind time is negative and beyond 2^53";
    EXPECT_EQ(postTime, post.at("postTime").get<std::int64_t>());
}

TEST_P(BackendContract, PushKeysMadeInOneMillisecondSortInTheOrderTheyWereMade) {
    std::vector<std::string> keys;
    // So many keys in a tight loop means that many share a millisecond, where the time alone
    // cannot order them.
    for (int i = 0; i < 2000; ++i) {
        keys.push_back(a_.client->NewPushKey());
    }
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end()) << "every key differs";
    for (const std::string& key : keys) {
        ASSERT_EQ(key.size(), backend::PushKey::Length);
    }

    // Written in reverse order, the room still reads back in key order.
    std::vector<Player> posters;
    // One poster for each message, since posts from a single player are paced and the second would
    // come too soon.
    for (int i = 0; i < 3; ++i) {
        posters.push_back(NewPlayer("poster-" + std::to_string(i)));
    }
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(Write(posters[i], std::string(Room) + "/" + keys[static_cast<std::size_t>(i)],
                          Post(posters[i], std::to_string(i)))
                        .Ok());
    }
    const auto room = Read(a_, Room);
    ASSERT_TRUE(room.Ok());
    std::vector<std::string> order;
    for (const auto& [key, value] : room.Value().value.items()) {
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{keys[0], keys[1], keys[2]}));
}

TEST_P(BackendContract, ChildAddedReplaysTheRoomThenStreamsNewPostsOnTheMainThreadUntilDetached) {
    const auto mainThread = std::this_thread::get_id();
    ASSERT_TRUE(Write(a_, std::string(Room) + "/" + a_.client->NewPushKey(), Post(a_, "first")).Ok());

    std::vector<std::string> messages;
    bool offMainThread = false;
    // The handle has to be kept, as detaching through it is what ends the stream.
    online::ChildListener listener =
        b_.client->Reference(Room).ChildAdded([&](const online::ChildEvent& event) {
            offMainThread |= std::this_thread::get_id() != mainThread;
            // Inside the lambda a failed ASSERT leaves just this callback; the test then fails at
            // the wait below.
            ASSERT_FALSE(event.error) << event.error->Describe();
            messages.push_back(event.value.at("message").get<std::string>());
        });
    ASSERT_TRUE(support::PumpUntil([&] { return messages.size() == 1; })) << "the replay";

    // A third player posts, because the first has just posted and would be held back by the
    // pacing.
    Player c = NewPlayer("user-c");
    ASSERT_TRUE(Write(c, std::string(Room) + "/" + c.client->NewPushKey(), Post(c, "second")).Ok());
    ASSERT_TRUE(support::PumpUntil([&] { return messages.size() == 2; })) << "the stream";

    listener.Detach();
    // Lets the pacing interval of the first player pass, so the third post is accepted and silence
    // can only come from the detach.
    harness_->AdvanceSeconds(15);
    ASSERT_TRUE(Write(a_, std::string(Room) + "/" + a_.client->NewPushKey(), Post(a_, "third")).Ok());
    // The condition is never met, so this pumps for the full 300 milliseconds and gives a stray
    // event time to arrive.
    support::PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(messages, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(offMainThread);
}

TEST_P(BackendContract, AListenerOnANodeThatIsNoRoomGetsAnErrorReport) {
    std::optional<Status> error;
    online::ChildListener listener =
        b_.client->Reference("Ranking/Global").ChildAdded([&](const online::ChildEvent& event) {
            // Listening to something other than a chat room is reported through the event's error,
            // not by a failure of the ChildAdded call.
            error = event.error;
        });
    ASSERT_TRUE(support::PumpUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error->code, Code::Refused);
}

TEST_P(BackendContract, APlayerDeletesItsOwnRecordsAndAMissingNodeDeletesFine) {
    ASSERT_TRUE(Write(a_, RankingPath(a_), Entry(a_, 30)).Ok());
    const std::string post = std::string(Room) + "/" + a_.client->NewPushKey();
    ASSERT_TRUE(Write(a_, post, Post(a_, "bye")).Ok());

    // The other player may read these records but not delete them, and a refusal leaves them as
    // they were.
    EXPECT_EQ(Delete(b_, RankingPath(a_)).code, Code::Refused);
    EXPECT_EQ(Delete(b_, post).code, Code::Refused);
    EXPECT_TRUE(Read(b_, RankingPath(a_)).Value().exists) << "a refused delete keeps the entry";

    EXPECT_TRUE(Delete(a_, RankingPath(a_)).Ok());
    EXPECT_TRUE(Delete(a_, post).Ok());
    EXPECT_FALSE(Read(b_, RankingPath(a_)).Value().exists);
    EXPECT_FALSE(Read(b_, post).Value().exists);
    // Deleting twice gives the same answer, so a caller may repeat a delete whose reply was lost.
    EXPECT_TRUE(Delete(a_, RankingPath(a_)).Ok()) << "deleting what is gone succeeds";
    EXPECT_EQ(Delete(a_, "NgID").code, Code::Refused) << "the ban list is the operator's";
}

TEST_P(BackendContract, AWriteUnderAnotherPlayersUserIdIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Write(a_, RankingPath(a_), Entry(a_, 30)).Ok());
    Json forged = Entry(a_, 80);
    EXPECT_EQ(Write(b_, RankingPath(a_), forged).code, Code::Refused);
    // The push key is new, so the refusal comes from the user id inside the post, which is bound
    // to the other account.
    EXPECT_EQ(Write(b_, std::string(Room) + "/" + b_.client->NewPushKey(), Post(a_, "I am A")).code,
              Code::Refused);
    // Here the path is the writer's own and the entry names someone else. That mismatch makes the
    // value invalid, whoever sends it.
    EXPECT_EQ(Write(b_, RankingPath(b_), Entry(a_, 80)).code, Code::Invalid)
        << "the entry's user id is its key";
    // Bans and grants belong to the operator, so a player may not write them, not even under its
    // own user id.
    EXPECT_EQ(Write(a_, "NgID/user-b", Json(true)).code, Code::Refused);
    EXPECT_EQ(Write(a_, "AddPrayer/user-a", Json(1000)).code, Code::Refused);
    EXPECT_EQ(Write(a_, "Secrets/x", Json(1)).code, Code::Invalid) << "an unknown path";
    EXPECT_EQ(Read(b_, RankingPath(a_)).Value().value.at("attacks"), 30);
}

TEST_P(BackendContract, ABadSecretSignsNothingInAndAnUnknownAccountIsMadeAnew) {
    const auto refused = SignIn(*b_.client, {a_.account.accountId, "not-the-secret"});
    EXPECT_EQ(refused.GetStatus().code, Code::Unauthenticated);

    // Built by hand and not with NewPlayer, so that its client has not signed in yet.
    Player fresh{harness_->NewClient(), {}, "user-f"};
    EXPECT_EQ(Read(fresh, "NgID").GetStatus().code, Code::Unauthenticated) << "no call before the sign-in";
    EXPECT_EQ(SignIn(*fresh.client, {a_.account.accountId, "not-the-secret"}).GetStatus().code,
              Code::Unauthenticated);
    // The failed sign-in must leave the client as it was, still without an account.
    EXPECT_EQ(Read(fresh, "NgID").GetStatus().code, Code::Unauthenticated);

    const auto again = SignIn(*fresh.client, a_.account);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Value(), a_.account) << "a kept account signs in as itself";
    // An unknown account id is no error: the backend makes a new account and returns its
    // credentials, which the caller has to keep in place of the old ones.
    const auto made = SignIn(*fresh.client, {"no-such-account", "whatever"});
    ASSERT_TRUE(made.Ok());
    EXPECT_NE(made.Value().accountId, a_.account.accountId);

    backend::AppKey wrongKey{harness_->Key().email, "wrong"};
    // With empty credentials the client asks for a new account, and for that the app's key is
    // checked.
    Completion<Result<backend::Credentials>> done;
    const auto stranger = harness_->NewClient();
    stranger->SignIn(wrongKey, {}, done.Callback());
    EXPECT_EQ(done.Wait().GetStatus().code, Code::Unauthenticated) << "a new account needs the app's key";
}

TEST_P(BackendContract, AGrantIsTakenOnceByItsOwner) {
    ASSERT_TRUE(Write(a_, RankingPath(a_), Entry(a_, 30)).Ok()); // binds user-a to A
    // Goes straight to the operator's store, since no client may write a grant.
    harness_->OperatorStore().AddGrant("user-a", 25);
    EXPECT_EQ(Take(b_, "AddPrayer/user-a").GetStatus().code, Code::Refused);
    EXPECT_EQ(Read(b_, "AddPrayer/user-a").GetStatus().code, Code::Refused);
    // Take reads the node and removes it in one call, so a grant of 25 cannot be collected twice.
    const auto taken = Take(a_, "AddPrayer/user-a");
    ASSERT_TRUE(taken.Ok());
    EXPECT_EQ(taken.Value().value, 25);
    EXPECT_FALSE(Take(a_, "AddPrayer/user-a").Value().exists) << "a second take finds nothing";
}

TEST_P(BackendContract, ChatPostsArePacedAndTheirTimeMustBeNearTheBackendsClock) {
    const auto path = [&] { return std::string(Room) + "/" + a_.client->NewPushKey(); };
    ASSERT_TRUE(Write(a_, path(), Post(a_, "one")).Ok());
    harness_->AdvanceSeconds(5);
    EXPECT_EQ(Write(a_, path(), Post(a_, "two")).code, Code::TooSoon);
    // Now 15 seconds after the first post. The refused attempt at 5 seconds did not start the
    // interval again.
    harness_->AdvanceSeconds(10);
    EXPECT_TRUE(Write(a_, path(), Post(a_, "two")).Ok());

    // Moves past the pacing so that the refusals below come from the content of the posts.
    harness_->AdvanceSeconds(15);
    Json stale = Post(a_, "late");
    // Six minutes in the past, at 10,000,000 ticks to the second: 3,600,000,000 ticks.
    stale["postTime"] = LocalTime(harness_->NowTicks() - std::int64_t{6} * 60 * 10'000'000);
    EXPECT_EQ(Write(a_, path(), stale).code, Code::Invalid);
    // One character over the limit; the last post of this test, with 150, is accepted.
    Json longText = Post(a_, std::string(151, 'x'));
    EXPECT_EQ(Write(a_, path(), longText).code, Code::Invalid);
    Json foreignKey = Post(a_, "x");
    // A field that posts do not have makes the whole post invalid; it is not quietly dropped.
    foreignKey["admin"] = true;
    EXPECT_EQ(Write(a_, path(), foreignKey).code, Code::Invalid);
    // Succeeds without another wait, so the three invalid posts did not count towards the pacing.
    EXPECT_TRUE(Write(a_, path(), Post(a_, std::string(150, 'x'))).Ok());
}

TEST_P(BackendContract, AOneMegabyteArchiveRoundTripsAndItsRestoreClaimsTheUserId) {
    const auto folder = support::MakeTempFolder("castle-cards-files-");
    const std::string bytes = WriteTempFile(folder, 1024 * 1024);
    // The code has to be registered before the upload, because the backend checks the archive's
    // name against the registry.
    ASSERT_TRUE(Register(a_, "Ab3dE9").Ok());
    Completion<Status> put;
    a_.client->PutFile("Backup/Ab3dE9.zip", folder / "upload.zip", put.Callback());
    ASSERT_TRUE(put.Wait().Ok());

    Completion<Status> got;
    // The other player can fetch the archive by knowing the code, without owning the registration.
    b_.client->GetFile("Backup/Ab3dE9.zip", folder / "restored.zip", got.Callback());
    ASSERT_TRUE(got.Wait().Ok());
    EXPECT_EQ(ReadFile(folder / "restored.zip"), bytes);
    EXPECT_TRUE(Read(a_, "Backup").Value().exists) << "the registry shows its own records";
    EXPECT_FALSE(Read(b_, "Backup").Value().exists) << "and no one else's";

    // The restore deletes the archive: the code works once, and the user id is B's from now on.
    Completion<Status> claimed;
    b_.client->DeleteFile("Backup/Ab3dE9.zip", claimed.Callback());
    ASSERT_TRUE(claimed.Wait().Ok());
    Completion<Status> again;
    b_.client->GetFile("Backup/Ab3dE9.zip", folder / "again.zip", again.Callback());
    EXPECT_EQ(again.Wait().code, Code::NotFound);
    // A failed download must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "again.zip"));
    EXPECT_FALSE(Read(a_, "Backup").Value().exists);
    // Pairs the second player's client and account with the first one's user id, as after a
    // restore. b_ is left without a client from here on.
    Player restored{std::move(b_.client), b_.account, "user-a"};
    EXPECT_TRUE(Write(restored, RankingPath(restored), Entry(restored, 40)).Ok());
    // The user id has changed hands, so its former owner is now refused on the entry it could
    // write before.
    EXPECT_EQ(Write(a_, RankingPath(a_), Entry(a_, 41)).code, Code::Refused);
    std::filesystem::remove_all(folder);
}

TEST_P(BackendContract, AnArchiveNeedsItsOwnersCodeAndStaysUnderTheCap) {
    const auto folder = support::MakeTempFolder("castle-cards-files-");
    WriteTempFile(folder, 1000);
    Completion<Status> unregistered;
    a_.client->PutFile("Backup/Zz9999.zip", folder / "upload.zip", unregistered.Callback());
    // Refused because nobody has registered this code; the upload is not what registers it.
    EXPECT_EQ(unregistered.Wait().code, Code::Refused);
    ASSERT_TRUE(Register(a_, "Zz9999").Ok());
    EXPECT_EQ(Register(b_, "Zz9999").code, Code::Conflict) << "a code is registered once";
    Completion<Status> foreign;
    b_.client->PutFile("Backup/Zz9999.zip", folder / "upload.zip", foreign.Callback());
    EXPECT_EQ(foreign.Wait().code, Code::Refused);
    Completion<Status> badPath;
    // A path that climbs out of its folder is invalid as such, before ownership matters.
    a_.client->PutFile("Backup/../../etc.zip", folder / "upload.zip", badPath.Callback());
    EXPECT_EQ(badPath.Wait().code, Code::Invalid);
    std::filesystem::remove_all(folder);
}

TEST_P(BackendContract, ABackendThatGoesAwayMidUploadFailsClearlyAndKeepsNothing) {
    const auto folder = support::MakeTempFolder("castle-cards-files-");
    const std::string bytes = WriteTempFile(folder, 1024 * 1024);
    ASSERT_TRUE(Register(a_, "Cut123").Ok());
    // Has to be set before the upload starts, as it applies to the next one.
    harness_->CutNextUpload();
    Completion<Status> put;
    a_.client->PutFile("Backup/Cut123.zip", folder / "upload.zip", put.Callback());
    const Status failed = put.Wait();
    EXPECT_EQ(failed.code, Code::Unavailable) << failed.Describe();
    // Brings the backend back; the calls below need it to answer again.
    harness_->Restore();

    Completion<Status> got;
    b_.client->GetFile("Backup/Cut123.zip", folder / "restored.zip", got.Callback());
    EXPECT_EQ(got.Wait().code, Code::NotFound) << "nothing of the cut upload was kept";
    Completion<Status> retried;
    // The registration outlives the cut upload, so the same code can be used for the retry.
    a_.client->PutFile("Backup/Cut123.zip", folder / "upload.zip", retried.Callback());
    EXPECT_TRUE(retried.Wait().Ok());
    std::filesystem::remove_all(folder);
}

// Each suite below has a single parameter, so one fixed name is unique within it, and the suite's
// prefix tells the two backends apart.
std::string Named(const testing::TestParamInfo<HarnessFactory>&) {
    return "Backend";
}
// A rule added above is checked against both backends with no further work; a new backend needs
// just a harness factory and a line like these.
INSTANTIATE_TEST_SUITE_P(Embedded, BackendContract, testing::Values(&support::MakeEmbeddedHarness), Named);
INSTANTIATE_TEST_SUITE_P(Server, BackendContract, testing::Values(&support::MakeRemoteHarness), Named);

} // namespace

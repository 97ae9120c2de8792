/*
 * Runs server instances and clients in one process against a test database, and checks posts,
 * addresses, certificates and commands. Settings() describes a server, SignedIn() gives a client
 * that has already signed in, and single answers come back through Completion objects that the
 * test waits on. Streamed events are awaited with PumpUntil(), which goes on until a condition
 * holds. The command tests start no server: they call the parser, or run operator commands on a
 * store, directly.
 */
#include "engine/main_thread_dispatcher.h"
#include "online/client/backend_client.h"
#include "online/client/database_reference.h"
#include "online/client/remote_api.h"
#include "server/instance/command_line.h"
#include "server/instance/server_instance.h"
#include "server/operator/operator_commands.h"
#include "tests/support/backend/completion.h"
#include "tests/support/backend/test_database.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using backend::Code;
using backend::Json;
using support::Completion;

const backend::AppKey Key{"guest@castle.test", "test-app-key"};

// Port 0 lets the system pick a free port, so two instances can run side by side; the chosen one
// is read back with Port().
server::ServerSettings Settings(const support::TestDatabase& database) {
    server::ServerSettings settings;
    settings.database = database.Conninfo();
    settings.http.port = 0;
    settings.appKey = Key;
    return settings;
}

std::unique_ptr<online::BackendClient> SignedIn(const std::string& address,
                                                std::optional<std::filesystem::path> caFile = {}) {
    auto api = online::RemoteApi::Open(address, std::move(caFile));
    auto client = std::make_unique<online::BackendClient>(std::move(api.Value()));
    Completion<backend::Result<backend::Credentials>> done;
    client->SignIn(Key, {}, done.Callback());
    EXPECT_TRUE(done.Wait().Ok());
    return client;
}

std::string Http(std::uint16_t port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

Json Post(const std::string& userId, const std::string& text) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A tick is a tenth of a microsecond, so one second adds 10,000,000, and the constant is the
    // tick count at the system clock's epoch. The sum is near 6.4 x 10^17, well below 2^62 (about
    // 4.6 x 10^18), so setting bit 62 leaves the ticks themselves unchanged.
    const std::int64_t ticks =
        621'355'968'000'000'000 + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
    return Json{{"userId", userId}, {"message", text}, {"postTime", ticks | (std::int64_t{1} << 62)}};
}

TEST(TwoServers, APostToOneReachesTheListenersOfTheOtherThroughTheDatabase) {
    support::TestDatabase database;
    server::ServerInstance first(Settings(database));
    server::ServerInstance second(Settings(database));
    const auto poster = SignedIn(Http(first.Port()));
    const auto listener = SignedIn(Http(second.Port()));

    // Declared before watch, so it outlives the listener whose callback writes to it.
    std::vector<std::string> heard;
    online::ChildListener watch =
        listener->Reference("Chat/Spanish_Global").ChildAdded([&](const online::ChildEvent& event) {
            if (!event.error) {
                heard.push_back(event.value.at("message").get<std::string>());
            }
        });
    // Waiting for the stream makes sure the listener is attached at the second server before the
    // first one receives the post.
    ASSERT_TRUE(support::PumpUntil([&] { return second.Http().OpenStreams() == 1; }));
    Completion<backend::Status> written;
    poster->Reference("Chat/Spanish_Global")
        .Push()
        .SetRawJsonValue(Post("user-p", "hola").dump(), written.Callback());
    ASSERT_TRUE(written.Wait().Ok());
    ASSERT_TRUE(support::PumpUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], "hola");

    // An instance that lost its database connection ends its streams; the client resumes after the
    // last post it had, so nothing comes twice.
    second.Http().EndStreams();
    ASSERT_TRUE(support::PumpUntil([&] { return second.Http().OpenStreams() == 0; }));
    watch.Detach();
    // Callbacks still queued may refer to locals of this test, so they are dropped before those
    // locals go out of scope.
    engine::MainThreadDispatcher::Instance().Clear();
}

TEST(ServerAddress, PlainHttpIsRefusedAwayFromLoopbackAtBothEnds) {
    EXPECT_FALSE(online::RemoteApi::Open("http://cards.example.org").Ok());
    EXPECT_FALSE(online::RemoteApi::Open("http://10.0.0.5:8080").Ok());
    EXPECT_FALSE(online::RemoteApi::Open("ftp://127.0.0.1").Ok());
    EXPECT_TRUE(online::RemoteApi::Open("https://cards.example.org").Ok());
    EXPECT_TRUE(online::RemoteApi::Open("http://127.0.0.2:8080/").Ok());
    EXPECT_TRUE(online::RemoteApi::Open("http://[::1]:8080").Ok());
    EXPECT_TRUE(online::RemoteApi::Open("http://localhost:8080").Ok());

    support::TestDatabase database;
    server::ServerSettings settings = Settings(database);
    settings.http.address = "0.0.0.0";
    EXPECT_THROW(server::ServerInstance{settings}, std::runtime_error);
}

TEST(ServerTls, ServesHttpsWithTheCertificateAndKeyItIsGiven) {
    const auto folder = support::MakeTempFolder("castle-cards-tls-");
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                                "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
                                (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() +
                                "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    support::TestDatabase database;
    server::ServerSettings settings = Settings(database);
    settings.http.address = "127.0.0.1";
    settings.http.certificate = folder / "cert.pem";
    settings.http.privateKey = folder / "key.pem";
    server::ServerInstance instance(settings);
    ASSERT_TRUE(instance.Http().Secure());

    const auto client = SignedIn("https://127.0.0.1:" + std::to_string(instance.Port()), folder / "cert.pem");
    Completion<backend::Result<backend::Node>> read;
    client->Read("NgID", read.Callback());
    EXPECT_TRUE(read.Wait().Ok());

    // A client that does not trust the certificate never signs in.
    auto api = online::RemoteApi::Open("https://127.0.0.1:" + std::to_string(instance.Port()));
    online::BackendClient stranger(std::move(api.Value()));
    Completion<backend::Result<backend::Credentials>> refused;
    stranger.SignIn(Key, {}, refused.Callback());
    // The connection fails before the app key is judged, so the answer is Unavailable rather than
    // a refusal of the key.
    EXPECT_EQ(refused.Wait().GetStatus().code, Code::Unavailable);
    std::filesystem::remove_all(folder);
}

TEST(OperatorCommands, BanUnbanGrantAndStatsWorkOnTheDatabase) {
    support::TestDatabase database;
    backend::PostgresStore store(database.Conninfo());
    // Each call replaces out with the normal output followed by the errors, so it shows the last
    // command alone.
    const auto run = [&](std::vector<std::string> words, std::string& out) {
        std::ostringstream output;
        std::ostringstream errors;
        const int status = server::RunOperatorCommand(store, words, output, errors);
        out = output.str() + errors.str();
        return status;
    };
    std::string out;
    // Status 0 means done, 1 that there was nothing to change (already banned, or no ban to lift)
    // and 2 that the words were malformed. Grants add up: 25 and then -5 leave 20, counted as one
    // pending grant.
    EXPECT_EQ(run({"ban", "user-1"}, out), 0);
    EXPECT_EQ(out, "user-1 is banned\n");
    EXPECT_EQ(run({"ban", "user-1"}, out), 1);
    EXPECT_EQ(run({"grant", "user-1", "25"}, out), 0);
    EXPECT_EQ(run({"grant", "user-1", "-5"}, out), 0);
    EXPECT_EQ(out, "user-1 has 20 prayers to collect\n");
    EXPECT_EQ(run({"stats"}, out), 0);
    EXPECT_NE(out.find("bans 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("pending grants 1\n"), std::string::npos) << out;
    EXPECT_EQ(run({"unban", "user-1"}, out), 0);
    EXPECT_EQ(run({"unban", "user-1"}, out), 1);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"grant", "user-1", "lots"}, {"grant", "user-1"}, {"ban", "a b"}, {"ban"}, {"stats", "x"}}) {
        EXPECT_EQ(run(bad, out), 2) << bad[0];
    }
    // No ban may be left: user-1 was unbanned, and the malformed "a b" must not have reached the
    // store.
    EXPECT_EQ(store.Bans(), std::vector<std::string>{});
}

// The parser returns either a Command, itself a choice between a serve and an operator command, or
// a string when it refuses the words. Operator words are passed on as they came, with the command
// name first.
TEST(ServerCommandLine, ReadsServeAndOperatorCommands) {
    const auto serve = server::ParseCommandLine({"serve", "--port", "9000", "--database", "dbname=cards"});
    ASSERT_TRUE(std::holds_alternative<server::Command>(serve));
    const auto& settings = std::get<server::ServeCommand>(std::get<server::Command>(serve)).settings;
    EXPECT_EQ(settings.http.port, 9000);
    EXPECT_EQ(settings.database, "dbname=cards");
    const auto folder = support::MakeTempFolder("castle-cards-settings-");
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the parser reads it.
    std::ofstream(folder / "settings.json")
        << R"({"guestAccountEmail": "a@b.c", "guestAccountPassword": "pw"})";
    const auto keyed = server::ParseCommandLine({"serve", "--settings", (folder / "settings.json").string()});
    const auto& key = std::get<server::ServeCommand>(std::get<server::Command>(keyed)).settings.appKey;
    EXPECT_EQ(key.email, "a@b.c");
    EXPECT_EQ(key.password, "pw");
    std::filesystem::remove_all(folder);
    const auto ban = server::ParseCommandLine({"ban", "user-1"});
    EXPECT_EQ(std::get<server::OperatorCommand>(std::get<server::Command>(ban)).words,
              (std::vector<std::string>{"ban", "user-1"}));
    // Refused are an empty line, a port that is no number, a port left out, an unknown command and
    // a settings file that does not exist.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{},
                                               {"serve", "--port", "high"},
                                               {"serve", "--port"},
                                               {"dance"},
                                               {"serve", "--settings", "/no/such"}}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(server::ParseCommandLine(bad)));
    }
}

} // namespace

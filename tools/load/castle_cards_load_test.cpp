// castle-cards-load-test: two castle-cards-server instances on one database on loopback, 1000
// event-stream listeners spread over both, 200 chat posts a second for 30 s through both; prints
// whether every listener got every post, the delivery latency, a ranking read of 100 entries, a
// 1 MB backup round trip and the servers' memory per listener. Bounded in count and in time.
//   castle-cards-load-test --server PATH --database CONNINFO [--listeners N] [--rate N] [--seconds S]

#include "backend/api/json.h"
#include "backend/wire/http_protocol.h"
#include "platform/http_client.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using backend::Json;

// Both the listeners' stream requests and the posts are built from this path; they have to agree
// for a post to be heard.
constexpr const char* Room = "Chat/English_Global";
constexpr auto GuardTime = std::chrono::seconds(240);
// Written into the servers' settings file and sent again when accounts are made, so both sides
// hold the same key.
const backend::AppKey Key{"load@castle.test", "load-test-key"};

// Steady time, sent as the text of a post and subtracted on arrival. That works because senders
// and listeners are threads of one process reading one clock.
std::int64_t Nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

std::int64_t UtcTicks() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long and counted from the start of year 1; the constant is their number at
    // the Unix epoch. A microsecond is 10 ticks, so one second past the epoch adds 10,000,000.
    return 621'355'968'000'000'000 + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

std::uint16_t FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind pick a free one; getsockname reads
    // it back. The probe socket is closed before returning, so the port is not held for the
    // caller.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// One server instance run as a child process, stopped when this goes.
class ServerProcess {
public:
    ServerProcess(const std::string& program, const std::string& database, const std::string& settings)
        : port_(FreePort()) {
        // port_ is set before the fork, so parent and child agree on it.
        pid_ = ::fork();
        if (pid_ == 0) {
            // Named so that its characters are still there when execl reads them. execl returns
            // only on failure, and _exit then ends the child without running the exit handlers it
            // copied from the parent.
            const std::string port = std::to_string(port_);
            ::execl(program.c_str(), program.c_str(), "serve", "--port", port.c_str(), "--database",
                    database.c_str(), "--settings", settings.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Up to 200 tries with 50 ms between them, so about 10 s when connections are refused at
        // once, and longer when a try uses its own 1 s timeout. The constructor returns either
        // way; the caller has to ask Answers() again.
        for (int i = 0; i < 200 && !Answers(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // waitpid blocks until the server has ended, so no zombie process is left behind.
    ~ServerProcess() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::uint16_t Port() const { return port_; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Resident memory in kB.
    long ResidentKilobytes() const {
        // Reads Linux's /proc. The label is 6 characters long, and stol skips the blanks after it
        // and stops at the unit: "VmRSS:   5120 kB" gives 5120. A missing file or line gives 0.
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("VmRSS:")) {
                return std::stol(line.substr(6));
            }
        }
        return 0;
    }
    // Sends neither account nor body and does not look at the status: what counts is that an
    // answer came.
    bool Answers() const {
        platform::HttpRequest request;
        request.method = "POST";
        request.url = Address() + std::string(backend::wire::SessionTarget);
        request.timeoutSeconds = 1;
        return platform::HttpSend(request).Answered();
    }

private:
    std::uint16_t port_;
    pid_t pid_ = -1;
};

// A null account sends no Authorization header, as when an account is still to be made. The call
// blocks until it has its response, so parallel load comes from calling it on several threads.
platform::HttpResponse Call(const std::string& address, const std::string& method, const std::string& target,
                            const std::string& body, const backend::Credentials* account) {
    platform::HttpRequest request;
    request.method = method;
    request.url = address + target;
    request.body = body;
    if (account != nullptr) {
        request.headers.push_back("Authorization: " + backend::wire::Authorization(*account));
    }
    return platform::HttpSend(request);
}

// An answer that holds no account gives empty credentials, with no other sign to the caller.
backend::Credentials NewAccount(const std::string& address) {
    const auto response = Call(address, "POST", std::string(backend::wire::AccountsTarget),
                               backend::wire::AppKeyBody(Key), nullptr);
    return backend::wire::AccountOfBody(response.body).value_or(backend::Credentials{});
}

// Takes the values by copy because nth_element reorders them. There is no interpolation: with 5
// values, 0.99 * 4 = 3.96 is cut to index 3, the fourth smallest, and 1.0 gives the largest. The
// early return for an empty list also keeps size() - 1 from wrapping.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// One event-stream listener on a shared network thread: counts the posts it hears and their delays.
class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(net::io_context& network, std::uint16_t port, const backend::Credentials& account)
        : socket_(network), port_(port), account_(account) {}

    // Each handler holds a shared pointer to the listener, which keeps it alive while an operation
    // is pending. The listener must therefore already be owned by a shared_ptr when this is
    // called. A failed connect or write queues nothing further, and open_ stays false.
    void Start() {
        socket_.async_connect(tcp::endpoint(net::ip::address_v4::loopback(), port_),
                              [self = shared_from_this()](boost::system::error_code error) {
                                  if (!error) {
                                      self->Ask();
                                  }
                              });
    }
    std::size_t Heard() const { return heard_; }
    bool Open() const { return open_; }
    // Read once the network threads have stopped.
    const std::vector<double>& Delays() const { return delays_; }

private:
    void Ask() {
        // Kept in a member because async_write does not copy the text; a local string would be
        // gone before the write ends.
        request_ = "GET " + std::string(backend::wire::ListenPrefix) + Room +
                   " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                   "Accept: text/event-stream\r\nAuthorization: " + backend::wire::Authorization(account_) +
                   "\r\n\r\n";
        net::async_write(socket_, net::buffer(request_),
                         [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                             if (!error) {
                                 self->Read();
                             }
                         });
    }
    void Read() {
        socket_.async_read_some(net::buffer(buffer_), [self = shared_from_this()](
                                                          boost::system::error_code error, std::size_t size) {
            // The server closing the stream arrives here as an error too, which ends the chain of
            // reads.
            if (error) {
                self->open_ = false;
                return;
            }
            std::string_view piece(self->buffer_.data(), size);
            if (!self->open_) {
                // The head of the answer ends at the first blank line.
                self->head_.append(piece);
                // Searches the gathered head, not just the new piece, so a blank line split over
                // two reads is still found.
                const std::size_t end = self->head_.find("\r\n\r\n");
                if (end == std::string::npos) {
                    self->Read();
                    return;
                }
                self->open_ = self->head_.starts_with("HTTP/1.1 200");
                // Skips the 4 characters of the blank line. What follows may already be the start
                // of the first event, so it goes on to the reader instead of being dropped.
                piece = std::string_view(self->head_).substr(end + 4);
                self->rest_ = std::string(piece);
                piece = self->rest_;
            }
            // Taken once, before parsing: events that arrive together share one arrival time, and
            // the parsing is not counted as delay.
            const std::int64_t now = Nanoseconds();
            self->reader_.Feed(piece, [&](const backend::wire::EventStreamReader::Event& event) {
                // Events that carry no child are not posts and stay out of the count.
                const auto child = backend::wire::EventStreamReader::ChildOf(event);
                if (!child) {
                    return;
                }
                ++self->heard_;
                const std::string& message = child->value.at("message").get_ref<const std::string&>();
                // The message is the sender's Nanoseconds() value, so a difference of 3,500,000
                // gives 3.5 ms. Each post heard has to carry such a number, because stoll throws
                // on other text.
                self->delays_.push_back(static_cast<double>(now - std::stoll(message)) / 1e6);
            });
            // Queued last, because the next read overwrites buffer_, which piece may still point
            // into until the events are handled.
            self->Read();
        });
    }

    tcp::socket socket_;
    std::uint16_t port_;
    backend::Credentials account_;
    std::string request_;
    std::string head_;
    std::string rest_;
    std::array<char, 16384> buffer_{};
    backend::wire::EventStreamReader reader_;
    // Atomic, like heard_, because main polls both while the network threads write them.
    std::atomic<bool> open_ = false;
    std::atomic<std::size_t> heard_ = 0;
    std::vector<double> delays_;
};

struct Options {
    std::string server;
    std::string database;
    int listeners = 1000;
    int rate = 200;
    int seconds = 30;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    // Arguments are taken in pairs of name and value. The loop stops before a name left without
    // its value; the parity test after it turns that case into a usage error.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--server") {
            options.server = value;
        } else if (name == "--database") {
            options.database = value;
        } else if (name == "--listeners") {
            // Numbers out of range are pulled to the nearest limit rather than refused: 9000
            // listeners become 5000.
            options.listeners = std::clamp(std::stoi(value), 1, 5000);
        } else if (name == "--rate") {
            options.rate = std::clamp(std::stoi(value), 1, 1000);
        } else if (name == "--seconds") {
            options.seconds = std::clamp(std::stoi(value), 1, 120);
        } else {
            return std::nullopt;
        }
    }
    if (options.server.empty() || (argc - 1) % 2 != 0) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr
            << "usage: castle-cards-load-test --server PATH --database CONNINFO [--listeners N] [--rate N] "
               "[--seconds S]\n";
        return 2;
    }
    const auto started = Clock::now();
    // The process id keeps two runs at the same time from sharing one settings file.
    const std::string settings = "/tmp/castle-cards-load-" + std::to_string(::getpid()) + ".json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a server is started with it.
    std::ofstream(settings)
        << Json{{"guestAccountEmail", Key.email}, {"guestAccountPassword", Key.password}}.dump();
    ServerProcess first(options->server, options->database, settings);
    ServerProcess second(options->server, options->database, settings);
    // Removed only after both constructors have waited for their servers, so the file is there
    // while they start.
    std::remove(settings.c_str());
    // Asked again because the constructors do not tell when their wait ran out. Returning from
    // here still runs both destructors, which stop the child processes.
    if (!first.Answers() || !second.Answers()) {
        std::cerr << "castle-cards-load-test: the servers did not start\n";
        return 1;
    }
    const std::vector<const ServerProcess*> servers{&first, &second};

    // Posters: an account may post once every 15 s; each posts every 20 s, so a sender running
    // late on a busy machine is not refused.
    const int posts = options->rate * options->seconds;
    // At 200 posts a second this makes 4000 posters. Post i goes to poster i % 4000, whose next
    // turn comes 4000 posts later, which is 20 s.
    const int posterCount = options->rate * 20;
    std::vector<backend::Credentials> posters(static_cast<std::size_t>(posterCount));
    {
        std::vector<std::thread> makers;
        for (int t = 0; t < 8; ++t) {
            makers.emplace_back([&, t] {
                // Thread 1 fills slots 1, 9, 17 and so on. The vector already has its full size
                // and no two threads share a slot, so no lock is needed.
                for (int i = t; i < posterCount; i += 8) {
                    posters[static_cast<std::size_t>(i)] = NewAccount(servers[i % 2]->Address());
                }
            });
        }
        for (auto& maker : makers) {
            maker.join();
        }
    }
    // One account serves all the listeners and the timed reads further down.
    const backend::Credentials reader = NewAccount(first.Address());

    // Measured after the accounts are made, so what they cost the servers is not charged to the
    // listeners.
    const long memoryBefore = first.ResidentKilobytes() + second.ResidentKilobytes();
    net::io_context network;
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < options->listeners; ++i) {
        // Even listeners go to the first server and odd ones to the second. The posts alternate in
        // the same way, so each listener must also hear posts that were sent to the other server.
        listeners.push_back(std::make_shared<Listener>(network, servers[i % 2]->Port(), reader));
        listeners.back()->Start();
    }
    // The listeners' own reading must not be what is measured: it runs on several threads (each
    // listener has one read under way at a time, so its handlers never overlap).
    auto work = net::make_work_guard(network);
    std::vector<std::thread> networkThreads;
    for (int i = 0; i < 6; ++i) {
        networkThreads.emplace_back([&] { network.run(); });
    }
    const auto allOpen = [&] {
        return std::ranges::all_of(listeners, [](const auto& listener) { return listener->Open(); });
    };
    // started was taken before the servers were launched, so their start and the making of
    // accounts use up part of these 60 s (240 / 4). When the time is up the run goes on with
    // whatever is open.
    while (!allOpen() && Clock::now() - started < GuardTime / 4) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Read before the first post, so the growth since memoryBefore comes from the open streams and
    // not from chat traffic.
    const long memoryListening = first.ResidentKilobytes() + second.ResidentKilobytes();

    // Posts at the rate, through both servers, each carrying the moment it was sent.
    std::atomic<int> refused = 0;
    {
        // At 200 posts a second each of the 16 threads has a post due every 80 ms; calls that take
        // longer make it fall behind its schedule.
        constexpr int PostThreads = 16;
        const auto begin = Clock::now();
        std::vector<std::thread> senders;
        for (int t = 0; t < PostThreads; ++t) {
            senders.emplace_back([&, t] {
                for (int i = t; i < posts; i += PostThreads) {
                    // Post i is due at a fixed distance from begin: at 200 a second, post 50 at
                    // 250 ms. Waiting for an absolute time lets a late thread catch up, where
                    // sleeping between posts would add up the delays. The LL suffix keeps the
                    // product from overflowing an int, which it would do from post 2148 on.
                    std::this_thread::sleep_until(begin +
                                                  std::chrono::microseconds(1'000'000LL * i / options->rate));
                    const auto& account = posters[static_cast<std::size_t>(i % posterCount)];
                    const std::string userId = "poster-" + std::to_string(i % posterCount);
                    const Json post{{"userId", userId},
                                    {"message", std::to_string(Nanoseconds())},
                                    {"postTime", UtcTicks() | (std::int64_t{1} << 62)}};
                    char key[21];
                    // 5 letters and signs plus 15 digits make 20 characters, which with the
                    // terminator fill the buffer exactly. The zero padding makes the keys sort as
                    // text in the order of i.
                    std::snprintf(key, sizeof(key), "-load%015d", i);
                    const auto response = Call(servers[i % 2]->Address(), "PUT",
                                               std::string(backend::wire::DatabasePrefix) + Room + "/" + key,
                                               post.dump(), &account);
                    // Refused posts are taken off the number a listener has to hear, but even one
                    // of them makes the exit code 1.
                    if (response.status != 200) {
                        ++refused;
                    }
                }
            });
        }
        for (auto& sender : senders) {
            sender.join();
        }
    }
    // Needs the senders to be joined first, as refused must have its final value for the target to
    // be right.
    const auto everyoneHeard = [&] {
        return std::ranges::all_of(listeners, [&](const auto& listener) {
            return listener->Heard() >= static_cast<std::size_t>(posts - refused);
        });
    };
    const auto drainStart = Clock::now();
    // Gives late deliveries up to 10 s and ends as soon as every listener has enough.
    while (!everyoneHeard() && Clock::now() - drainStart < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The guard kept run() from returning while nothing was pending. Dropping it is not enough, as
    // open streams always have a read waiting, so stop() ends the loops. The joins must come
    // before Delays() is read, since that vector has no lock.
    work.reset();
    network.stop();
    for (auto& thread : networkThreads) {
        thread.join();
    }

    std::vector<double> delays;
    std::size_t complete = 0;
    for (const auto& listener : listeners) {
        // Equality here, unlike the wait above: a listener that counted more posts than were
        // accepted is not complete.
        complete += listener->Heard() == static_cast<std::size_t>(posts - refused) ? 1 : 0;
        delays.insert(delays.end(), listener->Delays().begin(), listener->Delays().end());
    }

    // The ranking board of 100 entries, read whole.
    for (int i = 0; i < 100; ++i) {
        const Json entry{{"userId", "poster-" + std::to_string(i)},
                         {"attacks", i},
                         {"postTime", UtcTicks() | (std::int64_t{1} << 62)},
                         {"decks", Json::array({Json{{"assetsName", "Goblin"}, {"level", 3}}})}};
        Call(servers[i % 2]->Address(), "PUT",
             std::string(backend::wire::DatabasePrefix) + "Ranking/Global/poster-" + std::to_string(i),
             entry.dump(), &posters[static_cast<std::size_t>(i)]);
    }
    std::vector<double> rankingReads;
    std::size_t entriesRead = 0;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t start = Nanoseconds();
        const auto response =
            Call(first.Address(), "GET", std::string(backend::wire::DatabasePrefix) + "Ranking/Global", "",
                 &reader);
        // The clock stops before the body is parsed, so only the call is timed. entriesRead ends
        // up with the count of the last read.
        rankingReads.push_back(static_cast<double>(Nanoseconds() - start) / 1e6);
        const auto node = backend::wire::NodeOfBody(response.body);
        entriesRead = node && node->value.is_object() ? node->value.size() : 0;
    }

    // A 1 MB backup: its record, the upload and the download.
    std::vector<double> roundTrips;
    const std::string archive(1024 * 1024, 'z');
    for (int i = 0; i < 10; ++i) {
        const auto& account = posters[static_cast<std::size_t>(i)];
        // Load10 to Load19; the same code is the token in the record and the name of the uploaded
        // file.
        const std::string code = "Load" + std::to_string(10 + i);
        char key[21];
        std::snprintf(key, sizeof(key), "-backup%013d", i);
        Call(first.Address(), "PUT", std::string(backend::wire::DatabasePrefix) + "Backup/" + key,
             Json{{"userId", "poster-" + std::to_string(i)},
                  {"token", code},
                  {"createdAt", UtcTicks() | (std::int64_t{1} << 62)}}
                 .dump(),
             &account);
        // Started after the record is written, so only the upload and the download are timed.
        const std::int64_t start = Nanoseconds();
        // Uploads through the second server and downloads through the first with another account,
        // so the trip succeeds only if a file stored by one server can be read from the other.
        const auto put =
            Call(second.Address(), "PUT", std::string(backend::wire::FilesPrefix) + "Backup/" + code + ".zip",
                 archive, &account);
        const auto got =
            Call(first.Address(), "GET", std::string(backend::wire::FilesPrefix) + "Backup/" + code + ".zip",
                 "", &reader);
        roundTrips.push_back(static_cast<double>(Nanoseconds() - start) / 1e6);
        if (put.status != 200 || got.body != archive) {
            std::cerr << "castle-cards-load-test: a backup round trip failed\n";
        }
    }

    // Growth over both servers shared among all listeners: from 100,000 to 130,000 kB with 1000
    // listeners is 30 kB each.
    const double perListener = static_cast<double>(memoryListening - memoryBefore) / options->listeners;
    std::cout << "listeners " << options->listeners << " over 2 servers; posts " << posts - refused << " of "
              << posts << " accepted (" << options->rate << "/s for " << options->seconds << " s)\n"
              << "listeners that got every post: " << complete << " of " << listeners.size() << "\n"
              << "delivery latency ms: p50 " << Percentile(delays, 0.50) << ", p99 "
              << Percentile(delays, 0.99) << ", max " << Percentile(delays, 1.0) << " (" << delays.size()
              << " deliveries)\n"
              << "ranking read of " << entriesRead << " entries ms: p50 " << Percentile(rankingReads, 0.5)
              << ", p99 " << Percentile(rankingReads, 0.99) << "\n"
              << "1 MB backup round trip (upload + download) ms: p50 " << Percentile(roundTrips, 0.5)
              << ", max " << Percentile(roundTrips, 1.0) << "\n"
              << "server memory per listener: " << perListener << " kB (" << memoryBefore << " kB -> "
              << memoryListening << " kB resident over both)\n"
              << "elapsed "
              << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count() << " s\n";
    // Success rests on delivery alone: every listener heard exactly the accepted posts and none
    // was refused. Latencies, memory and backup results are printed but do not change the exit
    // code.
    return complete == listeners.size() && refused == 0 ? 0 : 1;
}

/*
 * Serves HTTP, plain or over TLS, with two groups of threads: network threads run the sockets,
 * store threads run the blocking service calls. The accept loop makes one Session per connection.
 * A session reads a request, posts the call to the store, and posts the reply back to its own
 * executor to be written, so its fields need no lock. A request for a watch turns the session into
 * an event stream, entered in a shared, locked set so that the server can end it from outside.
 * Otherwise a session lives only through the shared pointers held by its pending handlers.
 */
#include "server/http/http_server.h"

#include "backend/wire/http_protocol.h"
#include "platform/http_client.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <deque>
#include <iostream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace server {
namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

// Set anew for the TLS handshake, for each request and for each reply.
constexpr auto RequestTimeout = std::chrono::seconds(60);
constexpr auto KeepAlive = std::chrono::seconds(backend::wire::KeepAliveSeconds);
// Room for a request's head besides an archive of the largest size.
constexpr std::size_t RequestSlack = 64 * 1024;

} // namespace

// A watch the server may end from outside its connection.
class Closable {
public:
    virtual ~Closable() = default;
    // Ends the connection on its own executor.
    virtual void End() = 0;
};

// What the server and its sessions share. It sits behind a unique_ptr, so its address stays fixed
// for the raw pointers that sessions and the accept handler keep.
struct HttpServer::State {
    State(backend::Service& service_, HttpServerOptions options_)
        : service(service_), handler(service_), options(std::move(options_)), network(options.networkThreads),
          acceptor(net::make_strand(network)), store(static_cast<std::size_t>(options.storeThreads)),
          tls(net::ssl::context::tls_server) {}

    backend::Service& service;
    RequestHandler handler;
    HttpServerOptions options;
    // Declared before the network, so the sessions it holds go while the network is still there.
    mutable std::mutex streamsMutex;
    // Holds sessions of both stream types through their common base, and keeps each one alive
    // until its Close takes it out.
    std::set<std::shared_ptr<Closable>> streams;
    net::io_context network;
    tcp::acceptor acceptor;
    net::thread_pool store;
    // Built for plain HTTP too, but loaded and used only when secure is set.
    net::ssl::context tls;
    // Settled before the first accept and before the threads start, then left alone, so network
    // threads read it without a lock.
    bool secure = false;
    std::vector<std::thread> threads;

    void Accept();
};

namespace {

// Copies what the handler needs out of the message. A header the client did not send becomes an
// empty string, since Beast returns an empty view for it.
Request RequestOf(const http::request<http::string_body>& message) {
    return {std::string(message.method_string()), std::string(message.target()),
            std::string(message[http::field::authorization]),
            std::string(message[beast::string_view(backend::wire::LastEventIdHeader.data(),
                                                   backend::wire::LastEventIdHeader.size())]),
            message.body()};
}

// One connection: requests in turn, or, once one asks for a watch, an event stream to the end.
// The server's state outlives every session: it joins the network threads and lets go of the
// sessions before it goes.
template <class Stream>
class Session final : public Closable, public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(Stream stream, HttpServer::State& state) : stream_(std::move(stream)), state_(&state) {}

    // Covers a session that goes without Close, such as one still held by a handler when the
    // network stops. Close resets subscription_, so the feed is not told twice.
    ~Session() {
        if (subscription_) {
            state_->service.Feed().Unsubscribe(*subscription_);
        }
    }

    void Start();

private:
    using Self = Session<Stream>;

    // Deadlines and the socket belong to the TCP layer; this reaches it with or without TLS on
    // top.
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

    void Read() {
        // A parser serves one message only, so each request gets a fresh one. buffer_ is kept, as
        // it may already hold the start of the next request.
        parser_.emplace();
        // Set before reading, because Beast otherwise applies its own default limit to a request
        // body.
        parser_->body_limit(state_->service.MaxArchiveBytes() + RequestSlack);
        // One deadline covers the whole read, including the idle wait for the next request on a
        // kept connection.
        Lowest().expires_after(RequestTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Self::OnRead, this->shared_from_this()));
    }

    void OnRead(beast::error_code error, std::size_t) {
        // Answered rather than dropped, so the client learns why. The connection must then close:
        // the unread rest of the body would be taken for the next request.
        if (error == http::error::body_limit) {
            Send(RequestHandler::Failure(
                     backend::Status::Failure(backend::Code::TooLarge, "the request is too large")),
                 false);
            return;
        }
        if (error) {
            Close();
            return;
        }
        http::request<http::string_body> message = parser_->release();
        const bool keepAlive = message.keep_alive();
        Request request = RequestOf(message);
        // Asked before the handler, whose Handle has no branch for watches.
        if (auto listen = RequestHandler::AsListen(request)) {
            StartStream(std::move(*listen));
            return;
        }
        auto self = this->shared_from_this();
        // No new read starts while the call runs, so a client that sends several requests at once
        // gets its replies in the same order.
        net::post(state_->store, [self, request = std::move(request), keepAlive] {
            Reply reply = self->state_->handler.Handle(request);
            // Back to the session's executor before the stream is touched; the store thread must
            // not write to it.
            net::post(self->stream_.get_executor(), [self, reply = std::move(reply), keepAlive]() mutable {
                self->Send(std::move(reply), keepAlive);
            });
        });
    }

    void Send(Reply reply, bool keepAlive) {
        auto response = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(reply.status), 11, std::move(reply.body));
        response->set(http::field::content_type, reply.contentType);
        response->keep_alive(keepAlive);
        // Sets Content-Length from the body, so it has to come after the body is in place.
        response->prepare_payload();
        Lowest().expires_after(RequestTimeout);
        // The write only refers to the response, so the handler's copy of the shared pointer keeps
        // it alive until the write ends.
        http::async_write(
            stream_, *response,
            [self = this->shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
                if (error || !keepAlive) {
                    self->Close();
                } else {
                    self->Read();
                }
            });
    }

    // The watch: the header, the replay and the children added meanwhile in one order, then every
    // new child, with a comment every 15 s; the stream ends with the connection.
    void StartStream(ListenRequest listen) {
        auto self = this->shared_from_this();
        net::post(state_->store, [self, listen = std::move(listen)] {
            auto checked = self->state_->service.CheckListen(listen.account, listen.path);
            net::post(self->stream_.get_executor(), [self, listen, checked = std::move(checked)]() mutable {
                // Nothing of the stream has been sent yet, so a refusal can still go out as an
                // ordinary HTTP reply with its own status.
                if (!checked.Ok()) {
                    self->Send(RequestHandler::Failure(checked.GetStatus()), false);
                    return;
                }
                self->OpenStream(listen, checked.Value());
            });
        });
    }

    // Subscribes first and reads the replay second: a child added between the two reaches merge_
    // as a live one instead of being missed. Every step that touches the session's fields runs on
    // its executor.
    void OpenStream(const ListenRequest& listen, const std::string& room) {
        auto self = this->shared_from_this();
        streaming_ = true;
        // Lifts the request deadline, which would otherwise cut the stream off.
        Lowest().expires_never();
        {
            // Locked because EndStreams and OpenStreams use the set from other threads.
            std::lock_guard lock(state_->streamsMutex);
            state_->streams.insert(self);
        }
        // Must exist before the subscription, whose children are handed to it. Capturing this is
        // enough, as merge_ is a member; a shared pointer would make the session own itself. The
        // child goes along as owner, so its event text is sent without a copy.
        merge_.emplace([this](const backend::FedChildPtr& child) { Queue(child, child->event); });
        // Weak, so that the feed's callback does not keep a finished session alive.
        std::weak_ptr<Self> weak = self;
        subscription_ = state_->service.Feed().Subscribe(room, [weak](const backend::FedChildPtr& child) {
            if (auto alive = weak.lock()) {
                // The feed may call from another thread, so the child is posted to the session's
                // executor before merge_ is touched.
                net::post(alive->stream_.get_executor(), [alive, child] { alive->merge_->Live(child); });
            }
        });
        // Queued before anything else, so it leads the stream. There is no Content-Length: the
        // body lasts until the connection closes.
        Queue("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\n"
              "Connection: close\r\n\r\n");
        net::post(state_->store, [self, listen] {
            auto replay = self->state_->service.ChildrenAfter(listen.account, listen.path, listen.after);
            net::post(self->stream_.get_executor(), [self, replay = std::move(replay)] {
                // The 200 header is already queued or sent, so a failure can only be told as an
                // event inside the stream.
                if (!replay.Ok()) {
                    self->Queue(backend::wire::FailureEvent(replay.GetStatus()));
                    // Looked at when a write completes. The Queue call above started a write or
                    // found one running, so such a completion will follow, and the event goes out
                    // before the close.
                    self->closeAfterWrites_ = true;
                    return;
                }
                self->merge_->Replay(replay.Value());
            });
        });
        KeepAliveLater();
    }

    // Each wait arms the next one, which keeps the session alive meanwhile. Close cancels the
    // timer and so ends the chain.
    void KeepAliveLater() {
        timer_.emplace(stream_.get_executor());
        timer_->expires_after(KeepAlive);
        timer_->async_wait([self = this->shared_from_this()](beast::error_code error) {
            // closed_ is tested as well, since a timer that had already fired when Close cancelled
            // it still reports no error.
            if (!error && !self->closed_) {
                self->Queue(backend::wire::KeepAliveComment());
                self->KeepAliveLater();
            }
        });
    }

    // Texts of the stream wait here while a write is under way, and go out together in the next.
    void Queue(std::string text) {
        // Moved to the heap first: the outbox keeps only a view, which has to point at the
        // string's final place.
        auto owned = std::make_shared<const std::string>(std::move(text));
        Queue(owned, *owned);
    }
    // Runs on the session's executor only, as outbox_ and writing_ have no lock. The owner must
    // keep the viewed text alive; after Close the text is dropped.
    void Queue(std::shared_ptr<const void> owner, std::string_view text) {
        if (closed_) {
            return;
        }
        outbox_.push_back({std::move(owner), text});
        if (!writing_) {
            WriteNext();
        }
    }

    // Sends the whole outbox as one write. A stream allows one async_write at a time, which
    // writing_ ensures: if B and C are queued while A is going out, both leave together once A is
    // done.
    void WriteNext() {
        writing_ = true;
        auto batch = std::make_shared<std::vector<Pending>>(std::move(outbox_));
        outbox_.clear();
        std::vector<net::const_buffer> buffers;
        buffers.reserve(batch->size());
        for (const Pending& pending : *batch) {
            buffers.emplace_back(pending.text.data(), pending.text.size());
        }
        // The buffers only point into the texts, so the handler holds the batch, and with it every
        // owner, until the write ends.
        net::async_write(stream_, buffers,
                         [self = this->shared_from_this(), batch](beast::error_code error, std::size_t) {
                             self->writing_ = false;
                             if (error) {
                                 self->Close();
                             } else if (!self->outbox_.empty()) {
                                 self->WriteNext();
                             } else if (self->closeAfterWrites_) {
                                 self->Close();
                             }
                         });
    }

public:
    void End() override {
        // Posted because callers are on other threads, while Close touches fields that belong to
        // the session's executor.
        net::post(stream_.get_executor(), [self = this->shared_from_this()] { self->Close(); });
    }

    void Close() {
        // Several handlers can fail for the same broken connection; only the first call does the
        // work.
        if (closed_) {
            return;
        }
        closed_ = true;
        if (timer_) {
            timer_->cancel();
        }
        if (subscription_) {
            state_->service.Feed().Unsubscribe(*subscription_);
            subscription_.reset();
        }
        if (streaming_) {
            std::lock_guard lock(state_->streamsMutex);
            // Drops the set's reference. The handler that called Close still holds one, so the
            // session outlives this call.
            state_->streams.erase(this->shared_from_this());
        }
        beast::error_code ignored;
        // Errors are ignored, as the peer may already be gone. Closing makes pending reads and
        // writes finish with an error, which releases the references their handlers hold.
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Lowest().close();
    }

private:
    Stream stream_;
    HttpServer::State* state_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<backend::ReplayMerge> merge_;
    std::optional<backend::ChildFeed::Subscription> subscription_;
    std::optional<net::steady_timer> timer_;
    // A text waiting to be written, and what keeps it alive (shared by every stream of a post).
    struct Pending {
        std::shared_ptr<const void> owner;
        std::string_view text;
    };
    std::vector<Pending> outbox_;
    bool writing_ = false;
    bool streaming_ = false;
    bool closeAfterWrites_ = false;
    bool closed_ = false;
};

// The accept handler runs on the acceptor's strand, so the first read is handed to the session's
// own.
template <> void Session<beast::tcp_stream>::Start() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->Read(); });
}

// As for plain HTTP, but no request is read until the handshake has succeeded within its own
// deadline.
template <> void Session<beast::ssl_stream<beast::tcp_stream>>::Start() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
        self->Lowest().expires_after(RequestTimeout);
        self->stream_.async_handshake(net::ssl::stream_base::server, [self](beast::error_code error) {
            if (error) {
                self->Close();
            } else {
                self->Read();
            }
        });
    });
}

} // namespace

// Takes one connection, then asks for the next. Each socket gets its own strand: handlers of one
// connection never overlap, while different connections spread over the network threads.
void HttpServer::State::Accept() {
    acceptor.async_accept(net::make_strand(network), [this](beast::error_code error, tcp::socket socket) {
        if (error) {
            // A failed accept does not stop the server; the loop ends once the destructor has
            // closed the acceptor.
            if (acceptor.is_open()) {
                Accept();
            }
            return;
        }
        socket.set_option(tcp::no_delay(true));
        if (secure) {
            std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
                beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), tls), *this)
                ->Start();
        } else {
            std::make_shared<Session<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), *this)
                ->Start();
        }
        Accept();
    });
}

HttpServer::HttpServer(backend::Service& service, HttpServerOptions options)
    : state_(std::make_unique<State>(service, std::move(options))) {
    State& state = *state_;
    const bool certificate = state.options.certificate.has_value();
    // One without the other is refused, so a half-given TLS setup does not quietly fall back to
    // plain HTTP.
    if (certificate != state.options.privateKey.has_value()) {
        throw std::runtime_error("TLS needs both a certificate and its private key");
    }
    if (!certificate && !platform::IsLoopbackHost(state.options.address)) {
        throw std::runtime_error("plain HTTP is served on loopback only (put a TLS proxy in front, or give a "
                                 "certificate and key): " +
                                 state.options.address);
    }
    if (certificate) {
        // Leaves TLS 1.2 and later.
        state.tls.set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                              net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                              net::ssl::context::no_tlsv1_1);
        state.tls.use_certificate_chain_file(state.options.certificate->string());
        state.tls.use_private_key_file(state.options.privateKey->string(), net::ssl::context::pem);
        state.secure = true;
    }
    beast::error_code error;
    // make_address reads numeric addresses and looks up no names, so localhost is translated by
    // hand, to IPv4.
    const auto address = net::ip::make_address(
        state.options.address == "localhost" ? "127.0.0.1" : state.options.address, error);
    if (error) {
        throw std::runtime_error("not an IP address to listen on: " + state.options.address);
    }
    const tcp::endpoint endpoint(address, state.options.port);
    // Each step runs only if the one before succeeded, so the message below carries the first
    // failure. The reuse option has to be set before bind to count.
    state.acceptor.open(endpoint.protocol(), error);
    if (!error) {
        state.acceptor.set_option(net::socket_base::reuse_address(true), error);
    }
    if (!error) {
        state.acceptor.bind(endpoint, error);
    }
    if (!error) {
        state.acceptor.listen(net::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw std::runtime_error("cannot listen on " + state.options.address + ":" +
                                 std::to_string(state.options.port) + ": " + error.message());
    }
    // Queued before the threads start, because run returns at once when the network has no work.
    state.Accept();
    // At least one thread, even for an option of 0 or less.
    for (int i = 0; i < std::max(1, state.options.networkThreads); ++i) {
        state.threads.emplace_back([&state] { state.network.run(); });
    }
}

// The order matters. Closing the acceptor and the streams is posted while the network still runs,
// then the store finishes its calls, which use this state and post to the network. Only then is
// the network stopped and its threads joined.
HttpServer::~HttpServer() {
    State& state = *state_;
    net::post(state.acceptor.get_executor(), [&state] {
        beast::error_code ignored;
        state.acceptor.close(ignored);
    });
    EndStreams();
    state.store.join();
    state.network.stop();
    for (std::thread& thread : state.threads) {
        thread.join();
    }
    std::lock_guard lock(state.streamsMutex);
    // Lets go of sessions whose posted Close did not run before the network stopped.
    state.streams.clear();
}

std::uint16_t HttpServer::Port() const {
    // Asks the socket, not the options, so an option of 0 yields the port the system chose.
    return state_->acceptor.local_endpoint().port();
}

bool HttpServer::Secure() const {
    return state_->secure;
}

void HttpServer::EndStreams() {
    std::set<std::shared_ptr<Closable>> streams;
    {
        std::lock_guard lock(state_->streamsMutex);
        // Copied so that no lock is held while ending them; the copy also keeps each session alive
        // until End has been called.
        streams = state_->streams;
    }
    for (const auto& stream : streams) {
        stream->End();
    }
}

std::size_t HttpServer::OpenStreams() const {
    std::lock_guard lock(state_->streamsMutex);
    return state_->streams.size();
}

} // namespace server

/*
 * Tests address parsing and a connected UDP socket against a local time server that can answer,
 * stay silent or send a foreign datagram first. Each socket test parses the server's address,
 * connects, usually sends a 48-byte request and then receives into a larger buffer. Outcomes come
 * back as a status with an error text, and cancelling a socket is permanent.
 */
#include "platform/udp_socket.h"
#include "tests/support/time_server.h"

#include <array>
#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::HostPort;
using platform::UdpSocket;
using platform::UdpStatus;
using support::TimeServer;

// Reads bytes 40 to 43, where an NTP packet holds its transmit seconds, most significant byte
// first: 0, 0, 4, 210 gives 4 * 256 + 210 = 1234. Widening before the shift keeps a high top byte
// out of the sign bit of int.
std::uint32_t TransmitSeconds(const std::array<std::uint8_t, 64>& answer) {
    return (std::uint32_t{answer[40]} << 24) | (std::uint32_t{answer[41]} << 16) |
           (std::uint32_t{answer[42]} << 8) | answer[43];
}

TEST(HostPortTest, ParsesHostsPortsAndBracketedV6) {
    struct Case {
        const char* text;
        const char* host;
        std::uint16_t port;
    };
    // An unbracketed text with several colons is taken whole as an IPv6 address, so fe80::1:2
    // keeps the default port 123 instead of reading 2 as a port.
    const Case accepted[] = {
        {"pool.ntp.org", "pool.ntp.org", 123},
        {"127.0.0.1:5000", "127.0.0.1", 5000},
        {"[::1]:65535", "::1", 65535},
        {"[::1]", "::1", 123},
        {"::1", "::1", 123},
        {"fe80::1:2", "fe80::1:2", 123},
    };
    for (const auto& item : accepted) {
        const auto parsed = HostPort::Parse(item.text, 123);
        ASSERT_TRUE(parsed) << item.text;
        EXPECT_EQ(parsed->host, item.host) << item.text;
        EXPECT_EQ(parsed->port, item.port) << item.text;
    }
    for (const char* text : {"", ":123", "host:", "host:0", "host:65536", "host:12x", "host:-1", "[::1",
                             "[]:5", "[::1]x", "[::1]:", "[::1]:99999", "a:b:c", "[a:b:c]", "[1.2.3.4]:5"}) {
        EXPECT_FALSE(HostPort::Parse(text, 123)) << text;
    }
}

class UdpSocketRoundTrip : public ::testing::TestWithParam<TimeServer::Family> {};

TEST_P(UdpSocketRoundTrip, SendsToAndReceivesFromTheConnectedPeer) {
    TimeServer server(GetParam());
    const auto peer = HostPort::Parse(server.Address(), 123);
    ASSERT_TRUE(peer);
    UdpSocket socket;
    ASSERT_TRUE(socket.Connect(*peer).Ok());
    EXPECT_NE(socket.LocalPort(), 0);
    const std::vector<std::uint8_t> request(48, 0x0B);
    ASSERT_TRUE(socket.Send(request).Ok());

    // Larger than the 48-byte reply, so the reported size must come from the datagram and not from
    // the buffer.
    std::array<std::uint8_t, 64> answer{};
    const auto received = socket.Receive(answer, 10.0);
    ASSERT_TRUE(received.Ok()) << received.error;
    EXPECT_EQ(received.size, 48u);
    EXPECT_EQ(server.LastRequest(), request);
}

INSTANTIATE_TEST_SUITE_P(Families, UdpSocketRoundTrip,
                         ::testing::Values(TimeServer::Family::IPv4, TimeServer::Family::IPv6),
                         [](const auto& family) {
                             return family.param == TimeServer::Family::IPv4 ? "IPv4" : "IPv6";
                         });

TEST(UdpSocketTest, DropsADatagramFromAnotherSenderPort) {
    TimeServer server;
    TimeServer::Reply reply;
    // The foreign datagram carries its own seconds value, by which the final comparison tells the
    // two senders apart.
    reply.foreignFirst = TimeServer::Timestamp{1234, 0};
    server.SetReply(reply);
    UdpSocket socket;
    ASSERT_TRUE(socket.Connect(*HostPort::Parse(server.Address(), 123)).Ok());
    ASSERT_TRUE(socket.Send(std::vector<std::uint8_t>(48)).Ok());

    // The foreign datagram leaves first; the connected socket only ever sees the server's own.
    std::array<std::uint8_t, 64> answer{};
    ASSERT_TRUE(socket.Receive(answer, 10.0).Ok());
    EXPECT_EQ(TransmitSeconds(answer), reply.transmit.seconds);
}

TEST(UdpSocketTest, ReceiveEndsOnTimeoutOrCancel) {
    TimeServer server;
    server.SetReply(TimeServer::Kind::Silent);
    const auto peer = *HostPort::Parse(server.Address(), 123);
    std::array<std::uint8_t, 64> answer{};

    UdpSocket timed;
    ASSERT_TRUE(timed.Connect(peer).Ok());
    EXPECT_EQ(timed.Receive(answer, 0.01).status, UdpStatus::TimedOut);

    // A cancel from another thread ends a long wait; the hour-long timeout is only a hang guard.
    UdpSocket waiting;
    ASSERT_TRUE(waiting.Connect(peer).Ok());
    ASSERT_TRUE(waiting.Send(std::vector<std::uint8_t>(48)).Ok());
    // The async policy forces a real thread; a deferred call would first run inside get(), after
    // the cancel.
    auto result = std::async(std::launch::async, [&] { return waiting.Receive(answer, 3600.0); });
    // Proves the request arrived before cancelling. Whether the receive is already blocked or
    // about to start, it must end as cancelled.
    ASSERT_TRUE(server.WaitForRequests(1));
    waiting.Cancel();
    EXPECT_EQ(result.get().status, UdpStatus::Cancelled);

    // Once cancelled, every later call refuses at once.
    EXPECT_EQ(waiting.Receive(answer, 3600.0).status, UdpStatus::Cancelled);
    EXPECT_EQ(waiting.Connect(peer).status, UdpStatus::Cancelled);
}

TEST(UdpSocketTest, ReportsFailuresWithTheirReason) {
    UdpSocket unresolved;
    // The two dots enclose an empty label, which no valid host name has.
    const auto resolved = unresolved.Connect({"unknown..invalid", 123});
    EXPECT_EQ(resolved.status, UdpStatus::Failed);
    EXPECT_NE(resolved.error.find("cannot resolve unknown..invalid"), std::string::npos) << resolved.error;

    UdpSocket unconnected;
    EXPECT_EQ(unconnected.Send(std::vector<std::uint8_t>(48)).status, UdpStatus::Failed);
}

} // namespace

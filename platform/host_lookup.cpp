/*
 * Splits a peer's text into host and port, and resolves such a pair to socket addresses for UDP.
 * HostPort::Parse decides where the host ends and the port begins, then hands both halves to Make,
 * which checks them and fills in the default port. SystemHostLookup asks getaddrinfo and copies
 * the addresses out of its list.
 */
#include "platform/host_lookup.h"

#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <system_error>

namespace platform {
namespace {

// from_chars skips no spaces and takes no plus sign, and stop must reach the end, so " 80", "+80"
// and "80x" are refused. The range check has to precede the cast, which would turn 65536 into 0.
std::optional<std::uint16_t> ParsePort(std::string_view digits) {
    unsigned value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end || value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// A host in brackets, or one with colons, can only be an IPv6 address.
bool IsIpv6Literal(std::string_view host) {
    in6_addr address{};
    return inet_pton(AF_INET6, std::string(host).c_str(), &address) == 1;
}

std::optional<HostPort> Make(std::string_view host, std::string_view portText, std::uint16_t defaultPort) {
    if (host.empty() || (host.find(':') != std::string_view::npos && !IsIpv6Literal(host))) {
        return std::nullopt;
    }
    // Empty port text means that none was given, so Parse must turn away a trailing colon itself.
    if (portText.empty()) {
        return HostPort{std::string(host), defaultPort};
    }
    const auto port = ParsePort(portText);
    if (!port) {
        return std::nullopt;
    }
    return HostPort{std::string(host), *port};
}

} // namespace

std::optional<HostPort> HostPort::Parse(std::string_view text, std::uint16_t defaultPort) {
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            return std::nullopt;
        }
        // For "[::1]:123" close is 4, so host is "::1" and rest is ":123".
        const std::string_view host = text.substr(1, close - 1);
        if (rest == ":" || !IsIpv6Literal(host)) {
            return std::nullopt;
        }
        return Make(host, rest.empty() ? rest : rest.substr(1), defaultPort);
    }
    const auto colon = text.find(':');
    // A second colon means a bare IPv6 literal: "::1" goes whole to Make, while "host:123" is
    // split.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        return Make(text, {}, defaultPort);
    }
    if (colon + 1 == text.size()) {
        return std::nullopt;
    }
    return Make(text.substr(0, colon), text.substr(colon + 1), defaultPort);
}

HostLookupResult SystemHostLookup(const HostPort& peer) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type getaddrinfo may list the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const auto service = std::to_string(peer.port);
    const int resolved = getaddrinfo(peer.host.c_str(), service.c_str(), &hints, &found);
    if (resolved != 0) {
        // errno holds the reason only for EAI_SYSTEM; the other codes have texts of their own.
        const std::string reason =
            resolved == EAI_SYSTEM
                ? "getaddrinfo: " + std::error_code(errno, std::generic_category()).message()
                : gai_strerror(resolved);
        return {{}, "cannot resolve " + peer.host + ": " + reason};
    }
    HostLookupResult result;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_addrlen > sizeof(sockaddr_storage)) {
            continue;
        }
        SocketAddress address;
        address.family = entry->ai_family;
        address.size = entry->ai_addrlen;
        std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
        result.addresses.push_back(address);
    }
    // The list can go now because the result holds copies of the addresses.
    freeaddrinfo(found);
    if (result.addresses.empty()) {
        result.error = "no address for " + peer.host;
    }
    return result;
}

} // namespace platform

#pragma once

namespace platform {

// Whether the device has a network connection: some interface other than loopback is up and
// carries an IPv4 or IPv6 address. It says nothing about whether a given server answers.
bool HasNetworkConnection();

} // namespace platform

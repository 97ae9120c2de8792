#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class SecureRandomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes from the operating system's cryptographic source; throws SecureRandomError when it fails.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

// A random (version 4) GUID in its canonical 36-character lower-case form,
// e.g. "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

} // namespace platform

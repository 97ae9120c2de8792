#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Keeps PBKDF2-HMAC-SHA1 keys once derived: a salt read back from a file gives the same key every time,
// and deriving it again on every read and write is most of a small file's cost.
class CryptoKeyCache {
public:
    explicit CryptoKeyCache(int iterations, std::size_t keyLength, std::size_t capacity = 16);

    // The key of this pass phrase and salt; derived on the first request, then served from the cache.
    // The oldest key is dropped once the cache is full.
    const std::vector<std::uint8_t>& Get(std::string_view passPhrase, std::span<const std::uint8_t> salt);

    std::size_t DerivationCount() const { return derivationCount_; }

private:
    int iterations_;
    std::size_t keyLength_;
    std::size_t capacity_;
    std::size_t derivationCount_ = 0;
    std::unordered_map<std::string, std::vector<std::uint8_t>> keys_;
    std::deque<std::string> insertionOrder_;
};

} // namespace platform

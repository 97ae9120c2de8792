/*
 * Looks up derived keys by pass phrase and salt in a map, with a queue of the same entries in
 * insertion order to choose which to drop. Map and queue must change together, and no lock guards
 * them.
 */
#include "platform/crypto_key_cache.h"

#include "platform/crypto.h"

namespace platform {
namespace {

// The pass phrase's length goes first so that no two (pass phrase, salt) pairs share an entry.
std::string CacheKey(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    // Without the length, "ab" with salt "c" and "a" with salt "bc" would both give "abc"; now
    // they give "2:abc" and "1:abc".
    std::string key = std::to_string(passPhrase.size());
    key.push_back(':');
    key.append(passPhrase);
    key.append(salt.begin(), salt.end());
    return key;
}

} // namespace

// A capacity of 0 becomes 1, since Get takes the queue's front once the map is full.
CryptoKeyCache::CryptoKeyCache(int iterations, std::size_t keyLength, std::size_t capacity)
    : iterations_(iterations), keyLength_(keyLength), capacity_(capacity < 1 ? 1 : capacity) {}

const std::vector<std::uint8_t>& CryptoKeyCache::Get(std::string_view passPhrase,
                                                     std::span<const std::uint8_t> salt) {
    std::string cacheKey = CacheKey(passPhrase, salt);
    if (const auto found = keys_.find(cacheKey); found != keys_.end()) {
        // A hit does not renew the entry's age. The returned reference lasts until that entry is
        // dropped, which a later Get can do.
        return found->second;
    }
    // Derived before anything is dropped, so a throw leaves the cache as it was.
    std::vector<std::uint8_t> derived = Pbkdf2HmacSha1(passPhrase, salt, iterations_, keyLength_);
    ++derivationCount_;
    if (keys_.size() >= capacity_) {
        keys_.erase(insertionOrder_.front());
        insertionOrder_.pop_front();
    }
    insertionOrder_.push_back(cacheKey);
    return keys_.emplace(std::move(cacheKey), std::move(derived)).first->second;
}

} // namespace platform

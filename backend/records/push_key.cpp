/*
 * Builds keys from a remembered time and remembered random digits, under a mutex because each key
 * must sort after the last. The overload without an argument supplies the clock's time and leaves
 * the locking to the other.
 */
#include "backend/records/push_key.h"

#include "platform/secure_random.h"

#include <chrono>

namespace backend {

std::string PushKey::Next(std::int64_t unixMilliseconds) {
    std::lock_guard lock(mutex_);
    if (unixMilliseconds > lastMilliseconds_) {
        lastMilliseconds_ = unixMilliseconds;
        const std::vector<std::uint8_t> bytes = platform::SecureRandomBytes(RandomLength);
        for (std::size_t i = 0; i < RandomLength; ++i) {
            // 256 is a multiple of 64, so the remainder favours no character; a byte of 200 gives
            // 8.
            lastRandom_[i] = bytes[i] % Alphabet.size();
        }
    } else {
        // Counts up from the last key; a carry out of the top digit would wrap, so the time moves on.
        std::size_t i = RandomLength;
        // Full digits at the end roll over to zero: 5, 63, 63 becomes 6, 0, 0.
        while (i > 0 && lastRandom_[i - 1] == Alphabet.size() - 1) {
            lastRandom_[--i] = 0;
        }
        if (i == 0) {
            ++lastMilliseconds_;
        } else {
            ++lastRandom_[i - 1];
        }
    }
    std::string key(Length, '-');
    std::int64_t time = lastMilliseconds_;
    // Filled from the right so the highest digit comes first and byte order follows time; 130 is 2
    // * 64 + 2 and gives "------11".
    for (std::size_t i = TimeLength; i > 0; --i) {
        key[i - 1] = Alphabet[static_cast<std::size_t>(time % 64)];
        time /= 64;
    }
    for (std::size_t i = 0; i < RandomLength; ++i) {
        key[TimeLength + i] = Alphabet[lastRandom_[i]];
    }
    return key;
}

std::string PushKey::Next() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Next(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace backend

#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

// Makes the keys new children are written under: 20 characters that sort (as bytes) in the order
// they were made, from any thread. The first 8 encode the milliseconds since 1970, the other 12 are
// random; keys made in one millisecond (or while the clock stands or steps back) count up from the
// last one, so the order holds there too.
class PushKey {
public:
    static constexpr std::size_t Length = 20;
    // 64 characters in byte order.
    static constexpr std::string_view Alphabet =
        "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

    std::string Next(std::int64_t unixMilliseconds);
    // The same at the system clock's time.
    std::string Next();

private:
    static constexpr std::size_t TimeLength = 8;
    static constexpr std::size_t RandomLength = Length - TimeLength;

    std::mutex mutex_;
    std::int64_t lastMilliseconds_ = -1;
    std::array<std::uint8_t, RandomLength> lastRandom_{};
};

} // namespace backend

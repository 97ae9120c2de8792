/*
 * Serves random draws from two queues, one for integers and one for floats, so the order between
 * the two kinds is not checked. Both Range overloads go through Next, which reports a mismatch as
 * a non-fatal test failure and still returns a value.
 */
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

namespace support {

ScriptedRandom::ScriptedRandom() {
    engine::SetRandom(this);
}

ScriptedRandom::~ScriptedRandom() {
    engine::SetRandom(nullptr);
    EXPECT_EQ(Remaining(), 0u) << "queued random values were never drawn";
}

ScriptedRandom& ScriptedRandom::Queue(std::initializer_list<int> values) {
    ints_.insert(ints_.end(), values);
    return *this;
}

ScriptedRandom& ScriptedRandom::QueueFloats(std::initializer_list<float> values) {
    floats_.insert(floats_.end(), values);
    return *this;
}

namespace {

// The next queued value, checked against the draw's bounds; the bounds' low end when none is queued.
template <typename T> T Next(std::deque<T>& queue, T low, T high, bool highIncluded) {
    const char close = highIncluded ? ']' : ')';
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected draw in [" << low << ", " << high << close << ": nothing queued";
        return low;
    }
    const T value = queue.front();
    queue.pop_front();
    // The upper bound counts only for floats: a queued 3 fails an integer draw of 0 to 3 but
    // passes a float one.
    if (value < low || value > high || (!highIncluded && value == high)) {
        ADD_FAILURE() << "queued " << value << " lies outside the draw's [" << low << ", " << high << close;
    }
    return value;
}

} // namespace

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    // Recorded before the queue is looked at, so a draw that finds nothing queued is listed too.
    draws_.push_back({minInclusive, maxExclusive});
    return Next(ints_, minInclusive, maxExclusive, false);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    return Next(floats_, minInclusive, maxInclusive, true);
}

} // namespace support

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

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    draws_.push_back({minInclusive, maxExclusive});
    if (ints_.empty()) {
        ADD_FAILURE() << "unexpected draw in [" << minInclusive << ", " << maxExclusive
                      << "): nothing queued";
        return minInclusive;
    }
    const int value = ints_.front();
    ints_.pop_front();
    if (value < minInclusive || value >= maxExclusive) {
        ADD_FAILURE() << "queued " << value << " lies outside the draw's [" << minInclusive << ", "
                      << maxExclusive << ")";
    }
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    if (floats_.empty()) {
        ADD_FAILURE() << "unexpected draw in [" << minInclusive << ", " << maxInclusive
                      << "]: nothing queued";
        return minInclusive;
    }
    const float value = floats_.front();
    floats_.pop_front();
    if (value < minInclusive || value > maxInclusive) {
        ADD_FAILURE() << "queued " << value << " lies outside the draw's [" << minInclusive << ", "
                      << maxInclusive << "]";
    }
    return value;
}

} // namespace support

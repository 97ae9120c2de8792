#pragma once

#include "engine/random.h"

#include <deque>
#include <ostream>
#include <vector>

namespace support {

// A generator that serves queued values in order; installed for its lifetime. Each draw checks
// that its queued value lies in the requested bounds, and a draw with nothing queued fails the
// test, as does a value left unused at the end.
class ScriptedRandom final : public engine::RandomSource {
public:
    struct Draw {
        int minInclusive;
        int maxExclusive;
        friend bool operator==(const Draw&, const Draw&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Draw& draw) {
            return out << '[' << draw.minInclusive << ", " << draw.maxExclusive << ')';
        }
    };

    ScriptedRandom();
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    ScriptedRandom& Queue(std::initializer_list<int> values);
    ScriptedRandom& QueueFloats(std::initializer_list<float> values);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t) override {}

    // The bounds of every integer draw so far, in order.
    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t Remaining() const { return ints_.size() + floats_.size(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<Draw> draws_;
};

} // namespace support

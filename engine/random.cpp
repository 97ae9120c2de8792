#include "engine/random.h"

namespace engine {
namespace {

RandomSource* installed = nullptr;

RandomSource& Default() {
    static DefaultRandom source;
    return source;
}

} // namespace

int DefaultRandom::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float DefaultRandom::Range(float minInclusive, float maxInclusive) {
    if (!(minInclusive < maxInclusive)) {
        return minInclusive;
    }
    const float unit = std::generate_canonical<float, 24>(engine_);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

RandomSource& GetRandom() {
    return installed != nullptr ? *installed : Default();
}

void SetRandom(RandomSource* source) {
    installed = source;
}

} // namespace engine

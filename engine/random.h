#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable generator behind every game draw. Salts, keys and ids never come from here.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

class DefaultRandom final : public RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_{5489u};
};

// The installed generator; a DefaultRandom until SetRandom installs another. SetRandom(nullptr) restores it.
RandomSource& GetRandom();
void SetRandom(RandomSource* source);

} // namespace engine

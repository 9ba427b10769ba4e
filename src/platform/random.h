#pragma once
// One seedable random source for the whole game.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // [min, max); gives min when the range is empty.
    int range(int min, int max);
    // [min, max] inclusive.
    float range(float min, float max);
    float value();  // [0, 1]
    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng

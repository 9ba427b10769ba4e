#include "platform/random.h"

#include <algorithm>

namespace eng {

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(gen_);
}

float Random::range(float min, float max) {
    float t = value();
    float v = min + (max - min) * t;
    // Rounding in the lerp must not step outside the bounds.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::value() {
    // 24 random bits over 2^24 - 1: exact in a float, and both 0 and 1 can come up.
    constexpr float kSteps = 16777215.0f;
    auto bits = static_cast<uint32_t>(gen_() >> 40);
    return static_cast<float>(bits) / kSteps;
}

}  // namespace eng

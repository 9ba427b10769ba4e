#include <cmath>

#include "platform/clock.h"

namespace eng {

void GameClock::advance(double dtSeconds) {
    if (dtSeconds < 0) dtSeconds = 0;
    // A long stall (a breakpoint, a minimised window) must not fast-forward the level.
    if (dtSeconds > 0.25) dtSeconds = 0.25;
    unscaledDelta_ = secondsToTicks(dtSeconds);
    double scaled = static_cast<double>(unscaledDelta_) * timeScale_ + scaledRemainder_;
    scaledDelta_ = static_cast<int64_t>(std::floor(scaled + 1e-9));
    scaledRemainder_ = scaled - static_cast<double>(scaledDelta_);
    if (scaledRemainder_ < 0) scaledRemainder_ = 0;
    unscaled_ += unscaledDelta_;
    scaled_ += scaledDelta_;
    ++frame_;
}

}  // namespace eng

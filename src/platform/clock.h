#pragma once
// Game time in integer ticks, and the wall clocks that daily features read.
#include <cstdint>
#include <string>

namespace eng {

// 600,000 ticks a second: a 1/60 s frame is exactly 10,000 ticks, so waits never drift.
constexpr int64_t kTicksPerSecond = 600000;
constexpr int64_t secondsToTicks(double s) {
    return s <= 0 ? 0 : static_cast<int64_t>(s * static_cast<double>(kTicksPerSecond) + 0.5);
}
constexpr double ticksToSeconds(int64_t t) { return static_cast<double>(t) / kTicksPerSecond; }

class GameClock {
public:
    // Advances one frame by dt seconds of real time.
    void advance(double dtSeconds);

    int64_t now() const { return scaled_; }            // scaled game time
    int64_t unscaledNow() const { return unscaled_; }  // ignores the time scale
    int64_t deltaTicks() const { return scaledDelta_; }
    int64_t unscaledDeltaTicks() const { return unscaledDelta_; }
    double time() const { return ticksToSeconds(scaled_); }
    double deltaTime() const { return ticksToSeconds(scaledDelta_); }
    double unscaledDeltaTime() const { return ticksToSeconds(unscaledDelta_); }
    uint64_t frame() const { return frame_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

private:
    int64_t scaled_ = 0, unscaled_ = 0;
    int64_t scaledDelta_ = 0, unscaledDelta_ = 0;
    uint64_t frame_ = 0;
    float timeScale_ = 1;
    double scaledRemainder_ = 0;  // sub-tick rest carried so odd scales do not lose time
};

struct UtcDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const UtcDate&) const = default;
    std::string toShortString() const;  // "M/D/YYYY"
};

// The wall clocks behind energy, the daily spin and reward, daily tasks and offers.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t utcMillis() const = 0;        // milliseconds since 1970, UTC
    virtual int64_t utcOffsetMillis() const = 0;  // local time minus UTC
    // Local time as milliseconds since year 1 (the .NET ticks of local time divided by 10,000).
    int64_t localTicksMillis() const;
    UtcDate utcDate() const;
    UtcDate localDate() const;
};

class SystemWallClock final : public WallClock {
public:
    int64_t utcMillis() const override;
    int64_t utcOffsetMillis() const override;
};

// A clock that tests move by hand.
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(int64_t utcMs = 1798761600000 /* 2027-01-01 */, int64_t offsetMs = 0)
        : now_(utcMs), offset_(offsetMs) {}
    int64_t utcMillis() const override { return now_; }
    int64_t utcOffsetMillis() const override { return offset_; }
    void set(int64_t utcMs) { now_ = utcMs; }
    void advanceMillis(int64_t ms) { now_ += ms; }
    void setOffset(int64_t ms) { offset_ = ms; }

private:
    int64_t now_, offset_;
};

UtcDate civilFromDays(int64_t daysSinceEpoch);
int64_t daysFromCivil(int year, int month, int day);

}  // namespace eng

#pragma once
// A signed length of time in ticks (100-nanosecond units), what one local date-time minus
// another gives. Its parts are cut toward zero, so a negative span has negative parts
// (-1 h 30 m reads as hours -1, minutes -30), which is what the countdown texts show when a
// clock runs past an end before the owner has noticed.
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : tickCount(ticks) {}
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr int64_t Ticks() const { return tickCount; }
    // Whole units, cut toward zero.
    constexpr int Days() const { return static_cast<int>(tickCount / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(tickCount / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(tickCount / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(tickCount / TicksPerSecond % 60); }
    constexpr double TotalSeconds() const { return static_cast<double>(tickCount) / TicksPerSecond; }
    constexpr double TotalHours() const { return static_cast<double>(tickCount) / TicksPerHour; }

    constexpr TimeSpan operator-() const { return TimeSpan(-tickCount); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(tickCount + o.tickCount); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(tickCount - o.tickCount); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t tickCount = 0;
};

}  // namespace engine

#pragma once
// A local calendar date and time as a tick count (100-nanosecond units since 1 January 0001),
// the form in which the game stores points in time. Now() is the device's local time, or a
// clock set by a test, which then advances with the real time of the frame clock.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400LL * TicksPerSecond;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 31 Dec 9999 23:59:59.9999999

    constexpr DateTime() = default;
    explicit constexpr DateTime(int64_t ticks) : tickCount(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    // Fixes Now() to this moment (then advancing with real frame time); nullopt restores the device clock.
    static void SetNow(std::optional<DateTime> fixed);
    // The device clock again.
    static void ResetStatics();
    // Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"; nullopt when malformed.
    static std::optional<DateTime> Parse(const std::string& text);

    int64_t Ticks() const { return tickCount; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((tickCount / (3600 * TicksPerSecond)) % 24); }
    int Minute() const { return static_cast<int>((tickCount / (60 * TicksPerSecond)) % 60); }
    int Second() const { return static_cast<int>((tickCount / TicksPerSecond) % 60); }
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((tickCount / TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(tickCount - tickCount % TicksPerDay); }

    DateTime AddSeconds(double s) const {
        return DateTime(tickCount + static_cast<int64_t>(s * TicksPerSecond));
    }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from `other` to this (positive when this is later).
    double SecondsSince(DateTime other) const {
        return static_cast<double>(tickCount - other.tickCount) / TicksPerSecond;
    }

    static bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
    static int DaysInMonth(int year, int month);

    auto operator<=>(const DateTime&) const = default;
    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"

private:
    void Civil(int& y, int& m, int& d) const;
    int64_t tickCount = 0;
};

}  // namespace engine

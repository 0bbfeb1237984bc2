#pragma once
// A local calendar date and time as a tick count (100-nanosecond units since 1 January 0001),
// the form in which the game stores points in time, and the one local clock that every daily,
// weekly and hourly timer of the game reads: Now() is the device's local time, or a clock set
// by a test, the program's --clock or an input script, which then advances with the real time
// of the frame clock (game time when headless). MoveNow turns it forward or back, as a player
// who changes the device's clock does; readers guard against a clock set back themselves.
// Points in time round-trip through the save store as the decimal text of their ticks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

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
    // Local midnight of today.
    static DateTime Today() { return Now().Date(); }
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    // Fixes Now() to this moment (then advancing with real frame time); nullopt restores the device clock.
    static void SetNow(std::optional<DateTime> fixed);
    // Moves the clock by `span` (back when negative) from where it stands, set or not.
    static void MoveNow(TimeSpan span);
    // The device clock again.
    static void ResetStatics();
    // Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS", two digits a field but the year's four;
    // nullopt when malformed or not a date of the calendar.
    static std::optional<DateTime> Parse(std::string_view text);

    // The decimal text of the ticks, as the save store keeps a point in time.
    std::string TicksText() const;
    // A point in time from that text: digits alone, within the range of dates; nullopt for
    // anything else (an empty text, a sign, spaces, a number past the year 9999).
    static std::optional<DateTime> FromTicksText(std::string_view text);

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

    // Sums stay within the range of dates: past its ends they stop there.
    DateTime AddSeconds(double s) const { return AddTicks(static_cast<int64_t>(s * TicksPerSecond)); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(tickCount - other.tickCount); }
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

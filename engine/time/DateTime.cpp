/*
 * Converts between calendar fields, text and one count of ticks, and supplies the current local
 * time. DaysFromCivil turns a date into a day number and Civil undoes it; the constructor, the
 * field getters and ToString rest on that pair. The set clock is a moment plus the frame-clock
 * reading taken when it was set, shared by all callers, so both values must change together.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/time/Time.h"

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // Days before each month in a common year; the leap day is added separately, from March on. 1
    // March of year 4 gives 3 * 365 + 59 + 1 = 1155.
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int64_t yy = y - 1;
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[m - 1] + (d - 1);
    if (m > 2 && DateTime::IsLeapYear(y)) ++days;
    return days;
}

std::optional<DateTime> fixedNow;
double fixedAtRealtime = 0.0;

}  // namespace

// Fields are not checked here, and the month indexes a table, so it must be 1 to 12; Parse
// validates before calling.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : tickCount(DaysFromCivil(year, month, day) * TicksPerDay +
                (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond) {}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Peels off whole 400-, 100-, 4- and 1-year cycles, then walks the months through what is left.
void DateTime::Civil(int& y, int& m, int& d) const {
    int64_t days = tickCount / TicksPerDay;
    int64_t n400 = days / 146097;
    days %= 146097;
    int64_t n100 = days / 36524;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4; without the cap, 31
    // December 400 would fall into the next year. The cap on n1 does the same for day 1460 of a
    // four-year cycle.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    int64_t n4 = days / 1461;
    days %= 1461;
    int64_t n1 = days / 365;
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    y = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    m = 1;
    while (days >= DaysInMonth(y, m)) {
        days -= DaysInMonth(y, m);
        ++m;
    }
    d = static_cast<int>(days) + 1;
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Now() {
    if (fixedNow) {
        // A new world starts the frame clock over; the set clock holds where it stood.
        const double realtime = Time::RealtimeSinceStartupPrecise();
        if (realtime < fixedAtRealtime) fixedAtRealtime = realtime;
        return fixedNow->AddSeconds(realtime - fixedAtRealtime);
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The game asks every frame; the local time of a second is worked out once for that second.
    thread_local std::time_t lastSecond = -1;
    thread_local int64_t lastSecondTicks = 0;
    if (t != lastSecond) {
        std::tm local{};
        localtime_r(&t, &local);
        lastSecondTicks = DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, local.tm_sec)
                              .tickCount;
        lastSecond = t;
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    // A tick is 100 nanoseconds, so 250,000 microseconds add 2,500,000 ticks to the cached whole
    // second.
    return DateTime(lastSecondTicks + micros * 10);
}

void DateTime::SetNow(std::optional<DateTime> fixed) {
    fixedNow = fixed;
    fixedAtRealtime = Time::RealtimeSinceStartupPrecise();
}

// On an unset clock this also pins it: from then on Now() advances with the frame clock until
// SetNow(nullopt) or ResetStatics.
void DateTime::MoveNow(TimeSpan span) {
    SetNow(Now() + span);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compared by subtraction, since adding first could overflow near the top of the range.
    if (ticks > 0 && tickCount > MaxTicks - ticks) return MaxValue();
    if (ticks < 0 && tickCount < -ticks) return MinValue();
    return DateTime(tickCount + ticks);
}

void DateTime::ResetStatics() {
    fixedNow.reset();
    fixedAtRealtime = 0.0;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // "YYYY-MM-DDTHH:MM:SS": digits where the layout has them, its separators elsewhere.
    static constexpr std::string_view kLayout = "0000-00-00T00:00:00";
    // Ten characters is the date part of the layout, so one loop checks both forms.
    if (text.size() != 10 && text.size() != kLayout.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kLayout[i] == '0' ? !digit : text[i] != kLayout[i]) return std::nullopt;
    }
    auto field = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = field(0, 4), mo = field(5, 2), d = field(8, 2);
    const bool timed = text.size() == kLayout.size();
    const int h = timed ? field(11, 2) : 0, mi = timed ? field(14, 2) : 0, s = timed ? field(17, 2) : 0;
    // The month is tested before DaysInMonth uses it as an index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}

std::string DateTime::TicksText() const {
    return std::to_string(tickCount);
}

std::optional<DateTime> DateTime::FromTicksText(std::string_view text) {
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // A partial read such as "12a" stops before the end and is refused, as is a number too large
    // for 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

// Drops the fraction of a second and puts a space where Parse wants a T, so Parse refuses this
// text; TicksText is the form that loses nothing.
std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

}  // namespace engine

// The local clock as the daily, weekly and hourly timers read it: the text the save store keeps,
// the --clock text, the clock moved by a player and the parts of a span.
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTime, TicksTextRoundTripsAndRefusesAnythingElse) {
    // Both ends of the calendar are included because they give the smallest and the largest text
    // that must still be accepted.
    for (const DateTime t : {DateTime::MinValue(), DateTime(2026, 3, 2, 0, 0, 10), DateTime::MaxValue()}) {
        SCOPED_TRACE(t.ToString());
        ASSERT_TRUE(DateTime::FromTicksText(t.TicksText()));
        EXPECT_EQ(*DateTime::FromTicksText(t.TicksText()), t);
    }
    // From 1 January of year 1 to this date is 730119 days, and a day has 864000000000 ticks of
    // 100 ns.
    EXPECT_EQ(DateTime(2000, 1, 1).TicksText(), "630822816000000000");
    // The text must be plain digits within range. 3155378976000000000 is one tick past the last
    // moment of year 9999, and the twenty-digit number does not fit in 64 bits at all.
    for (const char* text : {"", " 5", "5 ", "+5", "-1", "12abc", "0x10", "3155378976000000000",
                             "99999999999999999999", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::FromTicksText(text));
    }
}

TEST(DateTime, ParseTakesTheClockOptionsLayoutOnly) {
    EXPECT_EQ(DateTime::Parse("2026-03-02T23:59:58"), DateTime(2026, 3, 2, 23, 59, 58));
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    // Fields need their full width, and no part of the time may be missing. "+026" is as wide as a
    // year and would pass a reader that accepts signs.
    for (const char* text : {"2026-3-2T1:2:3", "2026-03-02 12:00:00", "2026-03-02T24:00:00", "2025-02-29",
                             "0000-01-01", "2026-03-02T12:00", "2026-03-02T12:00:00Z", " 2026-03-02", "+026-03-02"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text));
    }
}

TEST(DateTime, MoveNowTurnsTheClockEitherWayAndItRunsOn) {
    TestScene scene;
    DateTime::SetNow(DateTime(2026, 3, 2, 23, 0, 0));  // a Monday
    // 23:00 plus two hours crosses midnight, so both the date and the weekday have to change.
    DateTime::MoveNow(TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 3));
    EXPECT_EQ(DateTime::Now().GetDayOfWeek(), DayOfWeek::Tuesday);
    // Three days back from 01:00 on 3 March is 01:00 on 28 February. The 60 frames that follow add
    // the one second expected below.
    DateTime::MoveNow(-TimeSpan::FromDays(3));
    scene.StepFrames(60);
    EXPECT_NEAR((DateTime::Now() - DateTime(2026, 2, 28, 1, 0, 0)).TotalSeconds(), 1.0, 1e-3);
    // A device clock moved becomes a set clock from where it stood.
    DateTime::SetNow(std::nullopt);
    const DateTime device = DateTime::Now();
    DateTime::MoveNow(TimeSpan::FromDays(1));
    // The device clock keeps running between the two readings, hence the tolerance of 0.01 hours,
    // or 36 seconds.
    EXPECT_NEAR((DateTime::Now() - device).TotalHours(), 24.0, 0.01);
}

TEST(DateTime, SumsStopAtTheEndsOfTheCalendar) {
    // A sum past either end is held at that end instead of wrapping round.
    EXPECT_EQ(DateTime::MaxValue().AddDays(7), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddHours(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 3, 2) + TimeSpan::FromHours(36), DateTime(2026, 3, 3, 12, 0, 0));
}

TEST(TimeSpan, PartsAreCutTowardZeroBothWays) {
    const TimeSpan span = DateTime(2026, 3, 4, 5, 3, 9) - DateTime(2026, 3, 2);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 5);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 9);
    const TimeSpan back = -(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30));
    // Minus 90 minutes splits into -1 hour and -30 minutes. Rounding down would give -2 hours and
    // +30 minutes instead.
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_DOUBLE_EQ(back.TotalHours(), -1.5);
}

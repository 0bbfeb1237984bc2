/*
 * Number formatting that rewrites a string the caller owns. The public calls clear or assign that
 * string first, while the two local helpers only append, which lets prefixes such as "+" and the
 * parts of the countdown be put together in one buffer.
 */
#include "game/meta/PvpText.h"

namespace game {

namespace {

void AppendTwoDigits(long long v, std::string& out) {
    if (v < 10) out += '0';
    out += std::to_string(v);
}

// Collects the digits from the last to the first, then writes them backwards with a comma after
// each index divisible by 3, except 0. For 1234567 the commas follow indexes 6 and 3, giving
// "1,234,567".
void AppendGrouped(int value, std::string& out) {
    // Widened first: the most negative int has no positive twin.
    long long v = value;
    if (v < 0) {
        out += '-';
        v = -v;
    }
    char digits[24];
    int n = 0;
    // Runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        if (i > 0 && i % 3 == 0) out += ',';
    }
}

}  // namespace

void PvpText::Grouped(int value, std::string& out) {
    out.clear();
    AppendGrouped(value, out);
}

void PvpText::Place(int place, std::string& out) {
    out.assign(1, '#');
    out += std::to_string(place);
}

void PvpText::PlusGrouped(int value, std::string& out) {
    out.clear();
    out += '+';
    AppendGrouped(value, out);
}

// Time already past counts as 0 and shows "00:00:00". 90061 seconds are 1 day, 1 hour, 1 minute
// and 1 second, shown as "1 day  01:01".
void PvpText::TimeLeft(long long secondsLeft, std::string& out) {
    if (secondsLeft < 0) secondsLeft = 0;
    const long long days = secondsLeft / 86400;
    const long long hours = secondsLeft / 3600 % 24;
    const long long minutes = secondsLeft / 60 % 60;
    const long long seconds = secondsLeft % 60;
    out.clear();
    if (days > 0) {
        out += std::to_string(days);
        // The second space after "day" keeps both words equally long.
        out += days == 1 ? " day  " : " days ";
        AppendTwoDigits(hours, out);
        out += ':';
        AppendTwoDigits(minutes, out);
        return;
    }
    AppendTwoDigits(hours, out);
    out += ':';
    AppendTwoDigits(minutes, out);
    out += ':';
    AppendTwoDigits(seconds, out);
}

}  // namespace game

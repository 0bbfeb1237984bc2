#pragma once
// The league's number texts, written into a caller's string so a label refreshed every second
// keeps its storage: points grouped by thousands ("#,##0", invariant culture) and the week's
// countdown.
#include <string>

namespace game {

class PvpText {
public:
    // "1,234,567"; "-1,234" for a negative value.
    static void Grouped(int value, std::string& out);
    // "#" and the place.
    static void Place(int place, std::string& out);
    // "+" and the grouped value.
    static void PlusGrouped(int value, std::string& out);
    // With whole days left: days, " day  " (one day) or " days ", hours ":" minutes; with less
    // than a day: hours ":" minutes ":" seconds. Two digits for hours, minutes and seconds.
    static void TimeLeft(long long secondsLeft, std::string& out);
};

}  // namespace game

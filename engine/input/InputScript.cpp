/*
 * Turns the text of an input script into a checked list of timed events and hands them to the
 * input layer as they come due. Loading reads the file and parses it line by line, keeping one
 * list of events and, while parsing, which fingers are down, so a line is judged against those
 * before it. Named buttons are resolved to ids in a separate step, which must succeed before
 * feeding starts. Feeding walks the list once with a cursor, asks for a button's centre only at
 * that moment, and remembers each finger's last point.
 */
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/SmallFile.h"

namespace engine {

namespace {

// A newline is not listed because Parse has already split on it; the carriage return is, so lines
// ending in CR LF read the same as plain ones.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
// Plain ASCII ranges, so the result does not depend on the locale and bytes above 127 are never
// letters.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The tokens are views into `line`, so they last only as long as the text behind it. No token is
// ever empty, which lets ParseLine look at a token's first character without a check.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A token as it may be shown in a one-line message: short, and printable on any terminal.
std::string Shown(std::string_view token) {
    constexpr size_t kMax = 40;
    std::string out;
    for (size_t i = 0; i < token.size() && i < kMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (token.size() > kMax) out += "...";
    return out;
}

// Accepts a token only when the number fills it: "12x" stops at the x and fails, as does a value
// too large for T. from_chars takes no leading '+' or blank.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    // from_chars also reads "inf" and "nan", which would slip through or upset the later range and
    // order comparisons.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

bool ParseAction(std::string_view s, InputScript::Action& out) {
    using A = InputScript::Action;
    if (s == "tap")
        out = A::Tap;
    else if (s == "down")
        out = A::Down;
    else if (s == "drag")
        out = A::Drag;
    else if (s == "up")
        out = A::Up;
    else if (s == "clock")
        out = A::Clock;
    else
        return false;
    return true;
}

const char* ActionName(InputScript::Action a) {
    switch (a) {
        case InputScript::Action::Tap:
            return "tap";
        case InputScript::Action::Down:
            return "down";
        case InputScript::Action::Drag:
            return "drag";
        case InputScript::Action::Up:
            return "up";
        case InputScript::Action::Clock:
            return "clock";
    }
    return "?";
}

constexpr std::string_view kFingerWord = "finger";

}  // namespace

// When the file cannot be read, Parse is never reached and the events of an earlier load stay as
// they were; a fault in the text empties them.
bool InputScript::Load(const std::string& path, std::string& error) {
    // A pipe, a device or a huge file is refused at once, never waited on.
    std::string text, why;
    if (!SmallFile::Read(path, kMaxFileBytes, text, why)) {
        error = fmt::format("{}: {}", path, why);
        return false;
    }
    return Parse(text, path, error);
}

bool InputScript::Parse(std::string_view text, const std::string& name, std::string& error) {
    events.clear();
    fileName = name;
    next = 0;
    // Finger state left by an earlier parse would make this script's first down or up look out of
    // turn.
    for (bool& down : fingerDown)
        down = false;
    for (Vector2& p : lastPoint)
        p = Vector2();
    int lineNumber = 0;
    size_t start = 0;
    // With `<=` a text ending in a newline gives one last empty line, which ParseLine accepts;
    // after the final line `start` is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string why;
        if (!ParseLine(text.substr(start, end - start), lineNumber, why)) {
            error = fmt::format("{}:{}: {}", fileName, lineNumber, why);
            events.clear();
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Adds at most one event, and only after every check has passed; a blank or comment-only line
// succeeds and adds nothing.
bool InputScript::ParseLine(std::string_view line, int lineNumber, std::string& why) {
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty()) return true;

    Event e;
    e.line = lineNumber;
    if (!ParseNumber(tokens[0], e.time) || e.time < 0) {
        why = fmt::format("'{}' is not a time in seconds from 0", Shown(tokens[0]));
        return false;
    }
    // Equal times are allowed and keep their order in the file. Feed relies on this order, since
    // it stops at the first event not yet due.
    if (!events.empty() && e.time < events.back().time) {
        why = fmt::format("time {} goes back before {} on line {}", Shown(tokens[0]), events.back().time,
                          events.back().line);
        return false;
    }
    if (tokens.size() < 2) {
        why = "the time wants an action after it: tap, down, drag, up or clock";
        return false;
    }
    if (!ParseAction(tokens[1], e.action)) {
        why = fmt::format("unknown action '{}': expected tap, down, drag, up or clock", Shown(tokens[1]));
        return false;
    }
    // A clock step belongs to no finger, so it returns before the target and finger checks and
    // leaves fingerDown alone.
    if (e.action == Action::Clock) {
        if (tokens.size() != 3 || !ParseClockStep(tokens[2], e.clockStep)) {
            why = "clock wants one step: a sign, a whole number and d, h, m or s (+12h, -1d, +30m)";
            return false;
        }
        events.push_back(std::move(e));
        return true;
    }

    // The word "finger" is taken as the start of the finger clause, so it cannot serve as a button
    // name here. In `up finger 1` there is no target and `at` stays 2.
    size_t at = 2;
    if (at < tokens.size() && tokens[at] != kFingerWord) {
        const std::string_view target = tokens[at++];
        e.hasTarget = true;
        if (IsLetter(target[0])) {
            for (char c : target) {
                if (!IsLetter(c) && !IsDigit(c)) {
                    why = fmt::format("'{}' is not a button name (letters, digits and _)", Shown(target));
                    return false;
                }
            }
            e.button = std::string(target);
        } else {
            const size_t comma = target.find(',');
            if (comma == std::string_view::npos || !ParseNumber(target.substr(0, comma), e.point.x) ||
                !ParseNumber(target.substr(comma + 1), e.point.y)) {
                why = fmt::format("'{}' is neither a point X,Y nor a button name", Shown(target));
                return false;
            }
            const float w = static_cast<float>(Screen::Width());
            const float h = static_cast<float>(Screen::Height());
            // Both edges count as on the screen: at 1080 x 1920 the point 1080,1920 passes and
            // 1081,0 is refused.
            if (e.point.x < 0 || e.point.y < 0 || e.point.x > w || e.point.y > h) {
                why = fmt::format("point {} is off the screen (X 0..{}, Y 0..{})", Shown(target),
                                  Screen::Width(), Screen::Height());
                return false;
            }
        }
    }
    if (!e.hasTarget && e.action != Action::Up) {
        why = fmt::format("{} wants a point X,Y or a button name", ActionName(e.action));
        return false;
    }
    if (at < tokens.size() && tokens[at] == kFingerWord) {
        ++at;
        // This range also guards the indexing of fingerDown and lastPoint, which hold kMaxFingerId
        // + 1 entries.
        if (at >= tokens.size() || !ParseNumber(tokens[at], e.fingerId) || e.fingerId < 0 ||
            e.fingerId > kMaxFingerId) {
            why = fmt::format("finger wants a number from 0 to {}", kMaxFingerId);
            return false;
        }
        ++at;
    }
    if (at < tokens.size()) {
        why = fmt::format("unexpected '{}' after the event", Shown(tokens[at]));
        return false;
    }

    // Each finger's downs and ups must alternate, or the input layer would drop events unseen.
    bool& down = fingerDown[e.fingerId];
    // A tap needs a lifted finger, as a down does, but leaves the mark unchanged because it lifts
    // by itself.
    const bool wantsDown = e.action == Action::Drag || e.action == Action::Up;
    if (wantsDown && !down) {
        why = fmt::format("{} of finger {}, which is not down", ActionName(e.action), e.fingerId);
        return false;
    }
    if (!wantsDown && down) {
        why = fmt::format("{} of finger {}, which is already down", ActionName(e.action), e.fingerId);
        return false;
    }
    if (e.action == Action::Down) down = true;
    if (e.action == Action::Up) down = false;
    events.push_back(std::move(e));
    return true;
}

// The sign is cut off before the number is parsed: "-12h" gives 12 from the middle, then the unit,
// then the negation. A second sign, as in "+-5h", yields a negative amount and is refused.
bool InputScript::ParseClockStep(std::string_view token, TimeSpan& step) {
    if (token.size() < 3 || (token[0] != '+' && token[0] != '-')) return false;
    int64_t amount = 0;
    // A century of seconds at most, so the step fits the ticks whatever its unit.
    if (!ParseNumber(token.substr(1, token.size() - 2), amount) || amount < 0 || amount > 3'155'760'000LL)
        return false;
    int64_t unit = 0;
    switch (token.back()) {
        case 'd': unit = TimeSpan::TicksPerDay; break;
        case 'h': unit = TimeSpan::TicksPerHour; break;
        case 'm': unit = TimeSpan::TicksPerMinute; break;
        case 's': unit = TimeSpan::TicksPerSecond; break;
        default: return false;
    }
    // The first limit bounds the bare number, this one the number in its unit: for days it is
    // 3155760000 / 86400 = 36525, so +36525d passes and +36526d does not.
    if (unit != TimeSpan::TicksPerSecond && amount > 3'155'760'000LL / (unit / TimeSpan::TicksPerSecond))
        return false;
    step = TimeSpan((token[0] == '-' ? -amount : amount) * unit);
    return true;
}

// Stops at the first unknown name, with the ids of earlier events already set.
bool InputScript::Bind(const ButtonFinder& buttons, std::string& error) {
    for (Event& e : events) {
        if (e.button.empty()) continue;
        e.buttonId = buttons.Find(e.button);
        if (e.buttonId < 0) {
            error = fmt::format("{}:{}: no button '{}' on the screen", fileName, e.line, Shown(e.button));
            return false;
        }
    }
    return true;
}

// `until` is compared with the script's own times, while `origin` is added only to the time passed
// on. The cursor moves past each event as it is handed over, so repeated calls never send one
// twice.
void InputScript::Feed(double until, const ButtonFinder& buttons, double origin) {
    while (next < events.size() && events[next].time <= until) {
        const Event& e = events[next++];
        if (e.action == Action::Clock) {
            Input::InjectClockStep(e.clockStep, origin + e.time);
            continue;
        }
        Vector2& at = lastPoint[e.fingerId];
        // An up without a target keeps the stored point: after `down 540,300` and `drag 600,900`
        // it lifts at 600,900.
        if (e.hasTarget) at = e.buttonId >= 0 ? buttons.Centre(e.buttonId) : e.point;
        switch (e.action) {
            case Action::Tap:
                Input::InjectTap(at, origin + e.time, e.fingerId);
                break;
            case Action::Down:
                Input::InjectTouch(e.fingerId, at, TouchPhase::Began, origin + e.time);
                break;
            case Action::Drag:
                Input::InjectTouch(e.fingerId, at, TouchPhase::Moved, origin + e.time);
                break;
            case Action::Up:
                Input::InjectTouch(e.fingerId, at, TouchPhase::Ended, origin + e.time);
                break;
            case Action::Clock:
                break;
        }
    }
}

}  // namespace engine

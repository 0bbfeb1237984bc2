// The input-script reader on any text: a script it takes holds only events the input layer
// can deliver (times in order, points on the screen, fingers in range, downs and ups
// alternating), and one it refuses gets a single short line naming the line.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "fuzz/FuzzCheck.h"

namespace {
// Play is 0 with its centre at (0, 300), Next is 1 at (100, 300), and other names give -1, so Bind
// meets both known and unknown buttons.
struct Buttons : engine::InputScript::ButtonFinder {
    int Find(std::string_view name) const override { return name == "Play" ? 0 : name == "Next" ? 1 : -1; }
    engine::Vector2 Centre(int id) const override { return {100.0f * static_cast<float>(id), 300.0f}; }
};

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::InputScript;
    // A view straight over the given bytes, with no copy and no terminator, so Parse has to stay
    // within size.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!script.Parse(text, "fuzz", error)) {
        FUZZ_CHECK(error.rfind("fuzz:", 0) == 0);
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        FUZZ_CHECK(error.size() < 200);
        // Events read before the bad line must not survive the refusal.
        FUZZ_CHECK(script.Events().empty());
        return 0;
    }
    bool down[InputScript::kMaxFingerId + 1] = {};
    double last = 0.0;
    int lastLine = 0;
    for (const InputScript::Event& e : script.Events()) {
        FUZZ_CHECK(std::isfinite(e.time) && e.time >= last);
        // Strictly greater, so a line yields at most one event and line numbers start from 1.
        FUZZ_CHECK(e.line > lastLine);
        // Has to come before down[] is indexed below.
        FUZZ_CHECK(e.fingerId >= 0 && e.fingerId <= InputScript::kMaxFingerId);
        FUZZ_CHECK(e.hasTarget || e.action == InputScript::Action::Up);
        if (e.hasTarget && e.button.empty()) {
            FUZZ_CHECK(e.point.x >= 0 && e.point.x <= static_cast<float>(engine::Screen::Width()));
            FUZZ_CHECK(e.point.y >= 0 && e.point.y <= static_cast<float>(engine::Screen::Height()));
        }
        for (char c : e.button)
            FUZZ_CHECK(IsNameChar(c));
        const bool wantsDown = e.action == InputScript::Action::Drag || e.action == InputScript::Action::Up;
        // Drag and Up need the finger down, Down needs it up: Down, Drag, Up on finger 2 sets
        // down[2] at the first and clears it at the last. A finger still down at the end is
        // accepted.
        FUZZ_CHECK(down[e.fingerId] == wantsDown);
        if (e.action == InputScript::Action::Down) down[e.fingerId] = true;
        if (e.action == InputScript::Action::Up) down[e.fingerId] = false;
        last = e.time;
        lastLine = e.line;
    }
    Buttons buttons;
    if (script.Bind(buttons, error)) {
        // One call with a time close to the largest double makes the whole script due.
        script.Feed(1e308, buttons);
        FUZZ_CHECK(script.Finished());
    } else {
        FUZZ_CHECK(error.rfind("fuzz:", 0) == 0 && error.find('\n') == std::string::npos);
    }
    // Drops the static input state, so that fed events do not leak into the next run.
    engine::Input::ResetStatics();
    return 0;
}

#pragma once
// A timed list of touches read from text, so a headless run can be played like a device: one
// event a line, `TIME ACTION [TARGET] [finger N]`, with `#` comments and blank lines.
//
//     0.5  tap  540,300          # a tap at a screen point (pixels from the bottom-left)
//     3.2  down Block            # a finger down on a named button's centre
//     3.4  drag 600,900          # the finger moves there
//     4.0  up                    # and lifts where it is (or at a TARGET given)
//     4.5  tap  Play finger 1
//     6.0  clock +12h                # the local clock moves 12 hours on (-1d, +30m, +10s)
//
// TIME is in seconds of unscaled game time, never earlier than the line before. A TARGET is a
// point X,Y on the screen or a button's name. A clock step moves the local date and time
// (DateTime) as a player who changes the device's clock does, in the input phase of the frame
// of its time, as the touches of that frame. The names are the program's business: Parse
// checks the text alone, Bind asks the program's ButtonFinder for every name, and Feed asks it
// again where each button is when its event comes due, so a panel that has moved is still hit.
// Every refusal is one line, `FILE:LINE: what is wrong`.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class InputScript {
public:
    // The program's named buttons; the engine knows none of them.
    class ButtonFinder {
    public:
        virtual ~ButtonFinder() = default;
        // A handle for the button called `name`, or -1 when there is none.
        virtual int Find(std::string_view name) const = 0;
        // The centre of button `id` on the screen now, in pixels from the bottom-left.
        virtual Vector2 Centre(int id) const = 0;
    };

    enum class Action { Tap, Down, Drag, Up, Clock };
    struct Event {
        double time = 0.0;
        Action action = Action::Tap;
        int fingerId = 0;
        int line = 0;
        bool hasTarget = false;  // only an up may go without one: it lifts where the finger is
        Vector2 point;           // when no button is named
        std::string button;      // a button's name, or empty
        int buttonId = -1;       // set by Bind
        TimeSpan clockStep;      // of a clock step
    };

    static constexpr int kMaxFingerId = 9;
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // Reads the script at `path` (at most kMaxFileBytes); false with `error` set when it cannot
    // be read or a line is wrong.
    bool Load(const std::string& path, std::string& error);
    // The text of a script; `fileName` only names it in errors. Points are checked against the
    // current Screen size.
    bool Parse(std::string_view text, const std::string& fileName, std::string& error);
    // Looks up every named button; false with `error` for the first line naming one there is not.
    bool Bind(const ButtonFinder& buttons, std::string& error);

    // Hands the input layer every event due by `until` (unscaled seconds), each with its own
    // time, so the input layer delivers it on the right frame. Bind must have succeeded.
    // `origin` is the unscaled time the script's times count from.
    void Feed(double until, const ButtonFinder& buttons, double origin = 0.0);
    bool Finished() const { return next >= events.size(); }

    const std::vector<Event>& Events() const { return events; }

private:
    bool ParseLine(std::string_view line, int lineNumber, std::string& why);
    static bool ParseClockStep(std::string_view token, TimeSpan& step);

    std::vector<Event> events;
    std::string fileName;
    size_t next = 0;
    // Where each finger was last sent, so an up without a target lifts there.
    Vector2 lastPoint[kMaxFingerId + 1];
    bool fingerDown[kMaxFingerId + 1] = {};  // while parsing
};

}  // namespace engine

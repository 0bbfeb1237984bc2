/*
 * Checks a text format for timed touches and clock steps from reading to delivery. Parse turns
 * lines into events and refuses bad syntax, times that go back and impossible finger sequences;
 * Bind then resolves button names to ids; Feed, called before each frame, passes on events up to a
 * given time. Button positions are asked for at Feed, not stored by Bind, so a button may move in
 * between. Load puts file checks in front of the same parsing. Messages are compared word for
 * word, so changing their text means changing the tables here.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using engine::InputScript;
using A = InputScript::Action;

namespace {

// Two buttons whose centres the test may move between Bind and Feed.
struct FakeButtons : InputScript::ButtonFinder {
    engine::Vector2 centres[2] = {{540, 300}, {100, 1800}};
    // The ids double as indexes into centres, and -1 means no such button.
    int Find(std::string_view name) const override {
        if (name == "Play") return 0;
        if (name == "Block_2") return 1;
        return -1;
    }
    // There is no bounds check: id must be 0 or 1, so a -1 from Find must not reach here.
    engine::Vector2 Centre(int id) const override { return centres[id]; }
};

// Also requires that a refused text leaves no events behind, even those of good lines before the
// bad one. For "1 down 1,1\n2 up\n3 up", the first two lines are valid, yet nothing of them may
// remain.
std::string ParseError(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Parse(text, "s.txt", error)) << text;
    EXPECT_TRUE(script.Events().empty());
    return error;
}

// What the input layer reports of finger `id` in the current frame, "" when it is not there.
std::string TouchOf(int id) {
    // Gives the phase number, then the position cut to whole units: a finger that began at 10,20
    // reads "0@10,20".
    for (const engine::Touch& t : engine::Input::Touches())
        if (t.fingerId == id)
            return std::to_string(static_cast<int>(t.phase)) + "@" + std::to_string(int(t.position.x)) + "," +
                   std::to_string(int(t.position.y));
    return "";
}

}  // namespace

TEST(InputScript, ReadsEveryFormOfLine) {
    const std::string text =
        "# a whole-line comment\n"
        "\n"
        "0.5 tap 540,300\n"
        "  1\tdown Play   # aside\r\n"
        "1 drag 0,0 finger 0\n"
        "2.25 up\n"
        "3 down 1080,1920 finger 9\n"
        "3 up Block_2 finger 9\n"
        "4 tap 10.5,-0 finger 3\n"
        "   \t  \n";
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, "s.txt", error)) << error;
    struct Want {
        double time;
        A action;
        int finger;
        int line;
        bool hasTarget;
        float x, y;
        const char* button;
    };
    // A button target has hasTarget set but leaves the point at 0,0, since its place is unknown
    // until Feed. The bare up is the one row without a target.
    const Want want[] = {
        {0.5, A::Tap, 0, 3, true, 540, 300, ""},    {1.0, A::Down, 0, 4, true, 0, 0, "Play"},
        {1.0, A::Drag, 0, 5, true, 0, 0, ""},       {2.25, A::Up, 0, 6, false, 0, 0, ""},
        {3.0, A::Down, 9, 7, true, 1080, 1920, ""}, {3.0, A::Up, 9, 8, true, 0, 0, "Block_2"},
        {4.0, A::Tap, 3, 9, true, 10.5f, 0, ""},
    };
    ASSERT_EQ(script.Events().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const InputScript::Event& e = script.Events()[i];
        // Exact comparison works because times such as 0.5 and 2.25 have exact binary forms.
        EXPECT_EQ(e.time, want[i].time);
        EXPECT_EQ(e.action, want[i].action);
        EXPECT_EQ(e.fingerId, want[i].finger);
        EXPECT_EQ(e.line, want[i].line);
        EXPECT_EQ(e.hasTarget, want[i].hasTarget);
        EXPECT_EQ(e.point.x, want[i].x);
        EXPECT_EQ(e.point.y, want[i].y);
        EXPECT_EQ(e.button, want[i].button);
    }
    // Empty text is a valid script, and parsing it replaces the seven events read before.
    EXPECT_TRUE(script.Parse("", "empty", error));
    EXPECT_TRUE(script.Events().empty());
}

TEST(InputScript, RefusesAWrongLineNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1,1", "s.txt:1: 'tap' is not a time in seconds from 0"},
        {"\n# c\n-1 tap 1,1", "s.txt:3: '-1' is not a time in seconds from 0"},
        {"nan tap 1,1", "s.txt:1: 'nan' is not a time in seconds from 0"},
        {"1e999 tap 1,1", "s.txt:1: '1e999' is not a time in seconds from 0"},
        {"0.5s tap 1,1", "s.txt:1: '0.5s' is not a time in seconds from 0"},
        {"2 tap 1,1\n1.5 tap 1,1", "s.txt:2: time 1.5 goes back before 2 on line 1"},
        {"1 # no action", "s.txt:1: the time wants an action after it: tap, down, drag, up or clock"},
        {"1 TAP 1,1", "s.txt:1: unknown action 'TAP': expected tap, down, drag, up or clock"},
        {"1 tap", "s.txt:1: tap wants a point X,Y or a button name"},
        {"1 drag finger 1", "s.txt:1: drag wants a point X,Y or a button name"},
        {"1 tap 1;1", "s.txt:1: '1;1' is neither a point X,Y nor a button name"},
        {"1 tap 1,", "s.txt:1: '1,' is neither a point X,Y nor a button name"},
        {"1 tap 1,2,3", "s.txt:1: '1,2,3' is neither a point X,Y nor a button name"},
        {"1 tap 1,inf", "s.txt:1: '1,inf' is neither a point X,Y nor a button name"},
        {"1 tap Play-2", "s.txt:1: 'Play-2' is not a button name (letters, digits and _)"},
        {"1 tap 1081,5", "s.txt:1: point 1081,5 is off the screen (X 0..1080, Y 0..1920)"},
        {"1 tap 5,-0.5", "s.txt:1: point 5,-0.5 is off the screen (X 0..1080, Y 0..1920)"},
        {"1 tap 5,1920.01", "s.txt:1: point 5,1920.01 is off the screen (X 0..1080, Y 0..1920)"},
        {"1 tap 1,1 finger", "s.txt:1: finger wants a number from 0 to 9"},
        {"1 tap 1,1 finger 10", "s.txt:1: finger wants a number from 0 to 9"},
        {"1 tap 1,1 finger -1", "s.txt:1: finger wants a number from 0 to 9"},
        {"1 tap 1,1 finger one", "s.txt:1: finger wants a number from 0 to 9"},
        {"1 tap 1,1 2,2", "s.txt:1: unexpected '2,2' after the event"},
        {"1 tap 1,1 finger 1 x", "s.txt:1: unexpected 'x' after the event"},
        {"1 drag 1,1", "s.txt:1: drag of finger 0, which is not down"},
        {"1 down 1,1\n2 up\n3 up", "s.txt:3: up of finger 0, which is not down"},
        {"1 down 1,1\n2 down 2,2", "s.txt:2: down of finger 0, which is already down"},
        {"1 down 1,1 finger 2\n2 tap 2,2 finger 2", "s.txt:2: tap of finger 2, which is already down"},
        {"1 tap \x01\xff",
         "s.txt:1: '?"
         "?' is neither a point X,Y nor a button name"},
        {"1 tap 1,1 finger 1 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "s.txt:1: unexpected 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...' after the event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseError(c.text), c.error);
    }
    // One message covers all wrong forms of a step: no sign, two signs, no digits, a fraction, an
    // unknown unit or a trailing finger. The last text has the right form and is refused for its
    // size.
    const std::string clockWants =
        "s.txt:1: clock wants one step: a sign, a whole number and d, h, m or s (+12h, -1d, +30m)";
    for (const char* text : {"1 clock", "1 clock 12h", "1 clock +12x", "1 clock +h", "1 clock +1.5h",
                             "1 clock ++1h", "1 clock +1h finger 1", "1 clock +99999999999999d"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseError(text), clockWants);
    }
}

// A clock step moves the local clock by its amount in the frame of its time, as that frame's
// touches arrive, and several steps of one frame add up.
TEST(InputScript, AClockStepMovesTheLocalClockOnItsFrame) {
    TestScene scene;
    engine::Input::Install(scene.world);
    const engine::DateTime start(2026, 3, 2, 12, 0, 0);
    engine::DateTime::SetNow(start);
    FakeButtons buttons;
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.05 clock +12h\n0.05 tap 10,20\n0.1 clock -1d\n0.1 clock +30m\n0.15 clock +10s",
                             "s.txt", error))
        << error;
    ASSERT_TRUE(script.Bind(buttons, error));
    constexpr float kFrame = 1.0f / 60.0f;
    std::vector<std::string> seen;
    long moved = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        // Before frame n the clock stands at (n-1)/60 s and the step takes it to n/60 s. Feeding
        // up to one frame beyond that means rounding cannot leave out an event due exactly on the
        // frame. An event handed over early must still wait for its own frame, as the expected
        // frame numbers show.
        script.Feed(engine::Time::UnscaledTime() + 2.0 * kFrame, buttons);
        scene.Step(kFrame);
        // The clock's own run with the frames taken out: the steps alone, in seconds.
        const long now = std::lround((engine::DateTime::Now() - start).TotalSeconds() -
                                     engine::Time::RealtimeSinceStartupPrecise());
        // Notes the running total when it changes, so steps that share a frame appear as one
        // entry.
        if (now != moved) seen.push_back(std::to_string(frame) + " " + std::to_string(now));
        moved = now;
        // Pushed after the clock entry by this loop, so the order within a frame says nothing
        // about which was delivered first.
        if (!TouchOf(0).empty()) seen.push_back(std::to_string(frame) + " touch");
    }
    EXPECT_TRUE(script.Finished());
    // 12 h is 43200 s, due at 0.05 s, which is frame 3. On frame 6, -1 d and +30 m add -86400 +
    // 1800 = -84600, giving -41400; ten seconds more on frame 9 give -41390. The tap shows on two
    // frames, its down and its lift.
    const std::vector<std::string> expected = {"3 43200", "3 touch", "4 touch", "6 -41400", "9 -41390"};
    EXPECT_EQ(seen, expected);
}

TEST(InputScript, ChecksPointsAgainstTheScreenItRunsOn) {
    engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(ParseError("1 tap 801,10"), "s.txt:1: point 801,10 is off the screen (X 0..800, Y 0..600)");
    InputScript script;
    std::string error;
    // The far corner belongs to the screen: 800 passes where 801 was refused.
    EXPECT_TRUE(script.Parse("1 tap 800,600", "s.txt", error)) << error;
}

TEST(InputScript, BindRefusesTheFirstUnknownButtonByItsLine) {
    FakeButtons buttons;
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("1 tap Play\n\n2 tap Next\n3 tap Gone", "s.txt", error));
    EXPECT_FALSE(script.Bind(buttons, error));
    EXPECT_EQ(error, "s.txt:3: no button 'Next' on the screen");

    ASSERT_TRUE(script.Parse("1 tap Play\n2 tap 5,5\n3 tap Block_2", "s.txt", error));
    EXPECT_TRUE(script.Bind(buttons, error)) << error;
    EXPECT_EQ(script.Events()[0].buttonId, 0);
    // An event aimed at a point has no button, and its id stays -1.
    EXPECT_EQ(script.Events()[1].buttonId, -1);
    EXPECT_EQ(script.Events()[2].buttonId, 1);

    // A name as long as the file allows is cut in the message, not printed whole.
    ASSERT_TRUE(script.Parse("1 tap " + std::string(100000, 'A'), "s.txt", error));
    EXPECT_FALSE(script.Bind(buttons, error));
    EXPECT_EQ(error, "s.txt:1: no button '" + std::string(40, 'A') + "...' on the screen");
}

// Fed as the program feeds it, each event reaches the input layer on the frame of its time,
// a named button where it is by then, and an up without a point where its finger last was.
TEST(InputScript, DeliversEachEventOnItsFrame) {
    TestScene scene;
    engine::Input::Install(scene.world);
    FakeButtons buttons;
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("0.05 tap 10,20\n"
                     "0.1 down Play finger 1\n"
                     "0.15 drag 30,40 finger 1\n"
                     "0.2 up finger 1\n",
                     "s.txt", error));
    ASSERT_TRUE(script.Bind(buttons, error));
    buttons.centres[0] = {600, 700};  // the panel moved after the scene was indexed

    constexpr float kFrame = 1.0f / 60.0f;
    std::vector<std::string> seen;
    // Two frames more than the last event needs, to show that nothing follows the lift.
    for (int frame = 1; frame <= 14; ++frame) {
        script.Feed(engine::Time::UnscaledTime() + 2.0 * kFrame, buttons);
        scene.Step(kFrame);
        const std::string s = TouchOf(0) + "|" + TouchOf(1);
        // A lone bar means neither finger is present, and such frames are left out.
        if (s != "|") seen.push_back(std::to_string(frame) + " " + s);
    }
    EXPECT_TRUE(script.Finished());
    // The digit before @ is the phase: 0 began, 1 moved, 2 stationary, 3 ended. Finger 1 goes down
    // at 600,700, where the button is now, not at the 540,300 it had during Bind. Its up names no
    // point, so it ends at 30,40, where the drag left it.
    const std::vector<std::string> expected = {
        "3 0@10,20|",   "4 3@10,20|",  // tap: down at 0.05 s, up a frame later
        "6 |0@600,700",                // 0.1 s
        "7 |2@600,700", "8 |2@600,700",
        "9 |1@30,40",  // 0.15 s
        "10 |2@30,40",  "11 |2@30,40",
        "12 |3@30,40",  // 0.2 s
    };
    EXPECT_EQ(seen, expected);
}

TEST(InputScript, LoadNamesTheFileAndRefusesWhatItCannotRead) {
    TempDir dir;
    InputScript script;
    std::string error;
    const std::string good = dir.File("good.txt");
    { std::ofstream(good) << "0.5 tap 1,1\n0.6 tap Play x\n"; }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // Load reads it. The unbound name Play is no error at this stage.
    EXPECT_FALSE(script.Load(good, error));
    EXPECT_EQ(error, good + ":2: unexpected 'x' after the event");

    EXPECT_FALSE(script.Load(dir.File("missing.txt"), error));
    // The last part is the system's own text for the failed access.
    EXPECT_EQ(error, dir.File("missing.txt") + ": cannot be read: No such file or directory");
    EXPECT_FALSE(script.Load(dir.path, error));
    EXPECT_EQ(error, dir.path + ": is not a regular file");
    // A pipe with no writer once blocked the open for good.
    const std::string fifo = dir.File("fifo");
    // Mode 0600 lets the owner read the pipe, so the refusal comes from its kind and not from
    // permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(script.Load(fifo, error));
    EXPECT_EQ(error, fifo + ": is not a regular file");

    const std::string big = dir.File("big.txt");
    {
        std::ofstream out(big);
        // With its newline a line takes 1024 bytes, so 1024 lines make exactly 1048576. Comment
        // lines keep the text valid, leaving size as the one thing tested.
        const std::string comment(1023, '#');
        for (size_t i = 0; i < InputScript::kMaxFileBytes / 1024; ++i)
            out << comment << '\n';
    }
    EXPECT_TRUE(script.Load(big, error)) << error;  // exactly at the limit
    { std::ofstream(big, std::ios::app) << "\n"; }
    // The added newline makes the file one byte too large.
    EXPECT_FALSE(script.Load(big, error));
    EXPECT_EQ(error, big + ": is larger than 1048576 bytes");
}

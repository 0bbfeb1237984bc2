/*
 * Checks an offer's cooldown from its saved start to its end. StartDelay stores the start under
 * the timer's id, and CheckDelay weighs it against the current time and the length that
 * getMinutesDelay returns, then swaps the offer's normal face for the countdown or back. The tests
 * move time in two ways: scene steps drive the running display, and DateTime::SetNow jumps ahead
 * by minutes. Preferences live in memory and are shared by timers with the same id.
 */
#include "game/services/OfferCooldownTimer.h"

#include <gtest/gtest.h>

#include <string>

#include "content/services/CooldownTimerContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/TestScene.h"

using engine::DateTime;
using game::OfferCooldownTimer;
using game::PlayerPrefsController;

namespace {

// An offer's face and button under a cooldown of `minutes`, on a fixed clock.
struct CooldownFixture {
    // Preferences and clock are set first, so the timer is built against an empty store and a
    // known time. A test that wants its own saved value must therefore write it after constructing
    // the fixture.
    explicit CooldownFixture(const std::string& id = "offer") {
        engine::PlayerPrefs::OpenInMemory();
        DateTime::SetNow(DateTime(2025, 3, 1, 12));
        face = &scene.Object("Face");
        button = &scene.Object("Button").AddComponent<engine::Button>();
        timer = &content::BuildCooldownTimer(scene.world, nullptr, id, {}, {300.0f, 100.0f}, 40.0f,
                                             engine::Color::White());
        timer->gos_std.emplace_back(face);
        timer->btns_std.emplace_back(button);
        // Reads the field at the time of the call, so a test can change `minutes` in the middle of
        // a cooldown. Both callbacks hold `this`, so the fixture has to stay where it was
        // constructed.
        timer->getMinutesDelay = [this] { return minutes; };
        timer->onDelayEnd = [this] { ++ends; };
    }
    // A hidden separator becomes a space, which lets one string comparison check the digits and
    // the blink phase together: "29:59" against "29 58".
    std::string Shown() const {
        return timer->textMinutes->text + (timer->textSemicolon->Enabled() ? ":" : " ") + timer->textSeconds->text;
    }
    // True when the countdown is up, the face hidden and the button locked. A false result proves
    // just one of these wrong, so a test that needs the offer fully restored checks face and
    // button itself.
    bool CoolingFace() const {
        return timer->GetGameObject().ActiveSelf() && !face->ActiveSelf() && !button->interactable;
    }

    TestScene scene;
    engine::GameObject* face = nullptr;
    engine::Button* button = nullptr;
    OfferCooldownTimer* timer = nullptr;
    int minutes = 30;
    int ends = 0;
};

}  // namespace

TEST(OfferCooldownTimer, CountsDownFromTheSavedStartWithABlinkingSeparatorAndEndsOnce) {
    CooldownFixture f;
    f.timer->StartDelay(true);
    EXPECT_TRUE(f.CoolingFace());
    EXPECT_EQ(f.Shown(), "29:59") << "cut, not rounded";
    // Slightly over a second, so that one refresh is surely crossed; two such steps make 2.04 s
    // and still hold just two refreshes, which brings the separator back.
    f.scene.StepSeconds(1.02f);  // a refresh a second of frame time
    EXPECT_EQ(f.Shown(), "29 58") << "the separator blinks with each refresh";
    f.scene.StepSeconds(1.02f);
    EXPECT_EQ(f.Shown(), "29:57");
    // Jumps by the whole length of the cooldown, after which a single frame must notice the end,
    // restore the offer and run onDelayEnd.
    DateTime::SetNow(DateTime::Now().AddMinutes(30));
    f.scene.Step();
    EXPECT_FALSE(f.CoolingFace());
    EXPECT_TRUE(f.face->ActiveSelf() && f.button->interactable);
    EXPECT_EQ(f.ends, 1);
    EXPECT_FALSE(f.timer->CheckDelay(false));
    EXPECT_EQ(f.ends, 1) << "a check without display never runs the end";
}

TEST(OfferCooldownTimer, TheLengthIsAskedAnewSoARemoteChangeMovesARunningEnd) {
    struct Case {
        int minutes;
        int minutesLater;  // since the start
        bool running;
        const char* shown;
    };
    // The cooldown starts with 30 minutes and gets the row's length afterwards. With 10 minutes
    // and 20 gone it is over, though the old length would have left 10; with 600 and 1 gone, 599
    // minutes remain and show as 598:59.
    const Case cases[] = {
        {30, 20, true, "09:59"},
        {10, 20, false, ""},
        {90, 0, true, "89:59"},  // past an hour the minutes go on counting
        {600, 1, true, "598:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        CooldownFixture f;
        // Saves the start without touching the display, which the later CheckDelay(true) then
        // brings up.
        f.timer->StartDelay(false);
        EXPECT_FALSE(f.timer->GetGameObject().ActiveSelf()) << "no face without toggleImmediately";
        f.minutes = c.minutes;
        DateTime::SetNow(DateTime::Now().AddMinutes(c.minutesLater));
        EXPECT_EQ(f.timer->CheckDelay(true), c.running);
        EXPECT_EQ(f.CoolingFace(), c.running);
        if (c.running) {
            EXPECT_EQ(f.Shown(), c.shown);
        }
    }
}

TEST(OfferCooldownTimer, ASavedStartThatIsNoDateIsNoCooldownAndIsToldOnce) {
    struct Case {
        const char* saved;
        bool logged;
    };
    // Text that is not a whole number counts quietly as no start, while a number that cannot be a
    // date is also logged.
    const Case cases[] = {
        {"", false},
        {"soon", false},
        {"12x", false},
        {"-5", true},
        {"3155378976000000000", true},            // a tick past the last date
        {"99999999999999999999999", true},        // past any 64-bit count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Opened before the fixture so that it also hears anything logged while the timer is
        // built.
        LogCapture log;
        CooldownFixture f;
        PlayerPrefsController::SetTimeTicks_byID("offer", c.saved);
        EXPECT_FALSE(f.timer->CheckDelay(true));
        // The second check finds the same bad value, yet the expected log count stays 1, and
        // without display it adds nothing to `ends`.
        EXPECT_FALSE(f.timer->CheckDelay(false));
        EXPECT_FALSE(f.CoolingFace());
        EXPECT_EQ(f.ends, 1) << "a shown check that finds none runs the end step";
        EXPECT_EQ(log.Count("is no date; no cooldown"), c.logged ? 1 : 0);
    }
}

TEST(OfferCooldownTimer, TimersSharingAnIdShareTheCooldownUntilItIsCleared) {
    CooldownFixture shop("rv_combo");
    OfferCooldownTimer& other = content::BuildCooldownTimer(shop.scene.world, nullptr, "rv_combo", {}, {300.0f, 100.0f},
                                                            40.0f, engine::Color::White());
    // The fixture wires up its own timer alone, so this one needs a length of its own; what the
    // two share is the start saved under the id.
    other.getMinutesDelay = [] { return 30; };
    EXPECT_FALSE(other.CheckDelay(true));
    shop.timer->StartDelay(true);
    DateTime::SetNow(DateTime::Now().AddMinutes(5));
    EXPECT_TRUE(other.CheckDelay(true));
    // Five of the 30 minutes are gone, counted from a start that the other timer saved.
    EXPECT_EQ(other.textMinutes->text + ":" + other.textSeconds->text, "24:59");
    other.ClearDelayData();
    EXPECT_TRUE(shop.CoolingFace()) << "a countdown on screen is left as it is";
    // The cleared start takes effect on this timer at its next check, which finds no cooldown and
    // puts the offer's face back.
    EXPECT_FALSE(shop.timer->CheckDelay(true));
    EXPECT_FALSE(shop.CoolingFace());
}

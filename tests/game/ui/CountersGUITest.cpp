/*
 * Checks how currency amounts are shortened to text, which number each counter shows for a given
 * argument, and how the text and the panel scale over time. The fixture stores balances before it
 * initialises the panel, and the tests then reach the counters through their static instances.
 * Animation tests advance the scene in 0.1 s frames and read the scale at chosen ones.
 */
#include "game/ui/CountersGUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/ui/CountersAndToastContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/CoresGUI.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/SkipitsGUI.h"
#include "support/TestScene.h"

using game::CountersGUI;
using P = game::PlayerPrefsController;

TEST(CountersGUI, QuantityToStringCutsToTheShortFormat) {
    struct Case {
        int value;
        const char* text;
    };
    // Digits are cut, not rounded: 1999 gives 1.9k. The negative rows fit a cut by character count
    // in which the minus sign counts: -123 has four characters like 1000, so only the sign is left
    // before the point and the text is "-.1k". At eleven characters, as in -1000000000, the result
    // is "LOL".
    const Case cases[] = {
        {7, "7"},
        {999, "999"},
        {1000, "1.0k"},
        {1999, "1.9k"},
        {12345, "12.3k"},
        {999999, "999.9k"},
        {1000000, "1.0M"},
        {123456789, "123.4M"},
        {2147483647, "2.1B"},
        {0, "0"},
        {-5, "-5"},
        {-1234, "-1.2k"},
        {-123, "-.1k"},
        {-999999999, "-.9B"},
        {-1000000000, "LOL"},
        {std::numeric_limits<int>::min(), "LOL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CountersGUI::QuantityToString(c.value), c.text);
    }
}

namespace {

// The authored panel with its three counters, and the slots' bump curve.
class CountersGUITest : public ::testing::Test {
protected:
    static constexpr float dt = 0.1f;

    CountersGUITest() {
        engine::PlayerPrefs::OpenInMemory();
        scene.Add<game::TweenController>("tweens").Init();
        auto& slots = scene.Add<game::EquipSlotsController>("slots");
        // A straight line from 0 to 1 makes the curve's value equal the elapsed share of the bump,
        // so the expected heights can be worked out by hand.
        slots.curve_slotApplyItem = engine::AnimationCurve::Linear(0, 0, 1, 1);
        panel = &content::BuildCounters(scene.world, &scene.Object("canvas").GetTransform());
        // Init shows these balances, so they must be set before it; 12345 is also large enough to
        // need the short format.
        P::golda = 12345;
        P::cores = 40;
        P::skipits = 3;
        scene.Step(dt);
        panel->Init();
    }

    static float BumpY(const game::CurrencyCounterGUI& c) { return c.rt_text->GetTransform().localScale.y; }

    TestScene scene;
    CountersGUI* panel = nullptr;
};

TEST_F(CountersGUITest, InitShowsTheStoredValuesWithoutABump) {
    EXPECT_EQ(CountersGUI::inst.Get(), panel);
    EXPECT_EQ(game::GoldaGUI::inst->txt_quantity->text, "12.3k");
    EXPECT_EQ(game::CoresGUI::inst->txt_quantity->text, "40");
    EXPECT_EQ(game::CoresGUI::inst->coresDisplayed, 40);
    EXPECT_EQ(game::SkipitsGUI::inst->txt_quantity->text, "3");
    EXPECT_FALSE(game::GoldaGUI::inst->tween_animateTxt.IsActive());
    EXPECT_EQ(game::GoldaGUI::inst->GetCurrGoldaText(), "12.3k");
}

// 0 (coins, cores) and any negative number (skip-its) stand for the stored balance.
TEST_F(CountersGUITest, SentinelsShowTheStoredBalance) {
    auto& golda = *game::GoldaGUI::inst;
    auto& cores = *game::CoresGUI::inst;
    auto& skipits = *game::SkipitsGUI::inst;
    P::golda = 77;
    P::cores = 9;
    P::skipits = 5;
    golda.UpdateGoldaText(0, false);
    cores.UpdateText(0, false);
    skipits.UpdateText(-3, false);
    EXPECT_EQ(golda.txt_quantity->text, "77");
    EXPECT_EQ(cores.txt_quantity->text, "9");
    EXPECT_EQ(skipits.txt_quantity->text, "5");
    // For skip-its 0 is a real amount, so the text becomes 0 although 5 is stored.
    skipits.UpdateText(0, false);
    EXPECT_EQ(skipits.txt_quantity->text, "0");
    cores.UpdateText(cores.coresDisplayed + 1, true);  // a battle core reaching the HUD
    EXPECT_EQ(cores.txt_quantity->text, "10");
    EXPECT_EQ(cores.coresDisplayed, 10);
}

TEST_F(CountersGUITest, TheBumpStretchesTheNumberByTheSlotsCurve) {
    auto& cores = *game::CoresGUI::inst;
    cores.UpdateText(41, true);
    // With 0.1 s frames and a 0.4 s bump, the share done is 0.25 here, giving 1.125, and 0.5 after
    // the next step, giving 1.25.
    EXPECT_FLOAT_EQ(BumpY(cores), 1.0f + 0.5f * (dt / 0.4f));  // first step inside the call
    EXPECT_FLOAT_EQ(cores.rt_text->GetTransform().localScale.x, 1.0f);
    scene.Step(dt);
    EXPECT_FLOAT_EQ(BumpY(cores), 1.0f + 0.5f * 0.5f);
    scene.StepFrames(3, dt);
    EXPECT_FALSE(cores.tween_animateTxt.IsActive());
    EXPECT_FLOAT_EQ(BumpY(cores), 1.5f);  // the test curve ends at 1
}

TEST_F(CountersGUITest, ShowGrowsWithAnOvershootAndTheLaterOfHideAndShowWins) {
    engine::Transform& t = panel->GetTransform();
    panel->Hide();
    scene.StepFrames(3, dt);
    EXPECT_FLOAT_EQ(t.localScale.x, 0.0f);

    panel->Show();
    float peak = 0.0f;
    for (int f = 0; f < 5; ++f) {
        scene.Step(dt);
        // The peak is sampled every frame because the final scale of 1 would not reveal the
        // overshoot.
        peak = std::max(peak, t.localScale.x);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.0f);

    // No frame passes between the two calls, so a Hide that kept running could pull the scale back
    // to 0 and fail the checks.
    panel->Hide();
    panel->Show();
    scene.StepFrames(5, dt);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(t.localScale.y, 1.0f);
}

}  // namespace

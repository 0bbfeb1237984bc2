/*
 * Checks how a typed player name is cut to its cap and then stored. The first test calls the
 * cutting function alone on UTF-8 strings whose length counts in 16-bit units. The second runs a
 * whole edit in a live scene, from input on, through the typed text, to input off.
 */
#include "game/inventory/customization/NameChanger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "tests/game/inventory/customization/CustomizationFixture.h"

using game::NameChanger;

TEST(NameChanger, CutsToThirtyFiveUnitsWithoutSplittingASurrogatePair) {
    const std::string a40(40, 'a');
    const std::string g = "\xF0\x9F\x98\x80";  // one character, two 16-bit units
    struct Case { std::string in; std::string out; const char* why; };
    // With a cap of 35, 34 letters and a pair make 36 units, so the pair goes and 34 remain. 33
    // letters and a pair make exactly 35, so just the final b is cut.
    const Case cases[] = {
        {a40, std::string(35, 'a'), "plain text"},
        {std::string(34, 'a') + g, std::string(34, 'a'), "a pair across the cap is dropped whole"},
        {std::string(33, 'a') + g + "b", std::string(33, 'a') + g, "a pair inside the cap stays"},
        {std::string(40, '\xE4'), std::string(35, '\xE4'), "stray bytes count one each"},
        {"你好", "你好", "short names stay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NameChanger::CutToUtf16Units(c.in, NameChanger::maxNameUnits), c.out);
    }
}

TEST(NameChanger, AnEndedEditStoresTheCappedNameOrTheDefaultForAnEmptyOne) {
    struct Case { std::string typed; std::string stored; };
    const Case cases[] = {{std::string(40, 'x'), std::string(35, 'x')}, {"", "你"}, {"Robo", "Robo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CustomizationGame game;
        ASSERT_TRUE(game.OpenCustomization());
        NameChanger& name = *CustomizationGame::Custom().nameChanger;
        name.ToggleInputOn();
        name.SetTypedText(c.typed);
        name.ToggleInputOff();  // still rising: the close waits for it
        // The checks below need the finished close, hence the wait for OFF. The lower bound of
        // 0.35 s fails a close that cuts the rise short.
        EXPECT_TRUE(game.StepUntil([&] { return name.inputStateChecker.currState == game::FlowChecker::FlowState::OFF; },
                                   1.0) >= 0.35);
        EXPECT_EQ(game::PlayerPrefsController::playerName, c.stored);
        EXPECT_EQ(engine::PlayerPrefs::GetString("plr_03382"), c.stored);
        EXPECT_EQ(name.inputField->text, c.stored);
        EXPECT_FALSE(name.img_darken->GetGameObject().ActiveSelf());
    }
}

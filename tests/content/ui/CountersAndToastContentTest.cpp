/*
 * Builds the game scene and checks that the three counters show the values held by
 * PlayerPrefsController, then takes the toast from hidden to shown and back to hidden.
 */
#include "content/ui/CountersAndToastContent.h"

#include <gtest/gtest.h>

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/CoresGUI.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/SkipitsGUI.h"
#include "support/GameSceneFixture.h"

// The start-up readies the counters and the toast through their owners' Init calls.
TEST(CountersAndToastContent, AfterStartUpTheCountersShowTheStoreAndTheToastWorks) {
    GameSceneFixture game;
    using P = game::PlayerPrefsController;
    EXPECT_EQ(game::GoldaGUI::inst->txt_quantity->text, game::CountersGUI::QuantityToString(P::golda));
    EXPECT_EQ(game::CoresGUI::inst->txt_quantity->text, std::to_string(P::cores));
    EXPECT_EQ(game::SkipitsGUI::inst->txt_quantity->text, std::to_string(P::skipits));

    game::OopsMsg& toast = *game::OopsMsg::inst;
    // The negated "or" needs both parts off, and the "and" after ShowUp needs both on, so a
    // half-shown toast fails either check.
    EXPECT_FALSE(toast.bgImg->Enabled() || toast.txt->Enabled());
    toast.ShowUp(toast.ADS_OOPS, -1.0f, -520.0f);
    EXPECT_TRUE(toast.bgImg->Enabled() && toast.txt->Enabled());
    EXPECT_EQ(toast.txt->text, "广告未完成");
    // These 60 frames must cover the toast's whole life, including the fade of its text to zero
    // alpha.
    game.scene.StepFrames(60, GameSceneFixture::kFrame);
    EXPECT_FALSE(toast.bgImg->Enabled() || toast.txt->Enabled());
    EXPECT_FLOAT_EQ(toast.txt->color.a, 0.0f);
}

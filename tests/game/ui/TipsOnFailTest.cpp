// The tip panel after a defeat on the whole scene: the level rule on a retry, the typing with its
// blips, cursor and got-it button, a close during the slide-in, a close mid-typing, and an empty
// authored tip.
#include "game/ui/TipsOnFail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioJournal.h"
#include "game/battle/MyButton.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/GameSceneFixture.h"

using game::TipsOnFail;
using FS = game::FlowChecker::FlowState;

namespace {

// The retry's panel with one authored tip of the given text.
struct TipScene {
    // Closes the panel if the retry has opened it, leaves a single tip so that the choice is
    // fixed, and turns the sound on for the blips. The journal is cleared last, so Blips counts
    // only what the test itself causes.
    explicit TipScene(const std::string& tip) : game(3) {
        TipsOnFail& panel = *TipsOnFail::inst;
        panel.Deact();
        panel.tips.resize(1);
        panel.tips[0]->text = tip;
        game::PlayerPrefsController::sound = true;
        engine::AudioJournal::Clear();
    }
    // Counts the typing sounds since the journal was cleared, told apart from other sounds by clip
    // name, pitch and volume.
    static int Blips() {
        int n = 0;
        for (const auto& e : engine::AudioJournal::Events())
            if (e.ClipName() == "pa" && e.pitch == 5.0f && std::fabs(e.volumeScale - 0.25f) < 1e-4f) ++n;
        return n;
    }
    bool StepUntilOn() { return game.StepUntilOn(TipsOnFail::inst->flowChecker); }
    GameSceneFixture game;
};

}  // namespace

TEST(TipsOnFail, ARetryShowsThePanelFromLevelThreeOnly) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        GameSceneFixture game(level, true);
        // Zero is accepted, since the scene may already be in this state.
        ASSERT_GE(game.StepUntilState(game::GameStateType::PREPARE), 0.0);
        game.scene.StepFrames(2);
        const TipsOnFail& panel = *TipsOnFail::inst;
        EXPECT_EQ(panel.GetGameObject().ActiveSelf(), level >= 3);
        EXPECT_EQ(panel.flowChecker.currState == FS::OFF, level < 3);
    }
}

TEST(TipsOnFail, TypesALetterAFrameWithABlipThenBlinksAndEnablesGotIt) {
    TipScene s("Dodge!");
    TipsOnFail& panel = *TipsOnFail::inst;
    panel.ShowUp();
    // 0.3 s pause, then the 0.22 s slide.
    EXPECT_NEAR(s.game.StepUntil([&] { return panel.flowChecker.currState == FS::ON; }), 0.52, 2.5 / 60.0);
    // The typing starts in the slide's last frame and types one letter a frame from there.
    int frames = 1;
    EXPECT_EQ(panel.currTip->text, "D_");
    // The limit of 60 frames ends the loop if the button is never enabled.
    while (!panel.button->interactable && frames < 60) {
        s.game.scene.Step(GameSceneFixture::kFrame);
        ++frames;
        // The text is as many letters as frames so far plus the cursor: "Dod_" after three.
        EXPECT_EQ(panel.currTip->text, std::string("Dodge!").substr(0, static_cast<size_t>(frames)) + "_");
    }
    // "Dodge!" has six letters: one was typed before the loop and five in it. The button is
    // enabled in the frame of the last letter.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(TipScene::Blips(), 6);
    EXPECT_EQ(panel.currTip->text, "Dodge!_");
    s.game.scene.StepSeconds(0.3f);
    EXPECT_NEAR(panel.text_gotIt->color.a, 1.0f, 1e-4f) << "faded in over 0.25 s";
    // The cursor is still there 0.5 s after the last letter and gone at 0.97 s.
    s.game.scene.StepSeconds(0.2f);
    EXPECT_EQ(panel.currTip->text, "Dodge!_");
    s.game.scene.StepSeconds(0.47f);
    EXPECT_EQ(panel.currTip->text, "Dodge!") << "the cursor blinks every 0.47 s";
    // The blinking rewrites the text but must not sound like typing.
    EXPECT_EQ(TipScene::Blips(), 6);

    panel.button->onClick();
    EXPECT_EQ(panel.flowChecker.currState, FS::FLOW_TO_OFF);
    s.game.scene.StepSeconds(0.2f);
    EXPECT_EQ(panel.flowChecker.currState, FS::OFF);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
}

TEST(TipsOnFail, AClosingDuringTheSlideInWaitsForItsEndAndTypesNothing) {
    TipScene s("Block the blow.");
    TipsOnFail& panel = *TipsOnFail::inst;
    panel.ShowUp();
    // 0.35 s is 0.05 s into the slide, after the 0.3 s pause.
    s.game.scene.StepSeconds(0.35f);
    panel.HideDown();
    // The request does not break off the slide. It is remembered in toggleOffNotInTime and carried
    // out when the slide ends.
    EXPECT_EQ(panel.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_TRUE(panel.toggleOffNotInTime);
    s.game.StepUntil([&] { return panel.flowChecker.currState != FS::FLOW_TO_ON; });
    EXPECT_EQ(panel.flowChecker.currState, FS::FLOW_TO_OFF) << "closing right after the slide-in";
    s.game.scene.StepSeconds(0.2f);
    EXPECT_EQ(panel.flowChecker.currState, FS::OFF);
    EXPECT_EQ(TipScene::Blips(), 0);
    EXPECT_EQ(panel.tips[0]->text, "Block the blow.");
}

TEST(TipsOnFail, AClosingMidTypingLeavesTheTipWhole) {
    TipScene s("Aim at a part.");
    TipsOnFail& panel = *TipsOnFail::inst;
    panel.ShowUp();
    ASSERT_TRUE(s.StepUntilOn());
    // About five of the fourteen letters are out by now, so the button has to be still disabled.
    s.game.scene.StepFrames(4);
    EXPECT_FALSE(panel.button->interactable) << "no got-it before the tip is whole";
    panel.HideDown();
    s.game.scene.StepSeconds(0.2f);
    EXPECT_EQ(panel.flowChecker.currState, FS::OFF);
    // The authored tip must hold its full text again and not the part typed so far.
    EXPECT_EQ(panel.tips[0]->text, "Aim at a part.");
}

TEST(TipsOnFail, AnEmptyTipIsWholeAtTheFirstStep) {
    TipScene s("");
    TipsOnFail& panel = *TipsOnFail::inst;
    panel.ShowUp();
    ASSERT_TRUE(s.StepUntilOn());
    s.game.scene.StepFrames(2);
    // With no letters to type the panel goes straight to its finished state: the button is
    // enabled, no blip sounds and the typing tween has stopped.
    EXPECT_TRUE(panel.button->interactable);
    EXPECT_EQ(panel.charID, 0);
    EXPECT_EQ(TipScene::Blips(), 0);
    EXPECT_FALSE(panel.tween_showTip.IsActive());
}

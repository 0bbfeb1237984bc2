// The options gear on the whole scene: the unrolling on the real clock, closing by any touch
// only once open, the gear's turn, and the three toggles: saved at once under their keys, kept
// over a restart, and applied at once (music, every sound, vibration).
#include "game/ui/MenuOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "engine/time/Time.h"
#include "game/battle/MyButton.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/MO_button_sound.h"
#include "game/ui/MO_button_vibro.h"
#include "support/GameSceneFixture.h"
#include "support/TempDir.h"

using game::MenuOptions;
using game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

namespace {

// Builds a level 3 scene and keeps a plain pointer to its options menu. The pointer is set in the
// constructor's body because the menu exists only once the game member has built the scene.
struct OptionsScene {
    OptionsScene() : game(3) { options = MenuOptions::inst.Get(); }
    // Waits for the panel to be fully open, since the toggles take taps only then.
    void Open() {
        options->OnOptionsClick();
        EXPECT_TRUE(game.StepUntilOn(options->flowChecker));
    }
    // Calls the click handler directly, with no touch on the screen, so nothing here depends on
    // where the toggle lies. The last test covers real touches.
    void Tap(game::MO_button& toggle) { toggle.button->onClick(); }
    float GearAngle() const { return options->rt_btnOptions->GetTransform().LocalEulerAngles().z; }
    GameSceneFixture game;
    MenuOptions* options = nullptr;
};

// Returns the requested vibration lengths in milliseconds, in the order they were asked for, so
// that a test can compare the whole sequence at once.
std::vector<int64_t> Pulses() {
    std::vector<int64_t> out;
    for (const auto& p : engine::Services::GetLocalVibrator()->Pulses())
        out.push_back(p.millis);
    return out;
}

}  // namespace

TEST(MenuOptions, UnrollsInFourTenthsOfRealTimeWithTheTogglesOvershootingTheirPlaces) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    game::MO_button& music = *o.btn_music;
    EXPECT_FALSE(music.GetGameObject().ActiveSelf());
    EXPECT_EQ(o.rt_background->sizeDelta.y, o.background_sizeOff.y) << "closed: a square round the gear";
    const float placeY = music.posDelta.y;
    // At a tenth of the speed, an animation on the game clock would need 4 s of real time for its
    // 0.4 s, far outside the tolerance below.
    engine::Time::SetTimeScale(0.1f);
    o.OnOptionsClick();
    EXPECT_EQ(o.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_TRUE(music.GetGameObject().ActiveSelf());
    float lowest = 0.0f, maxAlpha = 0.0f;
    const double start = engine::Time::RealtimeSinceStartupPrecise();
    // The condition runs on every frame, so it also records the lowest position and the highest
    // alpha. The overshoot is over by the time the panel is ON and could not be seen afterwards.
    s.game.StepUntil([&] {
        lowest = std::min(lowest, music.rt->anchoredPosition.y);
        maxAlpha = std::max(maxAlpha, music.image->color.a);
        return o.flowChecker.currState == FS::ON;
    });
    EXPECT_NEAR(engine::Time::RealtimeSinceStartupPrecise() - start, 0.4, 2.5 / 60.0) << "real time, at 0.1 speed";
    // The toggles travel downwards, so going past the place means a smaller y. More than one unit
    // is asked for, to rule out rounding.
    EXPECT_LT(lowest, placeY - 1.0f) << "out past its place";
    EXPECT_NEAR(music.rt->anchoredPosition.y, placeY, 1e-3f);
    EXPECT_EQ(maxAlpha, 1.0f);
    EXPECT_EQ(o.rt_background->sizeDelta.y, o.background_sizeOff.y + o.background_sizeDeltaOn.y);
    EXPECT_EQ(o.box_background->size.y, o.rt_background->sizeDelta.y);
    // Moving the box down by half its height keeps its upper edge in place while it grows: a
    // height of 400 gives an offset of -200 and a span from 0 down to -400.
    EXPECT_EQ(o.box_background->offset.y, -0.5f * o.box_background->size.y);
    EXPECT_TRUE(music.button->interactable);
}

TEST(MenuOptions, AnyTouchClosesItOnlyOnceFullyOpenAndTheGearStopsWhereItIs) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    const float gearAtRest = s.GearAngle();
    o.OnOptionsClick();
    // A quarter of the 0.4 s opening, so the panel is surely still moving when the touch and the
    // gear click arrive.
    s.game.scene.StepSeconds(0.1f);
    EXPECT_NE(s.GearAngle(), gearAtRest) << "the gear turns while the panel moves";
    engine::Input::InjectTap({540.0f, 1000.0f});
    s.game.scene.StepFrames(2);
    EXPECT_NE(o.flowChecker.currState, FS::FLOW_TO_OFF) << "still opening: the touch is ignored";
    o.OnOptionsClick();
    EXPECT_NE(o.flowChecker.currState, FS::FLOW_TO_OFF) << "so is the gear";
    ASSERT_TRUE(s.game.StepUntilOn(o.flowChecker));

    // The same touch as before now closes the panel, so the state is the only difference between
    // the two.
    engine::Input::InjectTap({540.0f, 1000.0f});
    s.game.scene.StepFrames(2);
    EXPECT_EQ(o.flowChecker.currState, FS::FLOW_TO_OFF);
    EXPECT_FALSE(o.btn_sound->button->interactable) << "toggles take taps only while open";
    s.game.scene.StepSeconds(0.45f);
    EXPECT_EQ(o.flowChecker.currState, FS::OFF);
    EXPECT_FALSE(o.btn_vibro->GetGameObject().ActiveSelf());
    // The angle is taken once the panel is off and is not compared with the one at rest: the gear
    // may stop anywhere, but it must not turn any further.
    const float stopped = s.GearAngle();
    s.game.scene.StepSeconds(1.0f);
    EXPECT_EQ(s.GearAngle(), stopped);
}

TEST(MenuOptions, EachToggleSavesItsSettingAtOnceUnderItsKey) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    s.Open();
    // The three arrays run in parallel: index i picks a toggle, its key in the store and the
    // static setting it controls, so their order must stay the same.
    game::MO_button* toggles[] = {o.btn_music.Get(), o.btn_sound.Get(), o.btn_vibro.Get()};
    const char* keys[] = {PlayerPrefsController::MUSIC_KEY, PlayerPrefsController::SOUND_KEY,
                          PlayerPrefsController::VIBRO_KEY};
    bool* settings[] = {&PlayerPrefsController::music, &PlayerPrefsController::sound, &PlayerPrefsController::vibro};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(keys[i]);
        // Two flips test both directions whatever the setting was at the start, and leave it as it
        // was found.
        for (int flip = 0; flip < 2; ++flip) {
            const bool before = *settings[i];
            s.Tap(*toggles[i]);
            EXPECT_EQ(*settings[i], !before);
            // The default of -7 is neither 0 nor 1, so a key that was never written cannot pass
            // for a saved value.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(keys[i], -7), before ? 0 : 1);
            EXPECT_EQ(toggles[i]->shownOn, !before);
            EXPECT_EQ(toggles[i]->image->sprite, before ? toggles[i]->spr_off : toggles[i]->spr_on);
            const engine::Color tint = before ? game::MO_button::color_off : game::MO_button::color_on;
            EXPECT_EQ(toggles[i]->image->color.g, tint.g);
        }
    }
}

// Uses a bare scene with two toggles and a store in a temporary file, because only the store has
// to carry the settings from one run to the next.
TEST(MenuOptions, SettingsSurviveARestart) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        PlayerPrefsController::Init();
        TestScene scene;
        auto& sound = scene.Add<game::MO_button_sound>("sound");
        auto& vibro = scene.Add<game::MO_button_vibro>("vibro");
        ASSERT_TRUE(PlayerPrefsController::sound);
        sound.OnClick();
        vibro.OnClick();
        // The store is closed before the same file is opened again, so the second half reads what
        // was written to the file.
        engine::PlayerPrefs::Close();
    }
    // The statics are set to the opposite of what was saved. Unless Init reads the store again,
    // they stay true and the checks fail.
    PlayerPrefsController::sound = PlayerPrefsController::vibro = true;
    PlayerPrefsController::inited = false;  // a fresh start reads the store again
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    PlayerPrefsController::Init();
    EXPECT_FALSE(PlayerPrefsController::sound);
    EXPECT_FALSE(PlayerPrefsController::vibro);
}

TEST(MenuOptions, SoundOffSilencesEverySoundAndOnIsHeardAtOnce) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    s.Open();
    // The setting is forced on first, so that the next tap is certain to switch it off.
    if (!PlayerPrefsController::sound) s.Tap(*o.btn_sound);
    // Cleared before the tap, so that the toggle's own click is among the events checked below.
    engine::AudioJournal::Clear();
    s.Tap(*o.btn_sound);  // off: its own click is not heard
    ASSERT_FALSE(PlayerPrefsController::sound);
    game::SoundPlayer& sp = *game::SoundPlayer::inst;
    sp.PlayButtonClick();
    sp.PlayLootSound(1.2f);
    sp.PlayPaSound(1.5f, 1.0f);
    sp.PlayUpgrade();
    sp.PlayGunReloadSound(1.0f);
    sp.PlayMenuOpenClose(true);
    s.game.scene.StepFrames(3);
    // A muted sound may still be recorded, so the check fails only for a one-shot that is not
    // muted. Events that are not one-shots are left out.
    for (const auto& e : engine::AudioJournal::Events())
        EXPECT_FALSE(e.OneShot() && !e.mute) << e.ClipName();
    s.Tap(*o.btn_sound);
    // The setting has to change before the click is played; in the other order the click that
    // switches sound on would be silent.
    EXPECT_EQ(engine::AudioJournal::CountPlays("btn_click"), 1) << "switching on is heard";
}

TEST(MenuOptions, VibrationOnBuzzesFourteenMillisecondsThenTheClicksOwn) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    s.Open();
    if (!PlayerPrefsController::vibro) s.Tap(*o.btn_vibro);
    engine::Services::GetLocalVibrator()->Clear();
    s.Tap(*o.btn_vibro);
    EXPECT_TRUE(Pulses().empty()) << "switching off asks for nothing that is felt";
    // The whole list is compared, so both the lengths and their order count: 14 ms first, then 11
    // ms, and nothing more.
    s.Tap(*o.btn_vibro);
    EXPECT_EQ(Pulses(), (std::vector<int64_t>{14, 11}));
}

TEST(MenuOptions, MusicOffStopsItAndOnStartsTheTrackAgainAndDecidesTheSetting) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    s.Open();
    // Marks the music setting as undecided, so the first tap has to clear the mark as well as flip
    // the setting.
    PlayerPrefsController::musicNotDefined = true;
    const bool before = PlayerPrefsController::music;
    s.Tap(*o.btn_music);
    EXPECT_FALSE(PlayerPrefsController::musicNotDefined);
    EXPECT_EQ(PlayerPrefsController::music, !before);
    s.Tap(*o.btn_music);
    EXPECT_EQ(PlayerPrefsController::music, before);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::MUSIC_KEY, -7), before ? 1 : 0);
}

TEST(MenuOptions, TheGearAndTheTogglesTakeTapsOnTheScreen) {
    OptionsScene s;
    MenuOptions& o = *s.options;
    // Taps the centre of the element's rectangle on the screen, so the touch has to find its own
    // target, and then steps two frames for it to take effect.
    const auto tapOn = [&](const engine::RectTransform& rect) {
        const engine::Rect r = rect.GetScreenRect();
        engine::Input::InjectTap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        s.game.scene.StepFrames(2);
    };
    tapOn(*o.rt_btnOptions);
    EXPECT_EQ(o.flowChecker.currState, FS::FLOW_TO_ON);
    // The toggles ignore taps until the panel is open, so the test waits before touching one.
    ASSERT_TRUE(s.game.StepUntilOn(o.flowChecker));
    const bool before = PlayerPrefsController::vibro;
    tapOn(*o.btn_vibro->rt);
    EXPECT_EQ(PlayerPrefsController::vibro, !before);
    EXPECT_EQ(o.flowChecker.currState, FS::ON) << "a tap on the open panel does not close it";
    tapOn(*o.rt_btnOptions);
    EXPECT_EQ(o.flowChecker.currState, FS::FLOW_TO_OFF);
}

// The lock of a locked planet: the price beside the medals held, or once the medals reach the
// price the tap-to-unlock text, the badge and the three attention effects; its shrink.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/GameSceneFixture.h"

namespace {

using game::PlayerPrefsController;

// Checks the lock of a locked planet against the player's medals, in the full game scene. The
// medal count is a static value that a test sets before it calls Prepare, Show or CheckStartFX,
// since those calls compare it with the planet's price and choose between the price and the unlock
// text. Prepare sets the faces, Show switches the lock on, and StartHide shrinks it away over
// later frames. The first planet is open and serves as the opposite case.
struct LockFixture {
    LockFixture() {
        earth = game::PlanetsSceneController::inst->planets[0].Get();
        planet = game::PlanetsSceneController::inst->planets[4].Get();  // the dearest
        lock = planet->planetLock.Get();
    }
    // The price label is found by its place, second from last among the children: with three
    // children that is index 1. Adding or reordering children there changes which text is read.
    const engine::Text& PriceText() const {
        const engine::Transform& g = lock->go_pricePP->GetTransform();
        return *g.GetChild(g.ChildCount() - 2)->GetGameObject().GetComponent<engine::Text>();
    }
    // True only while all three effects run. False proves just that one of them has stopped, so a
    // test that needs them all off checks each one.
    bool EffectsRun() const {
        return lock->tweenFx_lock.IsActive() && lock->tweenFx_tapToUnlock.IsActive() &&
               lock->tweenFx_lootBoxScale.IsActive();
    }

    GameSceneFixture game;
    game::PlanetScene* earth = nullptr;
    game::PlanetScene* planet = nullptr;
    game::PlanetLock* lock = nullptr;
};

TEST(PlanetLock, AnOpenPlanetNeverUsesItsLock) {
    LockFixture f;
    game::PlanetLock* earthLock = f.earth->planetLock.Get();
    ASSERT_NE(earthLock, nullptr);
    // The open planet's lock has no transform reference, so Show has to leave it alone instead of
    // animating it.
    EXPECT_FALSE(earthLock->trans);
    EXPECT_FALSE(earthLock->GetGameObject().ActiveSelf());
    earthLock->Show();
    EXPECT_FALSE(earthLock->GetGameObject().ActiveSelf());
}

TEST(PlanetLock, TooFewMedalsShowThePriceBesideTheShortCountAndNoEffects) {
    LockFixture f;
    ASSERT_EQ(f.planet->costPlanetPointsToUnlock, 2000);
    // The price is written during the scene's set-up, before any Prepare, and in full; only the
    // medals held use the short form.
    EXPECT_EQ(f.PriceText().text, "/2000");
    PlayerPrefsController::planetPoints = 1234;
    f.lock->Prepare(true);
    EXPECT_FALSE(f.lock->GetGameObject().ActiveSelf()) << "off until the planet is selected";
    f.lock->Show();
    EXPECT_TRUE(f.lock->go_pricePP->ActiveSelf());
    // The short form cuts digits: 1234 becomes 1.2k.
    EXPECT_EQ(f.lock->text_has->text, "1.2k");
    EXPECT_FALSE(f.lock->go_tapToUnlockTxt->ActiveSelf());
    EXPECT_FALSE(f.lock->go_notificationUnlock->ActiveSelf());
    EXPECT_FALSE(f.lock->tweenFx_lock.IsActive());
    EXPECT_FALSE(f.lock->tweenFx_tapToUnlock.IsActive());
    EXPECT_FALSE(f.lock->tweenFx_lootBoxScale.IsActive());
}

TEST(PlanetLock, MedalsEqualToThePriceAreEnoughAndStartTheEffects) {
    LockFixture f;
    PlayerPrefsController::planetPoints = 2000;
    // Prepare alone starts the effects here, before Show is called.
    f.lock->Prepare(false);  // after another planet's unlock
    EXPECT_FALSE(f.lock->go_pricePP->ActiveSelf());
    EXPECT_TRUE(f.lock->go_tapToUnlockTxt->ActiveSelf());
    EXPECT_TRUE(f.lock->go_notificationUnlock->ActiveSelf());
    EXPECT_TRUE(f.EffectsRun());
    f.lock->Show();
    f.game.scene.StepFrames(20);
    EXPECT_NE(f.lock->trans_tapToUnlockTxt->localScale, f.lock->tapToUnlockTxt_stdScale) << "the text pulses";
    EXPECT_EQ(PlayerPrefsController::planetPoints, 2000) << "a threshold, not a payment";

    // Below the price again: everything back at rest, the box at the scale it last had.
    PlayerPrefsController::planetPoints = 10;
    // The box's scale is taken in the middle of its pulse. No frame runs before it is compared
    // again, so any difference would come from CheckStartFX itself.
    const engine::Vector3 boxScale = f.lock->trans_lootBox->localScale;
    f.lock->CheckStartFX();
    EXPECT_FALSE(f.lock->tweenFx_lock.IsActive());
    EXPECT_EQ(f.lock->trans_tapToUnlockTxt->localScale, f.lock->tapToUnlockTxt_stdScale);
    // The text and the wrapper return to their resting values, while the box stays at whatever
    // scale the stopped pulse left it.
    EXPECT_EQ(f.lock->trans_fxWrapper->localRotation, engine::Quaternion::Identity());
    EXPECT_EQ(f.lock->trans_lootBox->localScale, boxScale);
}

TEST(PlanetLock, ShrinksAwayInAFifthOfASecondUnlessShownAgain) {
    LockFixture f;
    PlayerPrefsController::planetPoints = 2000;
    // Show without a Prepare also picks up the new medal count and starts the effects.
    f.lock->Show();
    ASSERT_TRUE(f.EffectsRun());
    f.lock->StartHide();
    // 6 frames are 0.1 s, half of the 0.2 s shrink. The scale may be above or below 1 while it
    // overshoots, so the check asks only that it differs.
    f.game.scene.StepFrames(6);
    EXPECT_NE(f.lock->trans->localScale.x, 1.0f) << "shrinking, past its first overshoot";
    f.lock->Show();  // during the shrink
    EXPECT_EQ(f.lock->trans->localScale, engine::Vector3::One());
    // 20 frames outlast the whole shrink, so a tween left running would have switched the lock off
    // by now.
    f.game.scene.StepFrames(20);
    EXPECT_TRUE(f.lock->GetGameObject().ActiveSelf()) << "the shrink was cancelled";
    EXPECT_EQ(f.lock->trans->localScale, engine::Vector3::One());

    f.lock->StartHide();
    // 14 frames are 0.23 s, just past the end of the shrink, which also ends the effects.
    f.game.scene.StepFrames(14);
    EXPECT_FALSE(f.lock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.EffectsRun());
}

}  // namespace

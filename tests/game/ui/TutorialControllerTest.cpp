/*
 * Plays the tutorial lessons and hints inside a whole scene and checks what they leave behind:
 * time scale, darkening, button readiness, texts and saved marks. Most tests build a
 * GameSceneFixture, which fills the singletons that the helpers read, then start a fight and
 * alternate timed steps with player actions. The checks are cumulative, so changing one step's
 * length shifts the moments checked after it. The first fight hands over from dodge to drag to
 * release, level 2 runs the block lesson, and the weapon hints are tried at level 3.
 */
#include "game/ui/TutorialController.h"

#include <gtest/gtest.h>

#include "content/core/ContentStatics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/MeleeSword0.h"
#include "game/battle/MeleeSwordBig.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/tutorial/JHand.h"
#include "support/GameSceneFixture.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;
using game::TutorialController;

// Dereferences the singleton without a check, as the helpers below do, so a fixture must be alive
// when it is called.
TutorialController& Tut() {
    return *TutorialController::inst;
}
game::ControlButtonsController& Buttons() {
    return *game::ControlButtonsController::inst;
}
bool HandShown() {
    return game::JHand::inst->GetGameObject().ActiveSelf();
}
bool Darkened() {
    return game::DarkenScreen::inst->showing;
}

// The first level waits for the play button's own check to pass and clicks it, while other levels
// hide the menu and press play through the preparation state. It returns void because the ASSERT
// macros need that.
void StartFight(GameSceneFixture& game) {
    if (PlayerPrefsController::level == 1) {
        ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
        game::ButtonPlay::inst->OnClick();
    } else {
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
    }
    ASSERT_GT(game.StepUntilState(GameStateType::ACTIVE, 5.0), 0.0);
}

// Steps real time at 60 frames per second, whatever the time scale.
void StepReal(GameSceneFixture& game, float seconds) {
    game.scene.StepSeconds(seconds, GameSceneFixture::kFrame);
}

TEST(TutorialController, FirstFightLessonFreezesForEachStepAndEndsOnTheRelease) {
    GameSceneFixture game;
    StartFight(game);
    auto& t = Tut();
    auto* player = game::PlayerController::inst.Get();
    auto* enemy = game::EnemyController::inst.Get();
    // The lesson is already on when the fight turns ACTIVE, and the enemy may not act by itself
    // until the lesson lets it.
    EXPECT_TRUE(t.dodgeTutorialActive);
    EXPECT_FALSE(enemy->enemyCurr->allowBehaviour());

    // Through the blow and the freeze the dodge buttons stay not ready; no blow hurts.
    StepReal(game, 1.0f);
    EXPECT_FALSE(Buttons().buttonDodgeLeft->ready);
    // Damage is dealt directly, so equal health shows that the blow was refused rather than that
    // none arrived.
    const float health = player->health;
    player->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    EXPECT_EQ(player->health, health);
    StepReal(game, 0.1f);  // freeze at 1.05 s
    EXPECT_TRUE(Darkened());
    EXPECT_FALSE(Buttons().buttonDodgeLeft->ready);
    // This makes 1.7 s in all. Darkening came first, and the dodge buttons turn ready by the time
    // the clock has stopped, so both moments are checked.
    StepReal(game, 0.6f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Buttons().buttonDodgeLeft->ready);
    EXPECT_TRUE(Buttons().buttonDodgeRight->ready);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(t.textDodge->ActiveSelf());
    EXPECT_EQ(t.tmpDodge->text, "躲避");

    // While frozen the fight's clock stands, but the hand keeps growing on the unscaled one.
    const double gameTime = game.Now();
    // Held by value, because the transform's own scale goes on changing during the step.
    const engine::Vector3 handScale = game::JHand::inst->handTransform->localScale;
    StepReal(game, 0.2f);
    EXPECT_EQ(game.Now(), gameTime);
    EXPECT_GT(game::JHand::inst->handTransform->localScale.z, handScale.z);

    // The dodge itself ends the step: the clock runs again, the drag step takes over and the dodge
    // buttons go off, so they cannot be used on the way to the next freeze.
    player->Dodge(true);
    EXPECT_FALSE(t.dodgeTutorialActive);
    EXPECT_TRUE(t.dragTutorialActive);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Darkened());
    EXPECT_FALSE(Buttons().buttonDodgeLeft->ready);

    StepReal(game, 1.45f);  // the drag step freezes 1.4 s after the dodge
    EXPECT_TRUE(Darkened());
    EXPECT_FALSE(Buttons().buttonAttackRight->ready);
    // 2.05 s after the dodge the drag step is frozen, with the same order as before: darkening
    // first, the attack button later.
    StepReal(game, 0.6f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Buttons().buttonAttackRight->ready);
    EXPECT_TRUE(t.textDrag->ActiveSelf());
    EXPECT_EQ(t.tmpDrag->text, "拖动瞄准");
    EXPECT_TRUE(game::JHand::inst->tweenDragPunch.IsActive());

    // Starting the punch unfreezes the fight and moves on to the release step, which runs at
    // normal speed. The dodge buttons come back here.
    player->PreparePunch(true);
    EXPECT_FALSE(t.dragTutorialActive);
    EXPECT_TRUE(t.punchTutorialActive);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Buttons().buttonDodgeLeft->ready);
    // After 0.4 s of holding, the drag text has turned into the release text. The next test lets
    // go after 0.2 s and must not see it.
    StepReal(game, 0.4f);
    EXPECT_TRUE(t.textDrag->ActiveSelf());
    EXPECT_EQ(t.tmpDrag->text, "释放以打击");

    player->ReleasePunch(false);
    EXPECT_FALSE(t.punchTutorialActive);
    // Brackets the enemy's return: still held 0.45 s after the release, free at 0.55 s. The text
    // is gone by 0.85 s.
    StepReal(game, 0.45f);
    EXPECT_FALSE(enemy->enemyCurr->allowBehaviour());
    StepReal(game, 0.1f);
    EXPECT_TRUE(enemy->enemyCurr->allowBehaviour());
    StepReal(game, 0.3f);
    EXPECT_FALSE(t.textDrag->ActiveSelf());
    // The first fight's lesson is never saved.
    EXPECT_NE(engine::PlayerPrefs::GetInt("s_id02", -1), 1);
}

TEST(TutorialController, AFastReleaseSkipsTheReleaseText) {
    GameSceneFixture game;
    StartFight(game);
    auto* player = game::PlayerController::inst.Get();
    // The same 1.7 s as in the full lesson, so the dodge comes while the fight is frozen. The 2.0
    // s after it likewise reach past the drag freeze at 1.4 s.
    StepReal(game, 1.7f);
    player->Dodge(false);
    StepReal(game, 2.0f);
    player->PreparePunch(true);
    StepReal(game, 0.2f);
    player->ReleasePunch(false);
    // Time for a late text change to show itself, if the release had not cancelled it.
    StepReal(game, 0.5f);
    EXPECT_NE(Tut().tmpDrag->text, "释放以打击");
    EXPECT_FALSE(Tut().textDrag->ActiveSelf());
}

// The fight is in its dodge step, so the three hooks belong to other steps and must neither
// advance the lesson nor save it.
TEST(TutorialController, PressHooksDoNothingOutsideTheirStep) {
    GameSceneFixture game;
    StartFight(game);
    auto& t = Tut();
    t.CheckOnPunchPrepared();
    t.CheckOnPunchReleased();
    t.CheckOnBlockPressed();
    EXPECT_TRUE(t.dodgeTutorialActive);
    EXPECT_FALSE(t.dragTutorialActive || t.punchTutorialActive);
    EXPECT_NE(engine::PlayerPrefs::GetInt("s_id02", -1), 1);
}

TEST(TutorialController, BlockLessonAtLevelTwoSavesAndShowsTheShieldHint) {
    GameSceneFixture game(2);
    StartFight(game);
    auto& t = Tut();
    EXPECT_TRUE(t.blockTutorialActive);
    StepReal(game, 2.1f);  // blow at 1.15 s, freeze at 2.075 s
    EXPECT_TRUE(Darkened());
    EXPECT_FALSE(Buttons().buttonBlock->ready);
    StepReal(game, 0.6f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Buttons().buttonBlock->ready);
    // During the block step the attack button stays off, which leaves blocking as the way on. It
    // returns once the block starts.
    EXPECT_FALSE(Buttons().buttonAttackRight->ready);
    EXPECT_EQ(t.tmpDodge->text, "格挡");
    EXPECT_TRUE(HandShown());

    game::PlayerController::inst->StartBlocking();
    EXPECT_FALSE(t.blockTutorialActive);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(PlayerPrefsController::IsTutuorialBlockComplete());
    // The raw key is read as well as the getter, so a changed key fails here even if the getter
    // and setter still agree.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02", -1), 1);
    EXPECT_TRUE(Buttons().buttonAttackRight->ready);
    EXPECT_TRUE(Buttons().buttonDodgeRight->ready);
    EXPECT_FALSE(t.IsTutorialBlockRequired());

    // The shield hint appears between 1.2 s and 1.3 s after the block and is gone 3.4 s later.
    StepReal(game, 1.2f);
    EXPECT_FALSE(t.textEnergyShield->ActiveSelf());
    StepReal(game, 0.1f);
    EXPECT_TRUE(t.textEnergyShield->ActiveSelf());
    EXPECT_TRUE(t.hintActive);
    StepReal(game, 3.4f);
    EXPECT_FALSE(t.textEnergyShield->ActiveSelf());
    EXPECT_FALSE(t.hintActive);
}

TEST(TutorialController, BlockIsRequiredOnlyAtLevelTwoUntilSaved) {
    struct Case {
        int level;
        bool saved;
        bool ignore;
        bool required;
    };
    // The second row is the one that requires the lesson. Each other row differs from it in one
    // value: level, saved mark or ignore flag.
    const Case cases[] = {{1, false, false, false},
                          {2, false, false, true},
                          {3, false, false, false},
                          {2, true, false, false},
                          {2, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << " saved " << c.saved << " ignore " << c.ignore);
        GameSceneFixture game(c.level);
        if (c.saved) PlayerPrefsController::SetTutorialBlockComplete();
        // Set once the scene is up, because the controller clears the flag on activation outside
        // the editor.
        Tut().ignoreTutorials = c.ignore;
        EXPECT_EQ(Tut().IsTutorialBlockRequired(), c.required);
    }
}

TEST(TutorialController, IgnoreTutorialsIsClearedOutsideTheEditor) {
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "device");
        TestScene scene;
        game::GameManager::isEditor = editor;
        engine::GameObject& go = scene.Object("tutorial");
        // The object stays inactive until the flag is set, so that activation finds it true and
        // has something to clear.
        go.SetActive(false);
        auto& t = go.AddComponent<TutorialController>();
        t.ignoreTutorials = true;
        go.SetActive(true);
        EXPECT_EQ(t.ignoreTutorials, editor);
    }
}

TEST(TutorialController, WeaponHintsRunOnceAndAreSkippedWhileAnotherShows) {
    GameSceneFixture game(3);
    auto& t = Tut();
    t.CheckChargeGunTutorial();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02chg", -1), 1);  // saved at its start
    EXPECT_TRUE(t.textChargeGun->ActiveSelf());
    game.scene.Step(GameSceneFixture::kFrame);
    EXPECT_TRUE(t.hintActive);

    t.CheckSwordTutorial();  // another hint is on screen
    // A skipped hint is not marked as saved, so it can still run later, as the end of this test
    // shows.
    EXPECT_NE(engine::PlayerPrefs::GetInt("s_id02swrd", -1), 1);
    EXPECT_FALSE(t.textSword->ActiveSelf());

    // Long enough for the first hint to finish. That frees the screen for the sword hint and
    // proves that the repeated charge gun call is stopped by its saved mark, not by a hint on
    // show.
    StepReal(game, 3.4f);
    EXPECT_FALSE(t.textChargeGun->ActiveSelf());
    EXPECT_FALSE(t.go_arrowDown->ActiveSelf());
    t.CheckChargeGunTutorial();  // once only
    EXPECT_FALSE(t.textChargeGun->ActiveSelf());

    t.CheckSwordTutorial();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02swrd", -1), 1);
    EXPECT_TRUE(t.textSword->ActiveSelf());
    EXPECT_TRUE(t.go_arrowDown->ActiveSelf());
}

// A player who owns only the two-handed sword meets the hint too.
TEST(TutorialController, EitherSwordsStrikePreparationStartsTheSwordHint) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "two-handed sword" : "sword");
        content::ResetContentStatics();  // a fresh process for each
        GameSceneFixture game(3);
        // The strike preparation is called directly on a bare object, so no fight has to run.
        engine::GameObject& go = game.scene.Object("sword");
        if (big)
            go.AddComponent<game::MeleeSwordBig>().OnAttackPrepare();
        else
            go.AddComponent<game::MeleeSword0>().OnAttackPrepare();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02swrd", -1), 1);
        EXPECT_TRUE(Tut().textSword->ActiveSelf());
    }
}

TEST(TutorialController, EnsureBlockIsEquippedOnlyWhenOwnedAndNoneInASlot) {
    enum class Has { NONE, OWNED, EQUIPPED };
    for (Has has : {Has::NONE, Has::OWNED, Has::EQUIPPED}) {
        SCOPED_TRACE(static_cast<int>(has));
        GameSceneFixture game(2);
        auto& t = Tut();
        ASSERT_TRUE(t.shieldItem);
        auto* slots = game::EquipSlotsController::inst.Get();
        auto* pools = game::EquipTypePoolsController::inst.Get();
        game::EquipSlot* shieldSlot = slots->Slot(game::EquipSlotType::SHIELD);
        // Start from no shield in the slot.
        if (shieldSlot->selectedItem)
            shieldSlot->CheckClickedItem(shieldSlot->selectedItem.Get(), false, false);
        const int id = t.shieldItem->Item_Unique_ID;
        if (has == Has::NONE) pools->instances_primID_rarLvl.erase(id);
        // Makes sure that at least one shield is owned, so that index 0 below exists.
        if (has != Has::NONE && pools->instances_primID_rarLvl[id].Count() == 0)
            pools->GenerateLoot(t.shieldItem.Get(), 1, true);
        game::EquipItem* first = has == Has::NONE ? nullptr : pools->instances_primID_rarLvl[id][0];
        if (has == Has::EQUIPPED) shieldSlot->CheckClickedItem(first, false, false);
        ASSERT_EQ(shieldSlot->selectedItem.Get() != nullptr, has == Has::EQUIPPED);

        t.EnsureBlockIsEquipped();
        // One comparison covers the three cases: nothing owned leaves the slot empty (null), an
        // owned shield is put in, and an equipped one stays rather than being toggled off.
        EXPECT_EQ(shieldSlot->selectedItem.Get(), first);
    }
}

TEST(TutorialController, ALessonWhoseFightEndsBeforeTheFreezeNeverFreezes) {
    GameSceneFixture game;
    StartFight(game);
    // Wins the fight before the first freeze, due at 1.05 s. The 2 s that follow pass that moment,
    // so a freeze still pending would show as a time scale of 0.
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    ASSERT_EQ(game.State(), GameStateType::LEVEL_COMPLETE);
    StepReal(game, 2.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Tut().dodgeTutorialActive);
}

}  // namespace

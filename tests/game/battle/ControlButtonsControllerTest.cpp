// The combat buttons in the whole scene: laid out by the equipped items, pressed and dragged by
// touches at their screen points, enabled, tilted and shaken on unscaled time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/battle/ControlButtonsContent.h"
#include "content/scene/GameScene.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

using game::ControlButton;
using game::ControlButtonsController;
using Mode = game::ControlButtonPresentationMode;

namespace {

constexpr int kHammer = 101, kMinigun = 201, kGreatsword = 106, kShield = 301;

// Takes an item the pools already hold, and makes one from its template only when there is none.
// The template index both picks the prefab and goes along to InstantiateItem; a negative one would
// turn into a huge size_t, and at() would throw instead of reading outside the list.
game::EquipItem* Owned(int id) {
    auto* pools = game::EquipTypePoolsController::inst.Get();
    if (game::EquipItem* item = pools->GetFirstItemOfPrimaryID(id)) return item;
    const int p = pools->FindTemplateIndex(id);
    return pools->InstantiateItem(pools->itemsPrefabs.at(static_cast<size_t>(p)).Get(), 0, 1, p);
}

// Fills slots in the order of the list. It needs a live scene, and comes before StartFight so that
// the entrance lays the buttons out for these items.
void Equip(const std::vector<int>& ids) {
    for (int id : ids)
        game::EquipSlotsController::inst->FindAndUseSlotForItem(Owned(id), false);
}

// Level 4: no tutorial holds the buttons back. The enemy is prepared as a mission would.
void StartFight(GameSceneFixture& game) {
    // The result is not checked, because both outcomes are handled below: a play button that is on
    // gets a real tap, otherwise the same start is called directly.
    game.StepUntil(
        [] { return game::ButtonPlay::inst->flowChecker.currState == game::FlowChecker::FlowState::ON; },
        1.0);
    game::EnemyController::inst->PrepareDefault();
    if (game::ButtonPlay::inst->flowChecker.currState == game::FlowChecker::FlowState::ON) {
        engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
    } else {
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
    }
    // ASSERT_GT compiles only in a function that returns void. A failure here leaves this helper,
    // and the calling test carries on with its next line.
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE, 5.0), 0.0);
    game.scene.StepFrames(40, GameSceneFixture::kFrame);  // the entrance moves are over
}

// The panel belongs to the scene of the current fixture, so the reference must be taken again for
// each new fixture.
ControlButtonsController& Panel() {
    return *ControlButtonsController::inst;
}

// Counts inactive objects too, as the buttons are built hidden. The panel's own transform is among
// the results and is taken off, so a panel with nothing built gives 0.
int ObjectsUnder(const ControlButtonsController& panel) {
    return static_cast<int>(panel.GetGameObject().GetComponentsInChildren<engine::Transform>(true).size()) -
           1;
}

bool Shown(const ControlButton& b) {
    return b.parentObject->ActiveSelf();
}

// The middle of the holder's rectangle on the screen: an x of 100 and a width of 50 give 125. The
// content's button points are in the same space, so one point serves both as the place to touch
// and as the expected position.
engine::Vector2 HolderScreenPoint(const ControlButton& b) {
    const engine::Rect r = b.parentTransform->GetScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// One call is one frame: the touch is injected first and the step then handles it, so its effects
// can be checked on return. The finger is number 0 each time, so a Began must be closed by an
// Ended before the next press.
void Touch(GameSceneFixture& game, engine::Vector2 p, engine::TouchPhase phase) {
    engine::Input::InjectTouch(0, p, phase);
    game.scene.Step(GameSceneFixture::kFrame);
}

}  // namespace

// The buttons wait for the first fight: outside one, the panel's readers find nothing to touch;
// the entrance builds them hidden before its first frame, and a later show uses the same ones.
TEST(ControlButtonsController, TheFirstFightsEntranceBuildsTheButtonsThatLaterShowsReuse) {
    GameSceneFixture game(4);
    Equip({kHammer, kShield});
    ControlButtonsController& panel = Panel();
    EXPECT_FALSE(panel.holders.Built());
    EXPECT_EQ(ObjectsUnder(panel), 0);
    // These three calls come while no button exists. They have to cope with that, and must not
    // build the buttons as a side effect.
    panel.SetButtonsEnable(false, true);
    panel.ShakeButtons(1.0f);
    panel.Hide();
    game.scene.StepFrames(60, GameSceneFixture::kFrame);
    EXPECT_FALSE(panel.holders.Built()) << "the menu's frames and the panel's readers leave them waiting";

    // Starts the fight by direct calls instead of StartFight, so that the buttons can be looked at
    // before a single frame has been stepped.
    game::EnemyController::inst->PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_TRUE(panel.holders.Built());
    const int built = ObjectsUnder(panel);
    EXPECT_GT(built, 0);
    // Kept as a copy of the pointers, to compare with the list after the second show: equal
    // pointers mean the same buttons and not rebuilt ones.
    const auto buttons = panel.Buttons();
    for (ControlButton* b : buttons) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(Shown(*b)) << b->GetGameObject().name << " waits for the show";
    }

    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE, 5.0), 0.0);
    game.scene.StepFrames(40, GameSceneFixture::kFrame);
    const auto points = content::ControlButtonPoints();
    Touch(game, points.dodgeLeft, engine::TouchPhase::Began);
    EXPECT_TRUE(game::PlayerController::inst->dodge) << "the button answers with its action";
    Touch(game, points.dodgeLeft, engine::TouchPhase::Ended);

    panel.Hide();
    game.scene.StepFrames(90, GameSceneFixture::kFrame);
    ASSERT_FALSE(Shown(*panel.buttonDodgeLeft));
    panel.OnGoActive();
    game.scene.StepFrames(40, GameSceneFixture::kFrame);
    EXPECT_EQ(panel.Buttons(), buttons);
    // The pointers alone would not reveal extra objects left under the panel by a second build;
    // the count does.
    EXPECT_EQ(ObjectsUnder(panel), built);
    EXPECT_EQ(HolderScreenPoint(*panel.buttonDodgeLeft), points.dodgeLeft);
}

TEST(ControlButtonsController, LaysOutTheButtonsByTheEquippedItems) {
    const auto points = content::ControlButtonPoints();
    // The expectations follow two separate choices. Whether the left attack is shown decides the
    // right attack's mode and place, and whether the block is shown decides the dodge's. A
    // greatsword with a shield therefore gives ALTERNATIVE_1 at attackRightAlone but DEFAULT at
    // dodgeLeft, and a minigun without a shield gives the reverse. The leftLook value is 1 for the
    // gun and 0 in the other rows.
    struct Case {
        std::vector<int> items;
        bool left, block;
        Mode right, dodge;
        int leftLook;
        engine::Vector2 rightAt, dodgeLeftAt;
        const char* why;
    };
    const Case cases[] = {
        {{},
         false,
         false,
         Mode::ALTERNATIVE_1,
         Mode::ALTERNATIVE_1,
         0,
         points.attackRightAlone,
         points.dodgeLeftNoShield,
         "bare hands, no shield"},
        {{kHammer, kShield},
         true,
         true,
         Mode::DEFAULT,
         Mode::DEFAULT,
         0,
         points.attackRight,
         points.dodgeLeft,
         "one-handed weapon and a shield"},
        {{kGreatsword, kShield},
         false,
         true,
         Mode::ALTERNATIVE_1,
         Mode::DEFAULT,
         0,
         points.attackRightAlone,
         points.dodgeLeft,
         "two-handed weapon"},
        {{kMinigun},
         true,
         false,
         Mode::DEFAULT,
         Mode::ALTERNATIVE_1,
         1,
         points.attackRight,
         points.dodgeLeftNoShield,
         "a gun (left hand) and no shield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each row, so that items equipped for one row cannot change the layout of
        // the next.
        GameSceneFixture game(4);
        Equip(c.items);
        StartFight(game);
        ControlButtonsController& panel = Panel();
        EXPECT_TRUE(Shown(*panel.buttonAttackRight));
        EXPECT_EQ(Shown(*panel.buttonAttackLeft), c.left);
        EXPECT_EQ(Shown(*panel.buttonBlock), c.block);
        EXPECT_TRUE(Shown(*panel.buttonDodgeLeft) && Shown(*panel.buttonDodgeRight));
        EXPECT_EQ(panel.buttonAttackRight->presentationMode, c.right);
        EXPECT_EQ(panel.buttonDodgeLeft->presentationMode, c.dodge);
        EXPECT_EQ(panel.buttonAttackLeft->displayType, c.leftLook);
        EXPECT_EQ(HolderScreenPoint(*panel.buttonAttackRight), c.rightAt);
        EXPECT_EQ(HolderScreenPoint(*panel.buttonDodgeLeft), c.dodgeLeftAt);
        if (c.left) {
            EXPECT_EQ(HolderScreenPoint(*panel.buttonAttackLeft), points.attackLeft);
        }
        if (c.block) {
            EXPECT_EQ(HolderScreenPoint(*panel.buttonBlock), points.block);
        }
        // Hidden buttons are left out: readiness is only expected of those the player can press.
        for (ControlButton* b : panel.Buttons()) {
            if (Shown(*b)) {
                EXPECT_TRUE(b->ready && b->button->interactable) << b->GetGameObject().name;
            }
        }
    }
}

TEST(ControlButtonsController, ButtonsEnterAndLeaveOnUnscaledTime) {
    GameSceneFixture game(4);
    Equip({kHammer, kShield});
    StartFight(game);
    ControlButtonsController& panel = Panel();
    engine::Time::SetTimeScale(0.1f);  // slow motion must not slow the buttons
    panel.Hide();
    game.scene.StepFrames(30, GameSceneFixture::kFrame);  // 0.45 s out
    // Thirty frames are 0.5 s of unscaled time but only 0.05 s at a scale of 0.1, so buttons moved
    // by scaled time would still be on show here.
    EXPECT_FALSE(Shown(*panel.buttonAttackRight));
    EXPECT_FALSE(Shown(*panel.buttonDodgeRight));
    EXPECT_TRUE(Shown(*panel.buttonBlock)) << "stays until the panel has turned away";
    engine::Time::SetTimeScale(1.0f);
    game.scene.StepFrames(40, GameSceneFixture::kFrame);
    EXPECT_FALSE(Shown(*panel.buttonBlock));
    // Compares the turn as an angle between two quaternions, since the same pose can be written as
    // different Euler angles: (180, 0, 0) is also (0, 180, 180).
    EXPECT_NEAR(
        engine::Quaternion::Angle(panel.GetTransform().localRotation, engine::Quaternion::Euler(180, 0, 0)),
        0.0f, 0.5f);

    engine::Time::SetTimeScale(0.1f);
    panel.OnGoActive();
    // Forty frames are about 0.67 s, just over the 0.6 s that the last button needs. On scaled
    // time only 0.067 s would have passed, and it would not even have started.
    game.scene.StepFrames(40, GameSceneFixture::kFrame);  // the last enters after 0.2 s and takes 0.4 s
    EXPECT_EQ(HolderScreenPoint(*panel.buttonDodgeRight), content::ControlButtonPoints().dodgeRight);
    // The scale holds for the whole engine and not just for this panel, so it is put back before
    // the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST(ControlButtonsController, TouchesAtTheButtonsPressThemAndADragFromAnAttackAims) {
    GameSceneFixture game(4);
    Equip({kHammer, kShield});
    StartFight(game);
    ControlButtonsController& panel = Panel();
    const auto points = content::ControlButtonPoints();
    auto* player = game::PlayerController::inst.Get();
    auto* aim = game::ObservableParent::inst.Get();

    Touch(game, points.block, engine::TouchPhase::Began);
    EXPECT_TRUE(player->blocking);
    EXPECT_TRUE(panel.buttonBlock->pressed);
    EXPECT_EQ(panel.buttonBlock->button->lastPos_down, points.block);
    // The aim keeps two flags: a block raises only the one for control buttons, while the press of
    // an attack further down raises the fire flag as well as starting the drag.
    EXPECT_TRUE(aim->onControlButtonPressed);
    EXPECT_FALSE(aim->onFireButtonPressed);
    Touch(game, points.block, engine::TouchPhase::Ended);
    // The lift asks for the release; a block holds its minimum time before it lets go.
    EXPECT_GE(game.StepUntil([&] { return !player->blocking; }, 2.0), 0.0) << "the release action ran";
    // The player has to be able to dodge again before the next press. The wait itself asserts
    // nothing; a dodge that stayed unavailable would show in the checks that follow.
    game.StepUntil([&] { return player->dodgeLeftAvailable(); }, 2.0);
    EXPECT_FALSE(aim->onControlButtonPressed);

    Touch(game, points.dodgeLeft, engine::TouchPhase::Began);
    EXPECT_TRUE(panel.buttonDodgeLeft->pressed);
    Touch(game, points.dodgeLeft, engine::TouchPhase::Ended);
    EXPECT_FALSE(panel.buttonDodgeLeft->pressed);

    // Press the right attack and drag far to the right: the aim gets the drag, the button
    // follows the finger 85 units below it and turns no more than 30 degrees.
    ControlButton& attack = *panel.buttonAttackRight;
    Touch(game, points.attackRight, engine::TouchPhase::Began);
    EXPECT_TRUE(aim->onFireButtonPressed);
    // Read after the press and not before it, so that the later difference can only come from the
    // drag.
    const engine::Vector2 aimedBefore = aim->mouseLastPos;
    const engine::Vector2 finger{1060.0f, 700.0f};
    // Twenty moves of one frame each, in equal parts of the way. The last has t = 20 / 20 = 1, so
    // the drag ends on the finger's point, which the position checks below rely on.
    for (int i = 1; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        Touch(game, points.attackRight + (finger - points.attackRight) * t, engine::TouchPhase::Moved);
    }
    EXPECT_TRUE(attack.sticked);
    EXPECT_FALSE(aim->mouseLastPos == aimedBefore) << "the aim follows the drag";
    const engine::Vector2 holder = attack.parentTransform->anchoredPosition;
    // For the finger at (1060, 700) the holder is expected at 1060 - 540 = 520 across and 700 - 85
    // = 615 up.
    EXPECT_NEAR(holder.x, finger.x - 540.0f, 1e-3);
    EXPECT_NEAR(holder.y, finger.y - 85.0f, 1e-3);
    EXPECT_NEAR(game::Tween::GetRotation(attack.parentTransform->GetTransform()).y, 30.0f, 1e-3);
    // While it is dragged the holder hangs under selectedTransform. It has to return to the panel
    // after the release, which the last line of the test checks.
    EXPECT_EQ(attack.parentTransform->GetTransform().Parent(), &panel.selectedTransform->GetTransform());

    Touch(game, finger, engine::TouchPhase::Ended);
    EXPECT_FALSE(aim->onFireButtonPressed);
    // The fire flag drops in the frame of the lift, but the button takes time to travel home, so
    // its place and parent are checked 20 frames later.
    game.scene.StepFrames(20, GameSceneFixture::kFrame);
    EXPECT_FALSE(attack.sticked);
    EXPECT_EQ(HolderScreenPoint(attack), points.attackRight) << "back at rest";
    EXPECT_EQ(attack.parentTransform->GetTransform().Parent(), &panel.GetTransform());
}

TEST(ControlButtonsController, DisablingSparesAHeldButtonUnlessAskedAndSkipsButtonsNotReady) {
    GameSceneFixture game(4);
    Equip({kHammer, kShield});
    StartFight(game);
    ControlButtonsController& panel = Panel();
    const auto points = content::ControlButtonPoints();
    auto* player = game::PlayerController::inst.Get();

    Touch(game, points.block, engine::TouchPhase::Began);
    // The second argument says whether a button being held is disabled too: false spares the block
    // under the finger, and the same call with true, below, takes it as well.
    panel.SetButtonsEnable(false, false);
    EXPECT_TRUE(panel.buttonBlock->button->interactable) << "the held button keeps working";
    EXPECT_FALSE(panel.buttonDodgeLeft->button->interactable);
    EXPECT_TRUE(panel.buttonDodgeLeft->boxCollider2D->Enabled()) << "its blocker takes the touch";
    EXPECT_TRUE(player->blocking);
    panel.SetButtonsEnable(false, true);
    EXPECT_FALSE(panel.buttonBlock->button->interactable);
    // Disabling by force also ends the press, although the finger is still down. The lift that
    // follows therefore reaches a button that has already been released.
    EXPECT_FALSE(panel.buttonBlock->pressed);
    // Released first: the block lets go once its minimum time is over.
    EXPECT_GE(game.StepUntil([&] { return !player->blocking; }, 2.0), 0.0) << "released first";
    Touch(game, points.block, engine::TouchPhase::Ended);
    // The block must be available again before the buttons are enabled, because enabling skips
    // buttons that are not ready and the check on the block below would fail.
    game.StepUntil([&] { return player->blockAvailable(); }, 3.0);  // the block's reload

    // Makes only the left dodge not ready, so that the enabling that follows has one button to
    // skip and others to switch on.
    panel.buttonDodgeLeft->OnReady(0.0f, 1.0f);
    panel.SetButtonsEnable(true, false);
    EXPECT_FALSE(panel.buttonDodgeLeft->button->interactable);
    EXPECT_TRUE(panel.buttonDodgeRight->button->interactable);
    EXPECT_TRUE(panel.buttonBlock->button->interactable);

    // A not-ready button under the finger blocks the touch: the fight's touch area never sees it.
    const engine::Vector2 aimedBefore = game::ObservableParent::inst->mouseLastPos;
    Touch(game, points.dodgeLeft, engine::TouchPhase::Began);
    // Moves 40 units between press and lift, so that a touch which got through to the aim would
    // change its last position.
    Touch(game, points.dodgeLeft + engine::Vector2{0, 40}, engine::TouchPhase::Moved);
    Touch(game, points.dodgeLeft, engine::TouchPhase::Ended);
    EXPECT_FALSE(panel.buttonDodgeLeft->pressed);
    EXPECT_TRUE(game::ObservableParent::inst->mouseLastPos == aimedBefore);
}

TEST(ControlButton, ShowsReadinessWithItsFillAndColours) {
    GameSceneFixture game(4);
    Equip({kHammer, kShield});
    StartFight(game);
    ControlButton& b = *Panel().buttonBlock;
    const engine::Color grey{0.06666667f, 0.06666667f, 0.06666667f, 1.0f};
    engine::MaterialPropertyBlock block;

    // Readiness is the first argument measured against the second. At 0 of 1 the background takes
    // the inactive colour and the fill appears; the sprite turns black, while the mesh turns dark
    // grey.
    b.OnReady(0.0f, 1.0f);
    EXPECT_FALSE(b.ready);
    EXPECT_EQ(b.bckImage->color, b.colorDeactive);
    EXPECT_EQ(b.actionSprite->color, engine::Color::Black());
    EXPECT_TRUE(b.fillImage->Enabled());
    b.actionMeshRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), grey);

    b.OnReady(0.25f, 1.0f);  // reloading: only the fill moves
    EXPECT_FALSE(b.ready);
    EXPECT_FALSE(b.button->interactable);
    // The fill slides from its hidden position towards zero as readiness grows. At 0.25 it has 1 -
    // 0.25 = 0.75 of the way left, so a hidden y of -100 would stand at -75.
    EXPECT_EQ(b.fillTransform->GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vector2{b.fillPosHidden.x, b.fillPosHidden.y} * 0.75f));

    // Partly ready is enough to press the button. At 0.5 the background is expected at 75% of the
    // active colour, while the fill already has that colour in full.
    b.OnPartialReady(0.5f, true);
    EXPECT_TRUE(b.ready);
    EXPECT_TRUE(b.button->interactable);
    engine::Color expected = b.colorActive * 0.75f;
    // The dimming is for red, green and blue only; the background stays opaque.
    expected.a = 1.0f;
    EXPECT_EQ(b.bckImage->color, expected);
    EXPECT_EQ(b.fillImage->color, b.colorActive);

    b.OnReady(1.0f, 1.0f);
    EXPECT_EQ(b.bckImage->color, b.colorActive);
    EXPECT_FALSE(b.fillImage->Enabled());
    b.actionMeshRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color::White());

    // Hidden, the button ignores readiness.
    ControlButton& hidden = *Panel().buttonAttackLeft;
    Panel().buttonAttackLeft->Disable();
    hidden.OnReady(0.0f, 1.0f);
    // The same call made the shown block button not ready at the start of this test. Here ready
    // must keep the value it had before.
    EXPECT_TRUE(hidden.ready);
}

// Both rounds break off a press tilt halfway and differ only in the cause. A release turns the
// button back from where it is, while losing readiness lets the tilt finish first, so the angle
// 0.1 s later is smaller in one round and larger in the other.
TEST(ControlButton, PressTiltReturnsAtOnceOnReleaseButOnlyAfterArrivingWhenNotReady) {
    for (bool release : {true, false}) {
        SCOPED_TRACE(release ? "released" : "not ready");
        GameSceneFixture game(4);
        Equip({kHammer, kShield});
        StartFight(game);
        ControlButton& b = *Panel().buttonDodgeRight;
        b.OnDown();
        game.scene.StepFrames(6, GameSceneFixture::kFrame);  // 0.1 s of the 0.2 s tilt
        // Reads the press layer alone, so rotation from other causes, such as shaking, does not
        // enter the comparison.
        const float halfway = b.GetRotation(ControlButton::ROT_LAYER_ONPRESS).x;
        // Makes sure that the tilt is well under way; from an angle near zero, a fall after the
        // release could not be told from no movement.
        ASSERT_GT(halfway, 8.0f);
        if (release)
            b.OnUp();
        else
            b.OnReady(0.0f, 1.0f);
        game.scene.StepFrames(6, GameSceneFixture::kFrame);
        const float later = b.GetRotation(ControlButton::ROT_LAYER_ONPRESS).x;
        if (release) {
            EXPECT_LT(later, halfway);
        } else {
            EXPECT_GT(later, halfway) << "it went on to the pressed pose first";
        }
        // Half a second more is enough for both ways back, so each round must end with no press
        // tilt left.
        game.scene.StepFrames(30, GameSceneFixture::kFrame);
        EXPECT_FLOAT_EQ(b.GetRotation(ControlButton::ROT_LAYER_ONPRESS).x, 0.0f);
    }
}

TEST(ControlButton, ASecondHitShakesOnFromWhereTheFirstLeftTheButton) {
    GameSceneFixture game(4);
    StartFight(game);
    ControlButton& b = *Panel().buttonAttackRight;
    // A shake that stays still for its first half shows what carries over from the last one.
    b.easingBomb = std::make_unique<game::Easing::Curve>(
        engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 0.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
    // Shaking draws on random numbers; a fixed seed gives the same shake on each run, so the
    // limits below do not pass or fail by chance.
    engine::Random::InitState(7);
    b.EnableShaking(1.0f);
    game.scene.StepFrames(40, GameSceneFixture::kFrame);
    const engine::Vector3 left = b.GetRotation(ControlButton::ROT_LAYER_SHAKE);
    // The second hit has to come while the button is clearly turned away from rest, or there would
    // be nothing to carry over.
    ASSERT_GT(left.Magnitude(), 5.0f);
    b.EnableShaking(1.0f);
    game.scene.StepFrames(2, GameSceneFixture::kFrame);  // the repeat, then the new cycle's first step
    // The curve is flat at its start, so the new shake adds almost nothing yet and the rotation
    // must stay within 5% of what the first one left. A shake that began again from zero would be
    // off by the whole amount.
    EXPECT_LT((b.GetRotation(ControlButton::ROT_LAYER_SHAKE) - left).Magnitude(), 0.05f * left.Magnitude());
    game.scene.StepFrames(70, GameSceneFixture::kFrame);
    // The curve ends at 0, so the carried rotation must fade out along with the second shake, and
    // the button's position must be back at zero too.
    EXPECT_NEAR(b.GetRotation(ControlButton::ROT_LAYER_SHAKE).Magnitude(), 0.0f, 1e-4);
    EXPECT_EQ(b.transform->anchoredPosition, engine::Vector2{});

    // From rest nothing of the earlier shake comes back.
    b.EnableShaking(0.5f);
    game.scene.Step(GameSceneFixture::kFrame);
    // The flat start of the curve adds nothing in this first frame, so a rotation other than zero
    // could only be a remainder of the earlier shakes.
    EXPECT_NEAR(b.GetRotation(ControlButton::ROT_LAYER_SHAKE).Magnitude(), 0.0f, 1e-4);
}

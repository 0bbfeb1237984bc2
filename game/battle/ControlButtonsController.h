#pragma once
// The five combat buttons of a fight: attack with the right and the left hand, block, dodge
// left and right. It wires each to the player's combat controller, lays them out at the start
// of a fight by what the robot carries (one attack button for a two-handed weapon or bare
// hands, no block button without a shield), turns the panel in and out, and enables and shakes
// them all at once.
#include <array>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonAttack.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"

namespace game {

class ControlButtonsController : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Lays out and shows the buttons: the fight's entrance, the revive, the next challenge enemy.
    void OnGoActive();
    // The buttons take input once the fight is active.
    void OnActive();
    void Hide();
    void SetButtonsEnable(bool enabled, bool disbaleAnyway);
    // The robot was hit.
    void ShakeButtons(float force);
    std::array<ControlButton*, 5> Buttons() const;

    float posYOffset() const { return posYOffsetCurr; }
    // Puts the panel and the selected-button layer at that height.
    void SetPosYOffset(float value);

    static inline engine::Ref<ControlButtonsController> inst;
    // The five buttons with their holders, shown only in a fight: built when the first fight's
    // entrance starts, or by the first show on any other road. Readers outside a fight find the
    // button references empty and skip them, as they skip hidden buttons. The panel itself, its
    // height and the selected-button layer stay with the scene: the lessons read the height.
    engine::DeferredPart holders{"the combat buttons"};  // set up by Start, now or when built
    engine::Ref<engine::RectTransform> transform;
    engine::Ref<ControlButtonAttack> buttonAttackRight;
    engine::Ref<ControlButtonAttack> buttonAttackLeft;
    engine::Ref<ControlButton> buttonBlock;
    engine::Ref<ControlButton> buttonDodgeLeft;
    engine::Ref<ControlButton> buttonDodgeRight;
    engine::Ref<engine::RectTransform> selectedTransform;  // a dragged button's holder moves here
    engine::AnimationCurve showRotCurve;
    engine::Vector3 rotHidden{180.0f, 0.0f, 0.0f};
    engine::Vector3 rotDiff;
    const Easing* easingShow = nullptr;
    TweenValue tweenShow;
    engine::AnimationCurve hintArrowBlinkScaleCurve;
    float posYOffsetAndroidAds = 45.0f;
    float posYOffsetIOSAds = 85.0f;
    float posYOffsetCurr = 0.0f;

private:
    void InitButtons();
    void ShowStep(float v);
    void OnShowComplete();
};

}  // namespace game

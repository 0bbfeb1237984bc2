#pragma once
// The menu tutorials' arrow: a bobbing arrow with a soft round hole that dims everything but a
// circle round its target (a tab, a button, an equipment slot, a moving card). It fades in and
// out on game time, swings on the unscaled clock, glides between targets and may re-parent
// itself to what it points at so that it scrolls and scales with it. Only TutorialController
// drives it.
//
// Positions are the interface's: "local" is the anchored position in the parent's units and
// "world" the point on the root canvas. The arrow and the hole are placed in the arrow's own
// turned frame (its z rotation), since the layout of rectangles does not turn children itself.
// Follow offsets are authored in world units, canvasUnitsPerWorldUnit canvas units each.
#include <functional>
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class EquipSlot;

class ShopHint : public engine::Behaviour {
public:
    void Awake() override;

    // Above a tab button of the bottom bar (the rectangle of its outline).
    void ShowOnMenuBar(engine::RectTransform* parentTo);
    // time <= 0: 0.15 s; delay <= 0: none; parent none keeps the present one.
    void Show(const TransformValues& tv, float time, float delay, engine::Vector3 holePos, engine::Vector3 holeScale,
              engine::RectTransform* parent, bool restoreSacleOne);
    void ShowOnIAP_ComboOffer();
    void ShowPointToEquipSlot(EquipSlot* slotWithUpgradeableItem);
    // parent none: the tutorial panel; time <= 0: 0.3 s.
    void GoToPos(const TransformValues& posTo, float time, engine::RectTransform* parent, engine::Vector3 holePos,
                 engine::Vector3 holeScale);
    void GoToUpgrade_Btn();
    // Follows transformFollow's world position through the glide, and no longer after it.
    void GoToTransform(engine::RectTransform* transformFollow, engine::Vector3 posFollowOffset,
                       engine::Vector3 arrowRot, engine::Vector3 holePos, engine::Vector3 holeScale, float time);
    // onComplete runs once, when the fade-out ends (not when a show interrupts it).
    void Hide(std::function<void()> onComplete, float time);
    // Back under the tutorial panel, keeping its place on screen.
    void Unparent();

    // Where the hole's centre is on screen (pixels, origin bottom-left).
    engine::Vector2 HoleScreenPoint() const;

    static constexpr float kHoleAlpha = 0.3529412f;  // 90/255 of the arrow's alpha

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::RectTransform> arrowTransform;
    engine::Ref<engine::SpriteRenderer> arrowRender;
    engine::Ref<engine::RectTransform> roundHoleTransform;
    engine::Ref<engine::SpriteRenderer> roundHoleSprite;

    engine::Color colorFull;
    engine::Color colorZero;
    engine::Color colorFrom;
    engine::Color colorDiff;
    bool showing = false;
    std::function<void()> onHideComplete;
    TweenValue tweenArrowShow;

    engine::AnimationCurve arrowSwingCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 arrowPosDiff{0.0f, -30.0f, 0.0f};
    engine::Vector3 arrowScaleFrom{30.0f, 30.0f, 30.0f};
    engine::Vector3 arrowScaleDiff{3.0f, -5.0f, 0.0f};
    TweenValue tweenArrowSwing;

    // Placements; only position and rotation are used.
    TransformValues shieldSlotPos{{0.0f, 122.9f, 0.0f}, {0.0f, 0.0f, 0.0f}, engine::Vector3::One()};
    TransformValues handLSlotPos{{-113.7f, -69.9f, 0.0f}, {0.0f, 0.0f, 119.836f}, engine::Vector3::One()};
    TransformValues handRSlotPos{{113.7f, -69.9f, 0.0f}, {0.0f, 0.0f, -119.836f}, engine::Vector3::One()};
    TransformValues armorTopSlotPos{{107.6f, 82.2f, 0.0f}, {0.0f, 0.0f, -52.926f}, engine::Vector3::One()};
    TransformValues armorBottomSlotPos{{-107.6f, 82.2f, 0.0f}, {0.0f, 0.0f, 52.926f}, engine::Vector3::One()};
    TransformValues flaskBtnPos{{85.0f, 111.3f, 0.0f}, {0.0f, 0.0f, -17.63f}, engine::Vector3::One()};
    TransformValues decoParentPos{{0.0f, 40.6f, 0.0f}, {0.0f, 0.0f, 0.0f}, engine::Vector3::One()};
    TransformValues mergeButtonPos{{89.5f, -67.5f, 0.0f}, {0.0f, 0.0f, -137.2f}, engine::Vector3::One()};
    TransformValues comboOfferlocalTransf{{63.7f, -162.8f, -108.0f}, {0.0f, 0.0f, 212.0f}, engine::Vector3::One()};
    TransformValues lootBoxHolderPos = TransformValues::identity;  // authored: the opened loot

    engine::Vector3 upgradeBtnPosGlobalDiff{0.32424736f, 0.9002085f, 0.0f};  // world units
    engine::Vector3 upgradeBtnRot{0.0f, 0.0f, -18.89f};
    float menuBarY_diff = 125.0f;
    // Authored by the shop: its tutorial combo offer.
    engine::Ref<engine::RectTransform> iapComboOfferTutorialRt;
    float canvasUnitsPerWorldUnit = 110.0f;

    // The glide in progress.
    TransformValues posFrom;
    TransformValues posDiff;
    engine::Ref<engine::RectTransform> transformFollow_;
    engine::Vector3 posFollowOffset;
    bool setFollowGlobalTransform = false;
    bool followGlobalTransform = false;
    engine::Vector3 posHoleFrom;
    engine::Vector3 posHoleDiff;
    engine::Vector3 scaleHoleFrom;
    engine::Vector3 scaleHoleDiff;
    TweenValue tweenPosGo;

    // The hole's place and scale in the arrow's turned frame.
    engine::Vector3 holeLocalPos;
    engine::Vector3 holeLocalScale = engine::Vector3::One();

private:
    void FadeIn(float time, float delay);
    void ShowStep(float v);
    void OnShowComplete();
    void SwingStep(float v);
    void GlideStep(float v);
    void OnGlidePrepared();
    void StartGlide(float time, engine::Vector3 rotTo, engine::Vector3 holePos, engine::Vector3 holeScale);
    void SetHole(engine::Vector3 pos, engine::Vector3 scale);
    void SetLocalRotation(engine::Vector3 euler);
    // Writes the arrow's and the hole's anchored positions from their values in the turned frame.
    void PlaceChildren();
    void ReparentTo(engine::Transform* parent);
    engine::Vector3 WorldPoint() const;

    std::unique_ptr<Easing::Curve> arrowSwingEasing;
    float swingValue = 0.0f;
};

}  // namespace game

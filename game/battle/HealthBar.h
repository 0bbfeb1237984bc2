#pragma once
// The enemy's health bar: a world-space bar that floats over the enemy and faces the camera.
// It shows the remaining health as a number, each hit's damage as a rising text summed over
// quick hits, and a trailing fill; league opponents get a nickname and a flag, a VIP opponent
// a crown, a boss a skull. Enemies drive it (ShowUp when they become active, SetVal on every
// hit, HideDown when they fall); it only shows what it is told. It lies in the plane of the
// camera that draws the scene, so it never tilts on the screen, and keeps inside the part of
// the screen where it is read, whatever its target does.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class Billboard;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class HealthBar : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // hpMax: the health shown at a full bar (the enemy's total health x 100); val: the
    // health fraction.
    void ShowUp(bool pvp, engine::Transform* targetTransform, engine::Vector3 targetOffset, float hpMax,
                float val, bool vip, bool boss);
    // damage is shown x 100 already; dmgType 0 normal, 1 critical, 2 stunned bonus.
    void SetVal(float percent, bool fillAddDragging, float damage, int dmgType);
    // A nickname not among the last five shown, while the table holds enough names.
    std::string GetNickname();
    void HideDown(float time);
    void SetUnvisible();

    static constexpr const char* critLabel = " CRITICAL!";
    static constexpr const char* stunnedLabel = " STUNNED!";

    static inline engine::Ref<HealthBar> inst;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::SpriteRenderer> spriteBG;
    engine::Ref<engine::SpriteRenderer> spriteFill;
    engine::Ref<engine::SpriteRenderer> spriteFillAdd;
    engine::Ref<engine::RectTransform> transformFill;
    engine::Ref<engine::RectTransform> transformFillAdd;
    engine::Gradient fillGradient;
    engine::Ref<engine::Text> tmpMain;
    engine::Ref<engine::Text> tmpDamage;
    engine::AnimationCurve curve_alpha;
    engine::Ref<engine::Transform> txtDmgTransform;
    engine::Color txtColor;
    float hpMax = 0.0f;
    float posX = 0.0f;
    float startY = 0.0f;
    float startYDefault = 29.6f;
    float startYPvP = 60.0f;
    float deltaY = 35.0f;
    float damageSummed = 0.0f;
    TweenValue tweenDmgEffect;
    engine::Ref<engine::RectTransform> rt;
    float fillXpos_Start = -206.0f;
    float fillXpos_Diff = 0.0f;
    engine::Vector3 posHidden{0.0f, 1.0f, 0.0f};
    engine::Vector3 posDiff;
    engine::Vector3 scaleStd = engine::Vector3::One();
    TweenValue tweenShow;
    engine::Vector3 fillAddPosFrom;
    engine::Vector3 fillAddPosDiff;
    TweenValue tweenReduceHealth;
    engine::AnimationCurve curveOnHit;
    bool dir = false;
    float shakingForceOnHit = 0.125f;
    TweenValue tweenOnHit;
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetOffset;
    std::vector<std::string> flags;
    engine::Ref<engine::GameObject> nicknameGo;
    engine::Ref<engine::Text> nicknameTMP;
    engine::Ref<engine::SpriteRenderer> flagRenderer;
    static constexpr uint8_t maxNicknamesUsed = 5;
    MyList<std::string> nicknamesUsed{maxNicknamesUsed};
    engine::Ref<engine::GameObject> crown_go;
    engine::Ref<engine::GameObject> skull_go;
    bool active = false;
    // Turns parentTransform to the drawing camera; driven from LateUpdate, so it is authored disabled.
    engine::Ref<engine::Billboard> billboard;
    // The screen's part it keeps inside, in the view's fractions: a margin at the sides and
    // the highest point of its marks, under the counters and the player's bar.
    float viewMargin = 0.02f;
    float viewTop = 0.92f;
    // Its reach from its centre in metres: half its width with the skull, and up to the top of
    // the rising damage text and the marks above it.
    float viewHalfWidth = 1.15f;
    float viewReachUp = 0.5f;

    // The bar's height never goes below this, whatever its target does.
    static constexpr float minHeight = 4.0f;

private:
    engine::Vector3 KeptInView(engine::Vector3 p, float& fit) const;
    void ShowStep(float v);
    void DamageEffectStep(float t);
    void JoltStep(float t);
    void WriteDamageText(const char* suffix);
};

}  // namespace game

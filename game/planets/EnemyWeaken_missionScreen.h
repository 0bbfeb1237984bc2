#pragma once
// The weaken offer on the mission card: a button that buys the shown mission's weaken with a
// rewarded video (or a skip-it ticket), then flies its projectile onto the card, where the
// impact recolours card and pointer. Once the mission is weakened it shows the weakened face.
// The card shows and hides it; it counts its use on the weaken button.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class MyButton;

class EnemyWeaken_missionScreen : public engine::Behaviour {
public:
    void Awake() override;

    // Once, from the card; ends hidden.
    void Init();
    void TryToShowUp(bool enemyIsAlreadyWeaken);
    // onWeaken: only the offer face shrinks away; the offer stays for its impact.
    void TryToHideDown(bool onWeaken);
    void Deact();
    // While shown with its button live, the ticket icon stands in for the video's.
    void CheckSkipitsIcon(bool hasSkipits);
    void OnButtonPressed();

    static inline engine::Ref<EnemyWeaken_missionScreen> inst;

    engine::Subscription skipitsListener;  // connected where inst is set
    static constexpr const char* RV_PLACEMENT = "RV_enemy_weaken";

    engine::Ref<engine::GameObject> go_enemyNotWeaken;
    engine::Ref<engine::GameObject> go_enemyWeakenOk;
    engine::Ref<engine::RectTransform> rt_weakenOkFlare;
    engine::Ref<engine::Image> img_weakenOkFlare;
    engine::Ref<engine::RectTransform> rt_scaleWrapper;
    engine::Ref<engine::RectTransform> rt_sight;
    engine::Ref<engine::RectTransform> rt_sightShadow;
    engine::Ref<engine::RectTransform> rt_adsIconParent;
    engine::Ref<engine::GameObject> go_adsIcon;
    engine::Ref<engine::GameObject> go_skipitsIcon;
    engine::Ref<engine::RectTransform> rt_shieldPart;
    float shieldPart_startRotation = -13.0f;
    float shieldPart_deltaRotation = 6.0f;
    float shieldPart_timeMin = 1.2f;
    float shieldPart_timeMax = 1.7f;
    engine::Ref<engine::ParticleSystem> pe_explosionFX;
    engine::Ref<engine::RectTransform> rt_projectileFX;
    engine::Vector2 projectileStartPos;
    engine::Ref<engine::RectTransform> rt_flare1;
    engine::Ref<engine::RectTransform> rt_flare2;
    engine::Ref<engine::Image> img_flare1;
    engine::Ref<engine::Image> img_flare2;
    float flaresStartX = -180.0f;
    float flaresDiffX = 700.0f;
    float flaresY = 17.0f;
    engine::AnimationCurve curve_flaresAlpha = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<MyButton> button;
    TweenValue tween_showHide_enemyNotWeaken;
    TweenValue tween_enemyWeakenOkFX;
    TweenValue tween_adsImgFX;
    TweenValue tween_shieldPartFX;
    TweenValue tween_attackStart;
    TweenValue tween_flaresFX;
    FlowChecker flowChecker;
    bool toggledOffNotInTime = false;
    bool toggledOffNotInTime_onWeaken = false;
    bool showsSkipitsIcon = false;

private:
    void OnShowHideComplete();
    void OnImpact();
    void FlaresStep(float v);
    void HideProjectileAndExplosion();
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool on);
};

}  // namespace game

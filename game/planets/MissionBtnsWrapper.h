#pragma once
// The flat buttons of the planet map, laid every frame over the 3D objects they stand for: one
// per mission slot of the current planet, the planet lock's and the sequence box's. A mission
// button's tap opens the mission card, or in the weaken sight mode buys the pointer's weaken;
// the wrapper then flies the map's weaken projectile to the pointer. It also fades in the
// box's tap-to-claim label and finds the easiest open mission for the mission tutorial.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PlanetsSceneController;

class MissionBtnsWrapper : public engine::Behaviour {
public:
    // Once, from the planets menu; ends in Deact.
    void Init();
    void Deact();
    // Shows the buttons that fit the current planet.
    void PreparePlanetButtons();
    // Every frame while the planets screen is not off.
    void UpdatePos();
    // After a confirmed video: the weaken is applied and saved, then the projectile flies.
    void StartEnemyWeaken(int pointerID);
    // The button of the easiest open mission (EASY, else MEDIUM), else the first shown one.
    engine::RectTransform* GetSimplestMissionRT() const;
    void OnMissionButtonTap(int pointerID);
    void OnPlanetLockButton();
    void OnLootboxButton();

    static inline engine::Ref<MissionBtnsWrapper> inst;
    static inline float M_Pointer_Btn_Scale_Std = 1.0f;
    static void ResetStatics() { M_Pointer_Btn_Scale_Std = 1.0f; }
    static constexpr const char* TXT_BEAT_ALL = "Beat all enemies first";
    static constexpr const char* RV_PLACEMENT = "RV_enemy_weaken";

    engine::Ref<PlanetsSceneController> planetsSceneController;
    engine::Ref<engine::Camera> sceneCam;
    engine::Ref<engine::Camera> guiCam;  // none for an overlay canvas
    engine::Ref<engine::RectTransform> rt;
    std::vector<engine::Ref<engine::GameObject>> gos_missionPointersBtns;  // index = pointer id
    std::vector<engine::Ref<engine::Transform>> trans_missionPointersBtns;
    std::vector<engine::Ref<engine::RectTransform>> rts_missionPointersBtns;
    engine::Ref<engine::GameObject> go_planetLockBtn;
    engine::Ref<engine::RectTransform> rt_planetLockBtn;
    engine::Ref<engine::GameObject> go_lootboxBtn;
    engine::Ref<engine::RectTransform> rt_lootboxBtn;
    engine::Ref<engine::GameObject> go_TapToClaimLootbox;
    engine::Ref<engine::Image> img_tapToClaimLboxBg;
    engine::Ref<engine::Text> text_tapToClaimLbox;
    engine::Color color_tapToClaimLboxBg = engine::Color::White();
    engine::Color color_tapToClaimLboxTxt = engine::Color::White();
    engine::Ref<engine::RectTransform> trans_enemyWeakenTarget;
    float enemyWeakenTarget_posZ = 0.0f;
    engine::Ref<engine::ParticleSystem> pe_explosionFX;
    engine::Ref<engine::RectTransform> trans_projectileFX;
    engine::Ref<engine::RectTransform> trans_launchPos;
    engine::Vector2 projectilePos_diff;
    TweenValue tween_projectileFX;
    TweenValue tween_showTapToClaimLbox;
    bool weakenAnimationActive = false;
    int mPointerID_toWeaken = -1;

private:
    PlanetsSceneController* Map() const;
    // A world point on the screen, in the wrapper's plane.
    engine::Vector2 LocalPointOf(engine::Vector3 world) const;
    void Place(engine::RectTransform* button, engine::Vector3 world) const;
    void OnWeakenImpact();
    void SetTapToClaimAlpha(float a);
};

}  // namespace game

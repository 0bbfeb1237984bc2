#pragma once
// The mission card of the planet map: grows out of the tapped pointer and shows the mission's
// enemy (or a challenge's squad), its boss mark, level, coin and medal rewards, Play and Back.
// It is coloured by the mission's hardness, or in the core-boosted colours while the mission
// is boosted, and joined to its pointer by the mission trail. It hosts the weaken offer and
// takes the weaken and core-boosted events that change its mission while shown. The planets
// screen opens and closes it; it never changes the mission except through the weaken.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/planets/MissionScreen_EnemyImg.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class EnemyWeaken_missionScreen;
class MissionDescription;
class MissionPointer;
class MyButton;
class TriangleMesh;

class PlanetMissionScreen : public engine::Behaviour {
public:
    // Once, from the planets menu: the trail ready and everything hidden. The card itself, with
    // its weaken offer, is built on its first show.
    void Init();
    // False while the card moves, for the mission already shown, or for one without an enemy.
    bool PrepareAndShow(MissionDescription* mission, engine::Transform* missionTargetPoint);
    // True when a hide started or was booked for the end of the show.
    bool HideDown();
    void Deact();
    void SetColorAndLvlTxt();
    void OnCoreBoostedLvlToggled(MissionPointer* missionPointer);
    // A confirmed video on the card's offer: the shown mission is weakened and saved.
    void OnEnemyWeaken();
    // The offer's projectile landed: card and pointer take the lowered hardness.
    void OnEnemyWeaken_SetColor();
    void OnEnemyWeaken_ShakeFX();
    void OnPlayClicked();
    void OnBackClicked();
    // Shown or growing.
    bool IsShown() const {
        return flowChecker.currState == FlowChecker::FlowState::ON ||
               flowChecker.currState == FlowChecker::FlowState::FLOW_TO_ON;
    }

    static inline engine::Ref<PlanetMissionScreen> inst;
    static constexpr const char* TXT_SQUAD = "SQUAD";
    static constexpr const char* TXT_LVL = "等级 ";

    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 posStd;
    engine::Vector2 posStart;
    engine::Vector2 posDelta;
    float scaleStd = 1.0f;
    engine::Ref<engine::RectTransform> rt_btnPlay;
    engine::Ref<MyButton> btn_bck;
    engine::Ref<engine::Image> bg_outline;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::GameObject> go_enemyImg1;
    engine::Ref<engine::GameObject> go_enemyImg2;
    engine::Ref<engine::GameObject> go_enemyImg3;
    std::vector<engine::Ref<MissionScreen_EnemyImg>> enemyImg1;
    std::vector<engine::Ref<MissionScreen_EnemyImg>> enemyImg2;
    std::vector<engine::Ref<MissionScreen_EnemyImg>> enemyImg3;
    std::vector<engine::Ref<MissionScreen_EnemyImg>> enemyImg_curr;
    engine::Ref<engine::GameObject> go_bossMark;
    engine::Ref<engine::Text> text_enemyName;
    engine::Ref<engine::Text> text_rewardCoins;
    engine::Ref<engine::Text> text_rewardPlanetPoints;
    engine::Color color_bg_std = engine::Color::White();
    engine::Color color_outline_cores = engine::Color::White();
    engine::Color color_bg_cores = engine::Color::White();
    engine::Color color_enemyBgMask_cores = engine::Color::White();
    engine::Color color_enemyBg_cores = engine::Color::White();
    engine::Color color_enemyFrame_cores = engine::Color::White();
    engine::Color color_txtLvl_cores = engine::Color::White();
    engine::Color color_enemyName_cores = engine::Color::White();
    engine::Ref<TriangleMesh> missionTrail;
    engine::Ref<EnemyWeaken_missionScreen> enemyWeaken;
    // The card's panel below the trail; the mission shown and the show's state stay here.
    engine::DeferredPart panel{"the planet mission card"};  // set up by Init, now or when built
    FlowChecker flowChecker;
    TweenValue tween_showHide;
    TweenValue tween_btnPlayScale;
    TweenValue tween_shakeOnEnemyWeaken;
    // The pointer's own record; kept after the card hides.
    MissionDescription* currMission = nullptr;
    bool toggledOffNotInTime = false;

private:
    void InitPanel();
    void OnShowHideStep(float v);
    void OnShowHideComplete();
    void PrepareWeakenOffer();
    void ShowGroup(int enemies);
};

}  // namespace game

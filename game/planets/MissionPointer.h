#pragma once
// A mission slot on a planet: the marker that floats over the globe, faces the camera and
// stands for one mission of the current pack. It carries its mission record for its whole life
// and the saved state of that mission, and shows the enemy's image, a boss mark, a lock for a
// sequence mission not yet open, a check mark once won, and colours by how hard the mission is
// for the player's robot. Its show and hide are a scale tween; small idle tweens keep it alive.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/MissionDescription.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/core/save/MissionPointerState.h"
#include "game/planets/PlanetScene.h"

namespace game {

class MissionPointer : public engine::Behaviour {
public:
    void LateUpdate() override;

    // Once, from the planet: the record is made for (planet type, this pointer).
    void Init(PlanetScene* planet, int id);
    // The saved state; false when it has no mission or its record cannot be read.
    bool CheckMissionState();
    // Stored; saved at once with writeData. toggleOff hides a pointer left without a mission.
    void SetState(MissionPointerState newState, bool toggleOff, bool writeData);
    // Pops in after `delay` seconds; false for a pointer without a mission.
    bool Show(float delay);
    void Hide();
    void SetColor();
    // One hardness step down and the level halved, saved at once, before any animation.
    void OnEnemyWeaken_write();
    // The weaken landed: this pointer's sight goes and it takes its new colours.
    void OnEnemyWeaken_SetColor();
    // Stores the local position the world point has under the pointer's parent (saved at once
    // with write); the pointer itself stays where it is until it is shown.
    void SetPosition(engine::Vector3 point, bool write);
    // The lock is shown and not on its way out.
    bool IsLocked() const;
    void CheckHideLock();
    void MissionLockedAnim();
    // The same planet and slot.
    bool Equals(const MissionPointer* other) const;

    static constexpr float SHOW_HIDE_TIME = 0.3f;
    static constexpr float CHECK_MARK_SCALE_STD = 0.4f;
    static constexpr float LOCK_SCALE_STD = 0.41f;
    static constexpr float BOSS_SCALE_MULTIPLIER = 1.35f;
    static constexpr float TRANS_RENDER_POS_MIN = -0.03f;
    static constexpr float TRANS_RENDER_POS_DIFF = 0.06f;
    static constexpr float TRANS_RENDER_POS_TIME_MIN = 0.7f;
    static constexpr float TRANS_RENDER_POS_TIME_MAX = 1.0f;
    static constexpr float TRANS_RENDER_SCALE_MIN = 0.885f;
    static constexpr float TRANS_RENDER_SCALE_DIFF = 0.03f;
    static constexpr float TRANS_RENDER_SCALE_TIME_MIN = 1.0f;
    static constexpr float TRANS_RENDER_SCALE_TIME_MAX = 1.4f;
    static constexpr float RING_ROT_Z_MIN = -7.0f;
    static constexpr float RING_ROT_Z_DIFF = 14.0f;
    static constexpr float RING_ROT_Z_TIME_MIN = 1.4f;
    static constexpr float RING_ROT_Z_TIME_MAX = 2.0f;

    // The rest scale of every pointer, from the first one made; an x above 500 is unset.
    static inline engine::Vector3 Scale_Std{1000.0f, 0.0f, 0.0f};
    static void ResetStatics() { Scale_Std = {1000.0f, 0.0f, 0.0f}; }

    int pointerID = 0;
    engine::Ref<PlanetScene> parentPlanet;
    MissionDescription missionDescription;
    MissionPointerState state = MissionPointerState::WITHOUT_MISSION;
    std::string str_vec3posID;
    FlowChecker flowChecker;
    float currDelay = 0.0f;
    float scaleMultiplier_curr = 1.0f;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    // Scene parts.
    engine::Ref<engine::Transform> innerFXwrapper;
    engine::Ref<engine::GameObject> go_outline;
    engine::Ref<engine::SpriteRenderer> maskSprite;
    engine::Ref<engine::SpriteRenderer> bgSprite;
    engine::Ref<engine::Transform> trans_enemyRender;
    engine::Ref<engine::SpriteRenderer> sr_enemyRender;
    engine::Ref<engine::Transform> trans_ring;
    engine::Ref<engine::SpriteRenderer> sr_ring;
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> go_weakenOk;
    engine::Ref<engine::GameObject> go_bossMark;
    engine::Ref<engine::GameObject> missionLock;
    engine::Ref<engine::Transform> trans_missionLock;
    TweenValue tweenShow;
    TweenValue tween_renderPosX;
    TweenValue tween_renderPosY;
    TweenValue tween_renderScale;
    TweenValue tween_ringRot;
    TweenValue tween_missionLocked;
    TweenValue tween_hideMissionLock;

private:
    bool SingleBoss() const;
    void OnShowStartDelayComplete();
    void OnShowHideComplete();
    void StartIdle(TweenValue& tween, float timeMin, float timeMax);
    void BreakIdle();
};

}  // namespace game

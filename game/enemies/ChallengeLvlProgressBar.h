#pragma once
// The small bar of a challenge mission's series of enemies on the battle screen: one pointer
// per enemy, the current one first, larger and pulsing, the waiting ones smaller behind it. The
// director drives it (show at the mission's start, advance after each defeat); a retry of a lost
// mission slides it out and the main menu switches it off at once. Calls on an inactive bar do
// nothing. It runs on game time and never touches the enemies it shows.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MissionDescription.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/enemies/ChL_enemyPointer.h"

namespace game {

class MissionDescription;

class ChallengeLvlProgressBar : public engine::Behaviour {
public:
    void Awake() override;

    // Fills one pointer per challenge enemy and slides the bar in after `delay` seconds.
    void ShowUp(const MissionDescription& mission, float delay);
    // Advances the series after `delay`; after the last enemy the bar slides out.
    void OnEnemyDefeated(float delay);
    void HideDown(float delay);
    void Deact();

    static inline engine::Ref<ChallengeLvlProgressBar> inst;
    engine::Ref<engine::RectTransform> rt;
    // Authored in display order; each slot's position is the target of the next one.
    std::vector<engine::Ref<ChL_enemyPointer>> chL_EnemyPointers;
    MyList<engine::Ref<ChL_enemyPointer>> enemiesInUse;
    MyList<engine::Vector2> stdPositions;
    MyList<engine::Vector2> deltaPositions;
    float currEnemyScale = 0.0f;
    static constexpr float HIDDEN_X = 72.0f;
    static constexpr float POINTER_SCALE_CURR_MIN = 10.5f;
    static constexpr float POINTER_SCALE_CURR_DIFF = 2.0f;
    static constexpr float POINTER_SCALE_AWAITING = 8.0f;
    static constexpr float POINTER_SCALE_AWAITING_TO_CURR_DIFF = 2.5f;
    TweenValue tween_showHide;
    TweenValue tween_scaleFX;
    TweenValue tween_replace;
    bool isActive = false;

private:
    void StepShowHide(float v);
    void OnShowHideComplete();
    void StepReplace(float v);
    void OnReplaceComplete();
    void StartPulse();
    void SetBarShown(bool shown);
};

}  // namespace game

/*
 * Shows a queue of enemy pointers and moves it up one place per defeat. Awake records the authored
 * positions and builds three tweens: one slides the bar, one pulses the first pointer, one
 * replaces it. ShowUp fills enemiesInUse and slides in, and the end of the slide starts the pulse.
 * OnEnemyDefeated runs the replacement, which ends either in a shorter queue with a new pulse or,
 * after the last pointer, in HideDown. The end of that slide calls Deact, which clears isActive so
 * that ShowUp works again.
 */
#include "game/enemies/ChallengeLvlProgressBar.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MissionDescription.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {

// An enemy without an authored portrait shows an empty one.
template <class E>
std::string PortraitOf(const E* enemy) {
    if (!enemy) return {};
    // Chosen at compile time: an enemy type without an enemySprite member still compiles and
    // yields an empty string.
    if constexpr (requires { enemy->enemySprite; })
        return enemy->enemySprite;
    else
        return {};
}

void SetScale(ChL_enemyPointer& pointer, float s) {
    pointer.GetTransform().localScale = {s, s, s};
}

void SetPos(ChL_enemyPointer& pointer, engine::Vector2 pos) {
    if (pointer.rt) pointer.rt->anchoredPosition = pos;
}

}  // namespace

void ChallengeLvlProgressBar::Awake() {
    inst = this;
    rt = GetComponent<engine::RectTransform>();
    const int slots = static_cast<int>(chL_EnemyPointers.size());
    enemiesInUse = MyList<engine::Ref<ChL_enemyPointer>>(slots);
    stdPositions = MyList<engine::Vector2>(slots);
    deltaPositions = MyList<engine::Vector2>(slots > 1 ? slots - 1 : 1);
    for (int i = 0; i < slots; ++i) {
        ChL_enemyPointer* pointer = chL_EnemyPointers[i].Get();
        if (!pointer) {
            engine::Log::Error("ChallengeLvlProgressBar: pointer slot " + std::to_string(i) + " is missing");
            // A zero position holds the place of a missing slot, so stdPositions keeps the same
            // indexes as the slots.
            stdPositions.Add({});
            continue;
        }
        pointer->Init();
        // Read here, before a replacement has moved the pointer, because ShowUp and StepReplace
        // both measure from these authored places.
        stdPositions.Add(pointer->rt ? pointer->rt->anchoredPosition : engine::Vector2{});
    }
    // Entry i - 1 is the step from slot i to the slot before it. With slots at x = 0, 10 and 20
    // both entries are -10.
    for (int i = 1; i < slots; ++i)
        deltaPositions.Add(stdPositions[i - 1] - stdPositions[i]);

    tween_showHide = TweenValue(1.0f, [this](float v) { StepShowHide(v); });
    // The bar stays hidden during the start delay of a slide in. A slide out needs nothing here,
    // as the bar is already visible.
    tween_showHide.onStartDelayComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) SetBarShown(true);
    };
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };

    tween_scaleFX = TweenValue(
        1.15f,
        [this](float v) {
            // The pulse runs between 10.5 and 12.5. The value is also kept in currEnemyScale, from
            // which StepReplace shrinks the pointer.
            currEnemyScale = POINTER_SCALE_CURR_MIN + POINTER_SCALE_CURR_DIFF * v;
            if (enemiesInUse.Count() > 0 && enemiesInUse[0]) SetScale(*enemiesInUse[0], currEnemyScale);
        },
        &Easing::InOutQuad::inst);
    tween_scaleFX.looping = Tween::Looping::PING_PONG;

    tween_replace = TweenValue(0.6f, [this](float v) { StepReplace(v); });
    // The pulse stops only when the replace really begins, so the first pointer shrinks from
    // the scale it had reached.
    tween_replace.onStartDelayComplete = [this] { tween_scaleFX.Pause(Tween::State::OFF); };
    tween_replace.onComplete = [this] { OnReplaceComplete(); };

    SetBarShown(false);
}

void ChallengeLvlProgressBar::ShowUp(const MissionDescription& mission, float delay) {
    if (isActive) return;
    // Set before the delay has passed, so a second ShowUp during the wait is ignored and HideDown
    // or Deact is already accepted.
    isActive = true;
    enemiesInUse.Drop();
    const int enemies = static_cast<int>(mission.challengeEnemies.size());
    const int slots = static_cast<int>(chL_EnemyPointers.size());
    if (enemies > slots)
        engine::Log::Error("ChallengeLvlProgressBar: " + std::to_string(enemies) + " enemies for " +
                           std::to_string(slots) + " slots; the rest are not shown");
    const float hardness = mission.currentRelativeHardness();
    for (int i = 0; i < enemies && i < slots; ++i) {
        ChL_enemyPointer* pointer = chL_EnemyPointers[i].Get();
        if (!pointer) continue;
        pointer->Prepare(PortraitOf(mission.challengeEnemies[i].Get()), hardness);
        SetPos(*pointer, stdPositions[i]);
        // The first pointer starts at the pulse's lowest scale, 10.5, and the others wait at 8.
        SetScale(*pointer, i == 0 ? POINTER_SCALE_CURR_MIN : POINTER_SCALE_AWAITING);
        enemiesInUse.Add(chL_EnemyPointers[i]);
    }
    // Gives StepReplace a valid starting scale even if no pulse step has run yet.
    currEnemyScale = POINTER_SCALE_CURR_MIN;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = &Easing::OutQuad::inst;
    tween_showHide.SetTime(0.3f);
    tween_showHide.Start(delay);
}

void ChallengeLvlProgressBar::OnEnemyDefeated(float delay) {
    if (!isActive) return;
    tween_replace.Start(delay);
}

void ChallengeLvlProgressBar::HideDown(float delay) {
    if (!isActive) return;
    // Played backwards, v falls from 1 to 0 and the bar moves out to HIDDEN_X. isActive stays true
    // until the slide completes, so ShowUp is refused meanwhile.
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.easing = &Easing::InQuad::inst;
    tween_showHide.SetTime(0.2f);
    tween_showHide.Start(delay);
}

void ChallengeLvlProgressBar::Deact() {
    if (!isActive) return;
    for (const engine::Ref<ChL_enemyPointer>& pointer : chL_EnemyPointers)
        if (pointer) pointer->Deact();
    tween_scaleFX.Break();
    tween_replace.Break();
    isActive = false;
    SetBarShown(false);
}

void ChallengeLvlProgressBar::StepShowHide(float v) {
    // v = 0 puts the bar at x = 72, v = 0.5 at 36 and v = 1 at its resting place of 0.
    if (rt) rt->anchoredPosition = {(1.0f - v) * HIDDEN_X, 0.0f};
}

void ChallengeLvlProgressBar::OnShowHideComplete() {
    // The direction tells which slide has ended, as one tween serves both.
    if (tween_showHide.direction == Tween::Direction::FORWARD)
        StartPulse();
    else
        Deact();
}

void ChallengeLvlProgressBar::StepReplace(float v) {
    const int count = enemiesInUse.Count();
    if (count == 0) return;
    // The replace tween has no easing of its own, so each motion can apply a different one.
    // Halfway, InQuad of 0.5 is 0.25, and a pointer that had reached scale 12 is down to 3.
    if (enemiesInUse[0]) SetScale(*enemiesInUse[0], currEnemyScale * Easing::InQuad::inst.Evaluate(1.0f - v));
    if (count < 2) return;
    const float e = Easing::InOutQuad::inst.Evaluate(v);
    // Grows from 8 to 10.5, passing 9.25 halfway. The end value equals POINTER_SCALE_CURR_MIN, so
    // the next pulse begins without a jump.
    if (enemiesInUse[1])
        SetScale(*enemiesInUse[1], POINTER_SCALE_AWAITING + POINTER_SCALE_AWAITING_TO_CURR_DIFF * e);
    for (int i = 1; i < count; ++i)
        if (enemiesInUse[i]) SetPos(*enemiesInUse[i], stdPositions[i] + deltaPositions[i - 1] * e);
}

void ChallengeLvlProgressBar::OnReplaceComplete() {
    const int count = enemiesInUse.Count();
    // The defeated enemy was the last, or the list is empty, so there is nothing to move up.
    if (count < 2) {
        HideDown(0.0f);
        return;
    }
    // The first pointer is hidden before the shift overwrites its entry. The list A, B, C becomes
    // B, C, and B at index 0 now matches the slot it has moved to.
    if (enemiesInUse[0]) enemiesInUse[0]->Deact();
    for (int i = 1; i < count; ++i)
        enemiesInUse[i - 1] = enemiesInUse[i];
    enemiesInUse.SetCount(count - 1);
    StartPulse();
}

void ChallengeLvlProgressBar::StartPulse() {
    // Reset at each start because a ping-pong tween can have been stopped on its way back; forward
    // begins from the smallest scale.
    tween_scaleFX.direction = Tween::Direction::FORWARD;
    tween_scaleFX.Start();
}

void ChallengeLvlProgressBar::SetBarShown(bool shown) {
    GetGameObject().SetActive(shown);
}

}  // namespace game

/*
 * Builds and plays the tweens of a star and an item picture. Init records the item's standard
 * scale and position and fills two parallel lists: the item's looping tweens, and for each an
 * action that draws its random timing. StartFX picks one index for both lists, resets the item,
 * prepares the tween and starts it. tween_2ndFX points into the tween list, which must therefore
 * not be rebuilt while that tween is in use.
 */
#include "game/meta/TournamentDecoFX.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"

namespace game {

// The bounce shape is borrowed from the equipment slots' curve. Without that controller the result
// is 0, so spring and hop hold the standard height.
float TournamentDecoFX::Bump(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : 0.0f;
}

void TournamentDecoFX::SetItemScale(engine::Vector3 scale) {
    if (engine::RectTransform* item = rt_item.Get()) item->GetTransform().localScale = scale;
}

void TournamentDecoFX::SetItemPos(float y) {
    if (engine::RectTransform* item = rt_item.Get()) item->anchoredPosition = {item_stdPos.x, y};
}

void TournamentDecoFX::Init() {
    if (rt_star) {
        tween_rotationFX = TweenValue(1.0f, [this](float v) {
            if (rt_star) rt_star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, v * 360.0f});
        }, &Easing::InOutQuad::inst);
        tween_rotationFX.looping = Tween::Looping::PING_PONG;
    }
    if (!rt_item) return;
    // The look found here becomes the base of each animation, so Init has to run while the item is
    // at rest.
    item_stdScale = rt_item->GetTransform().localScale;
    item_stdPos = {rt_item->anchoredPosition.x, rt_item->anchoredPosition.y, 0.0f};
    _tweens_2ndFX.Drop();
    _tweens_2ndFX_prepareActions.Drop();

    // Adds the same amount to all three axes: with a delta of 0.14, a standard scale of 1 swells
    // to 1.14 at v = 1.
    TweenValue breathe(1.0f, [this](float v) {
        const float d = SLACING_BREATHE_DELTA * v;
        SetItemScale(item_stdScale + engine::Vector3{d, d, d});
    }, &Easing::InOutQuad::inst);
    breathe.looping = Tween::Looping::PING_PONG;
    _tweens_2ndFX.Add(breathe);
    // This action addresses its tween by a fixed index, as do the two below, so the Add calls must
    // keep the same order in both lists.
    _tweens_2ndFX_prepareActions.Add([this] {
        _tweens_2ndFX[0].SetTime(engine::Random::Range(SLACING_BREATHE_TIME_MIN, SLACING_BREATHE_TIME_MAX));
    });

    TweenValue spring(SLACING_XY_SPRING_TIME, [this](float v) {
        // x and z stay at 1, not at the item's standard scale.
        SetItemScale({1.0f, item_stdScale.y + Bump(v) * SLACING_XY_SPRING_DELTA, 1.0f});
    });
    spring.looping = Tween::Looping::REPEAT;
    _tweens_2ndFX.Add(spring);
    _tweens_2ndFX_prepareActions.Add([this] {
        _tweens_2ndFX[1].SetDelay(engine::Random::Range(SLACING_XY_SPRING_DELAY_MIN, SLACING_XY_SPRING_DELAY_MAX));
    });

    TweenValue hop(POS_Y_ELASTIC_TIME, [this](float v) { SetItemPos(item_stdPos.y + Bump(v) * POS_Y_ELASTIC_DELTA); });
    hop.looping = Tween::Looping::REPEAT;
    _tweens_2ndFX.Add(hop);
    _tweens_2ndFX_prepareActions.Add([this] {
        _tweens_2ndFX[2].SetDelay(engine::Random::Range(POS_Y_ELASTIC_DELAY_MIN, POS_Y_ELASTIC_DELAY_MAX));
    });
}

void TournamentDecoFX::StartFX(float maxStartDelay) {
    // A decoration switched off while running is not stopped here; that still takes StopFX.
    if (!active) return;
    if (rt_star) {
        tween_rotationFX.SetTime(engine::Random::Range(TIME_STAR_FX_MIN, TIME_STAR_FX_MAX));
        tween_rotationFX.Start();
    }
    if (!rt_item || _tweens_2ndFX.Count() == 0) return;
    // The animations change different things, scale or height, so the last one is stopped and both
    // are restored. Otherwise a hop cut off halfway would leave its offset under the next
    // breathing.
    if (tween_2ndFX) tween_2ndFX->Break();
    SetItemScale(item_stdScale);
    SetItemPos(item_stdPos.y);
    // Relies on the integer Range leaving out its upper bound: 0 to 2 for three animations.
    const int id = engine::Random::Range(0, _tweens_2ndFX.Count());
    tween_2ndFX = &_tweens_2ndFX[id];
    if (const auto& prepare = _tweens_2ndFX_prepareActions[id]) prepare();
    if (maxStartDelay > 0.0f)
        tween_2ndFX->Start(engine::Random::Range(0.0f, maxStartDelay));
    else
        tween_2ndFX->Start();
}

void TournamentDecoFX::StopFX() {
    if (rt_star) tween_rotationFX.Break();
    if (tween_2ndFX) tween_2ndFX->Break();
}

}  // namespace game

/*
 * Animates an optional star and an optional item with looping tweens on unscaled time. Init
 * records the item's resting scale and position and builds three item tweens, each paired by index
 * with an action that randomises its timing. StartFX picks one pair, prepares it and starts it,
 * and tween_2ndFX remembers the choice so that StopFX can break it.
 */
#include "game/services/IAP_offerFX.h"

#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"

namespace game {

// Borrows the curve of the equipment slots; while that controller is absent the result is 0, which
// leaves the bounce at its resting height.
float IAP_offerFX::Bump(float p) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(p) : 0.0f;
}

void IAP_offerFX::Init() {
    if (inited) return;
    inited = true;
    if (rt_star) {
        tween_rotationFX = TweenValue(
            1.0f,
            [this](float p) {
                if (engine::RectTransform* star = rt_star.Get())
                    star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, p * 360.0f});
            },
            &Easing::InOutQuad::inst);
        // Progress runs 0 to 1 and back, so the star makes one full turn and then unwinds it.
        tween_rotationFX.looping = Tween::Looping::PING_PONG;
        tween_rotationFX.unscaledDeltaTime = true;
    }
    engine::RectTransform* item = rt_item.Get();
    if (!item) return;
    // The resting pose has to be read before a tween moves the item, since the steps and ResetItem
    // build on it.
    item_stdScale = item->GetTransform().localScale;
    item_stdPos = {item->anchoredPosition.x, item->anchoredPosition.y, 0.0f};

    TweenValue breathe(
        1.0f,
        [this](float p) {
            // Adds the same amount to each axis: a resting scale of 1.0 swells to 1.14 at p = 1.
            if (engine::RectTransform* it = rt_item.Get())
                it->GetTransform().localScale = item_stdScale + engine::Vector3::One() * (SLACING_BREATHE_DELTA * p);
        },
        &Easing::InOutQuad::inst);
    breathe.looping = Tween::Looping::PING_PONG;
    TweenValue spring(SLACING_XY_SPRING_TIME, [this](float p) {
        if (engine::RectTransform* it = rt_item.Get())
            it->GetTransform().localScale = {1.0f, item_stdScale.y + SLACING_XY_SPRING_DELTA * Bump(p), 1.0f};
    });
    spring.looping = Tween::Looping::REPEAT;
    spring.startState = Tween::State::DELAY;
    TweenValue bounce(POS_Y_ELASTIC_TIME, [this](float p) {
        // The offset is taken from the resting height, so it does not pile up over the loops: a
        // curve value of 1 puts the item 6.5 units above rest.
        if (engine::RectTransform* it = rt_item.Get())
            it->anchoredPosition = {item_stdPos.x, item_stdPos.y + POS_Y_ELASTIC_DELTA * Bump(p)};
    });
    bounce.looping = Tween::Looping::REPEAT;
    bounce.startState = Tween::State::DELAY;
    // This order fixes the indices 0, 1 and 2 that the prepare actions below use; a reordering
    // must be made in both places.
    for (TweenValue* t : {&breathe, &spring, &bounce}) {
        t->unscaledDeltaTime = true;
        _tweens_2ndFX.Add(*t);
    }
    _tweens_2ndFX_prepareActions.Add([this] {
        // Goes through the list, not the local tweens, because those end with Init while this
        // action runs at later starts.
        _tweens_2ndFX[0].SetTime(engine::Random::Range(SLACING_BREATHE_TIME_MIN, SLACING_BREATHE_TIME_MAX));
    });
    _tweens_2ndFX_prepareActions.Add([this] {
        const float d = engine::Random::Range(SLACING_XY_SPRING_DELAY_MIN, SLACING_XY_SPRING_DELAY_MAX);
        _tweens_2ndFX[1].SetDelay(d);
        _tweens_2ndFX[1].delayTimer = d;
    });
    _tweens_2ndFX_prepareActions.Add([this] {
        const float d = engine::Random::Range(POS_Y_ELASTIC_DELAY_MIN, POS_Y_ELASTIC_DELAY_MAX);
        _tweens_2ndFX[2].SetDelay(d);
        _tweens_2ndFX[2].delayTimer = d;
    });
}

void IAP_offerFX::ResetItem() {
    engine::RectTransform* item = rt_item.Get();
    if (!item) return;
    item->GetTransform().localScale = item_stdScale;
    item->anchoredPosition = {item_stdPos.x, item_stdPos.y};
}

void IAP_offerFX::StartFX() {
    if (!inited) Init();
    if (rt_star) {
        tween_rotationFX.SetTime(engine::Random::Range(TIME_STAR_FX_MIN, TIME_STAR_FX_MAX));
        tween_rotationFX.Start();
    }
    // Without an item Init adds no tweens, and only the star turns.
    if (_tweens_2ndFX.IsEmpty()) return;
    // The previous pick may have stopped halfway, and a new one may touch only scale or only
    // position, so both go back to rest first.
    ResetItem();
    for (int i = 0; i < _tweens_2ndFX.Count(); ++i)
        _tweens_2ndFX[i].Break();
    const int pick = engine::Random::Range(0, _tweens_2ndFX.Count());
    // Runs before Start so that the new random time or delay applies to this start.
    _tweens_2ndFX_prepareActions[pick]();
    tween_2ndFX = &_tweens_2ndFX[pick];
    tween_2ndFX->Start();
}

void IAP_offerFX::StopFX() {
    tween_rotationFX.Break();
    // The pointer is null until StartFX has picked a tween. The item keeps the pose it stopped in
    // until the next StartFX resets it.
    if (tween_2ndFX) tween_2ndFX->Break();
}

}  // namespace game

/*
 * Animates one enemy portrait and its ring with four independent tweens. Init builds them and
 * hides the object, Prepare sets the sprite and colours, randomises the tweens and starts them,
 * and Deact stops them and hides it again. Init must run first, since it supplies the callbacks
 * and transforms the rest works on.
 */
#include "game/enemies/ChL_enemyPointer.h"

#include "engine/scene/GameObject.h"
#include "game/core/Tween.h"
#include "game/planets/PlanetsSceneController.h"

namespace game {

namespace {

TweenValue Wobble(TweenValue::UpdateCallback step) {
    // The length of 1 is replaced by Prepare before the tween starts.
    TweenValue t(1.0f, std::move(step), &Easing::InOutQuad::inst);
    t.looping = Tween::Looping::PING_PONG;
    return t;
}

}  // namespace

void ChL_enemyPointer::Init() {
    rt = GetComponent<engine::RectTransform>();
    if (sr_enemyRender) trans_enemyRender = &sr_enemyRender->GetTransform();
    if (sr_ring) trans_ring = &sr_ring->GetTransform();
    // The callbacks capture this, so the object must stay at its address once they are built. Both
    // position axes swing from -0.03 to 0.03 around zero.
    tween_renderPosX = Wobble([this](float v) {
        if (trans_enemyRender) trans_enemyRender->localPosition.x = 0.06f * v - 0.03f;
    });
    tween_renderPosY = Wobble([this](float v) {
        if (trans_enemyRender) trans_enemyRender->localPosition.y = 0.06f * v - 0.03f;
    });
    tween_renderScale = Wobble([this](float v) {
        // Scale runs from 0.885 to 0.915, centred on 0.9, equally on the three axes.
        const float s = 0.885f + 0.03f * v;
        if (trans_enemyRender) trans_enemyRender->localScale = {s, s, s};
    });
    tween_ringRot = Wobble([this](float v) {
        if (!trans_ring) return;
        engine::Vector3 e = trans_ring->LocalEulerAngles();
        // Tilt runs from -7 to 7 degrees; the other two angles are read back first and so are
        // kept.
        e.z = 14.0f * v - 7.0f;
        trans_ring->SetLocalEulerAngles(e);
    });
    GetGameObject().SetActive(false);
}

void ChL_enemyPointer::Prepare(const std::string& enemySpr, float currRelHardness) {
    GetGameObject().SetActive(true);
    if (sr_enemyRender) sr_enemyRender->sprite = enemySpr;
    // Without the map controller the sprites keep the colours they had.
    if (const PlanetsSceneController* map = PlanetsSceneController::inst.Get()) {
        if (maskSprite) maskSprite->color = map->missionPointerGradientMask.Evaluate(currRelHardness);
        if (bgSprite) bgSprite->color = map->missionPointerGradientBg.Evaluate(currRelHardness);
        if (sr_ring) sr_ring->color = map->missionPointerGradientRing.Evaluate(currRelHardness);
    }
    // Lengths first, then the coin flips: the draws keep one order.
    tween_renderPosX.SetTime(Tween::RandomRange(0.7f, 1.0f));
    tween_renderPosY.SetTime(Tween::RandomRange(0.7f, 1.0f));
    tween_renderScale.SetTime(Tween::RandomRange(1.0f, 1.4f));
    tween_ringRot.SetTime(Tween::RandomRange(1.4f, 2.0f));
    // A random direction lets two pointers of similar length swing opposite ways.
    for (TweenValue* t : {&tween_renderPosX, &tween_renderPosY, &tween_renderScale, &tween_ringRot})
        t->direction = Tween::RandomBoolean() ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween_renderPosX.Start();
    tween_renderPosY.Start();
    tween_renderScale.Start();
    tween_ringRot.Start();
}

void ChL_enemyPointer::Deact() {
    // The tweens are stopped before hiding, so none goes on moving nodes of a hidden pointer.
    tween_renderPosX.Break();
    tween_renderPosY.Break();
    tween_renderScale.Break();
    tween_ringRot.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game

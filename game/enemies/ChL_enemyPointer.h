#pragma once
// One circular pointer of the challenge bar: an enemy portrait on a mask and a background, with
// a ring around it, all tinted by the mission's hardness. While shown it wobbles idly (portrait
// position and scale, ring tilt) on four ping-pong tweens of random lengths and directions, so
// that neighbouring pointers never move in step. The bar owns its place and scale; the pointer
// only moves its own inner nodes.
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class ChL_enemyPointer : public engine::Behaviour {
public:
    // Once, by the bar when it is created: takes its nodes, builds the wobble and hides.
    void Init();
    // Shows the pointer with the enemy's portrait, tinted for a hardness of 0..1.
    void Prepare(const std::string& enemySpr, float currRelHardness);
    void Deact();

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::SpriteRenderer> maskSprite;
    engine::Ref<engine::SpriteRenderer> bgSprite;
    engine::Ref<engine::SpriteRenderer> sr_enemyRender;
    engine::Ref<engine::Transform> trans_enemyRender;
    engine::Ref<engine::SpriteRenderer> sr_ring;
    engine::Ref<engine::Transform> trans_ring;
    TweenValue tween_renderPosX;
    TweenValue tween_renderPosY;
    TweenValue tween_renderScale;
    TweenValue tween_ringRot;
};

}  // namespace game

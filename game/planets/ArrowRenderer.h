#pragma once
// One arrow of a mission sequence, from a mission to the next one or to the reward box: a chain
// of small segments on a circular arc over the chord, scrolling slowly along it and hidden near
// both ends, so that it reads as motion from one point to the other. The caller places the arrow
// and sets its target; the arrow only faces it and lays out its own segments. Segments are made
// once and reused; their colours go through one property block, never the shared material.
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/MyList.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ArrowRenderer : public engine::Behaviour {
public:
    void Update() override;

    // Every child becomes a segment; the arrow goes off until shown.
    void Init();
    // Fades in towards target; the caller places the arrow and sets target first.
    void ShowUp();
    // Fades out and switches itself off; nothing on an inactive arrow.
    void HideDown();
    void UpdateSegments();
    // Makes segments up to segmentsCount and shows exactly the first segmentsCount.
    void CheckSegments(int segmentsCount);
    // A fresh arrow with this one's settings and segment template, under parent.
    ArrowRenderer& CopyUnder(engine::Transform* parent) const;

    // Local units over the chord; the chord is the world distance scaled by END_MAGIC_NUMBER.
    float height = 0.5f;
    float segmentLength = 0.5f;
    float fadeDistanceA = 1.5f;
    float fadeDistanceB = 1.5f;
    float speed = 1.0f;  // segment spacings per second
    float alphaMultiplier = 0.0f;
    float alphaMultiplier_speed = 4.0f;  // per second: +4 fading in, -5 fading out
    bool alphaOk = true;
    engine::Ref<engine::GameObject> segmentTemplate;
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Vector3 upwards{0.0f, 1.0f, 0.0f};
    float segmentScale = 1.0f;
    engine::Ref<engine::Transform> target;
    MyList<engine::Transform*> segments{10};
    MyList<engine::MeshRenderer*> renderers{10};
    engine::MaterialPropertyBlock mpb;

    // The arc ends on the target when the arrow's world scale is 0.35.
    static constexpr float END_MAGIC_NUMBER = 2.857143f;

private:
    engine::Ref<engine::Transform> trans;
};

}  // namespace game

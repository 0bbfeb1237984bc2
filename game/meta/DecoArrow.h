#pragma once
// One arrow of the medal tournament's header, with its share of the arrows' cycle.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class DecoArrow : public engine::Behaviour {
public:
    void Init(float arrowDelay);

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Image> img;
    float delay = 0.0f;  // fraction of the cycle
};

}  // namespace game

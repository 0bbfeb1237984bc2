#pragma once
// A decoration band of the shop (its header and footer art): its pictures fade in after a
// delay when the shop opens and fade out when it closes; the band is switched off meanwhile.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class IAP_deco : public engine::Behaviour {
public:
    void Init();
    // Takes every picture of the band and its colour to fade to; again once pictures built
    // later are in place.
    void CollectImages();
    void Show(float delay);
    void Hide();

    engine::Ref<engine::RectTransform> rt;
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Color> colors;
    int quantity = 0;
    TweenValue tween_showHide;
};

}  // namespace game

#pragma once
// The area-cleared banner of the planets screen: a coloured strip with a text that widens and
// fades in and out within 1.3 s, played with one of the map's area-cleared effects when every
// mission of a planet is done. Its colour is chosen by that effect's index.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class AreaClearedFX : public engine::Behaviour {
public:
    // From the planets menu's set-up; the strip goes off.
    void Init();
    // colorID indexes colors; one outside them takes the first colour.
    void Play(int colorID);

    static constexpr float DURATION = 1.3f;
    engine::Ref<engine::RectTransform> rt_txtParent;
    engine::Ref<engine::Image> img_parentBg;
    engine::Vector2 txtParentSizeStd;
    std::vector<engine::Color> colors;
    engine::Ref<engine::Text> text;
    engine::Color textColrStd = engine::Color::White();
    engine::AudioClipRef sound_areaCleared;
    TweenValue tween_showHideTxt;
};

}  // namespace game

#pragma once
// The weekly milestone strip's bar: one division per claimed mission of the week (their
// number caps the count), and a flare that sweeps over it when the count grows.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class DM_MsProgressBar : public engine::Behaviour {
public:
    void Init();
    // The flare hidden and stopped.
    void Prepare();
    // Divisions below the count shown (the count stops at their number); withFX sweeps the flare.
    void SetProgress(int count, bool withFX);
    int Divisions() const { return static_cast<int>(divisions.size()); }

    std::vector<engine::Ref<engine::GameObject>> divisions;
    engine::Ref<engine::RectTransform> rt_flareFX;
    std::vector<engine::Ref<engine::Image>> imgs_flares;
    engine::Vector2 flareFX_startPos;
    float flateFX_deltaX = 0.0f;
    TweenValue tween_flareFX;
};

}  // namespace game

#pragma once
// The arrows around a draggable combat button that invite a drag: eight arrows blinking one
// after another, turned and partly hidden to suit the button's pose set.
#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/ControlButtonPresentationMode.h"
#include "game/core/TweenValue.h"

namespace game {

class HintArrowParent;

class HintArrows : public engine::Behaviour {
public:
    void Init();
    void Prepare(ControlButtonPresentationMode mode);
    void Show();
    void Hide();
    void Disable();

    static constexpr int kArrows = 8;

    std::array<engine::Ref<engine::Transform>, kArrows> arrowParents;  // authored
    std::array<engine::Ref<HintArrowParent>, kArrows> hintArrowParents;
    TweenValue tweenArrowsBlink;
    engine::Vector3 rotAlt;  // local rotation in ALTERNATIVE_1
    engine::Vector3 rotStd;
    std::vector<engine::Ref<engine::GameObject>> arrowsToHide;  // shown only in ALTERNATIVE_1
    bool visible = false;

private:
    void SetVisible(bool value);
};

}  // namespace game

#pragma once
// The root interface canvas as other components need to know it: its size and shape. So far
// only the size, read by the white-noise overlay.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class GUI_Parent : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    // The root canvas's (width, height) in canvas units; zero without a canvas rect.
    engine::Vector2 canvasSize() const { return rootRect ? rootRect->GetRect().size() : engine::Vector2{}; }

    static inline engine::Ref<GUI_Parent> inst;
    engine::Ref<engine::RectTransform> rootRect;  // authored
};

}  // namespace game

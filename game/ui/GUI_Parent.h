#pragma once
// Tells other components the size and shape of the root canvas, so that screen pixels can be
// turned into canvas units without each of them finding the canvas.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace game {

class GUI_Parent : public engine::Behaviour {
public:
    void Awake() override;
    // Before the first frame: the canvas has its size by then.
    void Start() override;

    // In canvas units.
    engine::Vector2 canvasSize() const;
    // Canvas width / canvas height.
    float screenRatio_W_by_H() const;

    static inline engine::Ref<GUI_Parent> inst;
    engine::Ref<engine::Canvas> rt_canvas;  // the root canvas, whose rectangle fills the screen
    float canvasToScreenRezRatio = 1.0f;    // canvas width / screen width in pixels
};

}  // namespace game

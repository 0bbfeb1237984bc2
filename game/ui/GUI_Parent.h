#pragma once
// The root canvas of the interface: tells other components its size and shape, so that screen
// pixels can be turned into canvas units without each of them finding the canvas. The camera
// fits its field of view to the shape, read at the moment of the call, so a resized screen is
// followed at once.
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

    // The root canvas's size in its own units; the screen's pixels while no root canvas exists.
    static engine::Vector2 canvasSize();
    // Width over height of the root canvas (a portrait phone about 0.45 to 0.56).
    static float screenRatio_W_by_H();

    static inline engine::Ref<GUI_Parent> inst;
    engine::Ref<engine::Canvas> rt_canvas;  // the root canvas, whose rectangle fills the screen
    float canvasToScreenRezRatio = 1.0f;    // canvas width / screen width in pixels
};

}  // namespace game

#include "game/ui/GUI_Parent.h"

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"

namespace game {

void GUI_Parent::Awake() {
    inst = this;
    if (!rt_canvas) rt_canvas = GetComponent<engine::Canvas>();
}

void GUI_Parent::Start() {
    canvasToScreenRezRatio = canvasSize().x / static_cast<float>(engine::Screen::Width());
}

engine::Vector2 GUI_Parent::canvasSize() {
    if (inst && inst->rt_canvas) return inst->rt_canvas->size();
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// The root canvas fills the screen, so its shape is the screen's; taken from the pixels, it
// carries no rounding of the canvas scale.
float GUI_Parent::screenRatio_W_by_H() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

}  // namespace game

#include "game/ui/GUI_Parent.h"

#include "engine/input/Screen.h"

namespace game {

void GUI_Parent::Awake() {
    inst = this;
}

void GUI_Parent::Start() {
    canvasToScreenRezRatio = canvasSize().x / static_cast<float>(engine::Screen::Width());
}

engine::Vector2 GUI_Parent::canvasSize() const {
    return rt_canvas ? rt_canvas->size() : engine::Vector2{0.0f, 0.0f};
}

float GUI_Parent::screenRatio_W_by_H() const {
    const engine::Vector2 size = canvasSize();
    return size.y > 0.0f ? size.x / size.y : 0.0f;
}

}  // namespace game

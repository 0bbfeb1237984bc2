#pragma once
// The game's shared interface button: besides the click it reports the finger going down and
// up, and remembers where each happened, so that a control can act on the press itself.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

namespace game {

class MyButton : public engine::Button {
public:
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    std::function<void()> onDown;
    engine::Vector2 lastPos_down;  // screen pixels
    engine::Vector2 lastPos_up;
    std::function<void()> onUp;
};

}  // namespace game

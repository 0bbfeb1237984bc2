#pragma once
// The one full-screen touch area of the game. It gets the touches no button took and turns
// them into calls of the finger-down, drag and up slots that the current game state fills,
// and forwards its per-frame and per-physics-step calls to two more slots. A press anywhere
// also closes the options gear and the rewards popup. It never reads or passes the pointer
// position: handlers read it themselves.
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/TouchArea.h"

namespace game {

class InputListener : public engine::TouchArea {
public:
    using OnMouseEvent_delegate = std::function<void()>;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Sizes the touch area to its parent's rectangle (a screen-filling one).
    void UpdateInputAreaSize();

    static inline engine::Ref<InputListener> inst;

    engine::Ref<engine::BoxCollider2D> inputAreaCollider;
    bool ignoreInput = false;
    OnMouseEvent_delegate MouseDown_delegate;
    OnMouseEvent_delegate MouseDrag_delegate;
    OnMouseEvent_delegate MouseUp_delegate;
    std::function<void()> Update_delegate;
    std::function<void()> FixedUpdate_delegate;
};

}  // namespace game

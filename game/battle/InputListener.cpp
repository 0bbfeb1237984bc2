/*
 * Each engine callback runs the matching slot if it is filled. The ignoreInput flag holds back the
 * three pointer slots, while the per-frame and physics slots keep running.
 */
#include "game/battle/InputListener.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Income.h"
#include "game/ui/MenuOptions.h"

namespace game {

namespace {
// A handler may switch the game state, which clears or replaces the very slot that is
// running; calling a copy keeps the running callable alive until it returns.
void CallSlot(const std::function<void()>& slot) {
    if (!slot) return;
    auto call = slot;
    call();
}
}  // namespace

void InputListener::Awake() {
    inst = this;
}

void InputListener::Start() {
    // Set on the engine's input as a whole, so it holds beyond this touch area.
    engine::Input::multiTouchEnabled = false;
    inputAreaCollider = GetGameObject().GetComponent<engine::BoxCollider2D>();
    UpdateInputAreaSize();
}

void InputListener::UpdateInputAreaSize() {
    if (!inputAreaCollider) {
        engine::Log::Warning("InputListener has no touch area collider");
        return;
    }
    const engine::RectTransform* parentRect = engine::RectTransform::ParentRect(*this);
    if (!parentRect) {
        engine::Log::Warning("InputListener has no parent rectangle to fill");
        return;
    }
    // A one-time copy: when the parent's rectangle changes, this method has to be called again.
    inputAreaCollider->size = parentRect->size();
}

void InputListener::Update() {
    CallSlot(Update_delegate);
}

void InputListener::FixedUpdate() {
    CallSlot(FixedUpdate_delegate);
}

void InputListener::OnMouseDown() {
    // Both popups are told to close before ignoreInput is tested, so a press closes them even
    // while the game takes no input.
    if (MenuOptions::inst) MenuOptions::inst->Hide_Inner();
    if (Income::inst) Income::inst->HideDown(true);
    if (ignoreInput) return;
    CallSlot(MouseDown_delegate);
}

void InputListener::OnMouseDrag() {
    if (ignoreInput) return;
    CallSlot(MouseDrag_delegate);
}

void InputListener::OnMouseUp() {
    if (ignoreInput) return;
    CallSlot(MouseUp_delegate);
}

}  // namespace game

#include "game/battle/GameState.h"

#include "engine/input/Screen.h"
#include "game/battle/InputListener.h"

namespace game {

float GameState::PixelsToCm(float pixels) {
    return pixels / engine::Screen::Dpi() * 2.54f;
}

void GameState::ClearInputHandlers() {
    InputListener* listener = InputListener::inst.Get();
    if (!listener) return;
    listener->MouseDown_delegate = nullptr;
    listener->MouseDrag_delegate = nullptr;
    listener->MouseUp_delegate = nullptr;
    listener->Update_delegate = nullptr;
    listener->FixedUpdate_delegate = nullptr;
}

}  // namespace game

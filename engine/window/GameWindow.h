#pragma once
// The desktop window the game is played in: an SDL window with an OpenGL context. It turns
// the platform's events into the engine's input (the mouse is finger 0, platform touches
// are further fingers, Escape is the device's back key). The game's screen keeps the size
// Screen was given before Open; the window shows it letterboxed (Letterbox), and window
// points are mapped back onto it. It draws nothing itself; the drawers do, between Step and
// Present.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/window/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with the reason in `error` when there is no display or no OpenGL; `vsync` waits
    // for the display between frames (the wall clock's pace).
    bool Open(const std::string& title, int width, int height, bool vsync, std::string& error);
    // Handles the pending events; false once the window was asked to close.
    bool PumpEvents();
    void Present();

    int Width() const { return width; }
    int Height() const { return height; }
    // Where the game's screen lies in the window.
    const Letterbox& View() const { return view; }

    // Keys the window handles for the runner rather than for the game.
    bool TakePauseToggle();
    bool TakeScreenshotRequest();

private:
    void Handle(const SDL_Event& event);
    void Resize(int w, int h);
    // Window pixels have y down; the game's screen has y up. `game` is left as it was for a
    // point on a bar.
    bool ToScreen(float x, float y, Vector2& game) const;
    Vector2 ToScreenClamped(float x, float y) const;
    int FingerSlot(int64_t platformFinger, bool add);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool sdlStarted = false;
    int width = 0;
    int height = 0;
    Letterbox view;
    bool quit = false;
    bool mouseDown = false;
    bool pauseToggle = false;
    bool screenshotRequest = false;
    // Platform touches as fingers 1..kFingers; 0 is the mouse.
    static constexpr int kFingers = 9;
    int64_t fingers[kFingers] = {};
    bool fingerUsed[kFingers] = {};
};

}  // namespace engine

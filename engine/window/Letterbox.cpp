/*
 * Fits the game into a window as a centred whole-pixel rectangle, then maps window points back
 * through it, dividing by sides that Fit keeps at 1 or more.
 */
#include "engine/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int gameWidth, int gameHeight, int windowWidth, int windowHeight) {
    Letterbox b;
    b.gameWidth = std::max(gameWidth, 1);
    b.gameHeight = std::max(gameHeight, 1);
    b.windowWidth = std::max(windowWidth, 1);
    b.windowHeight = std::max(windowHeight, 1);
    // The smaller ratio fits both ways: a 400x200 game in an 800x600 window gets min(2, 3) = 2, so
    // 800x400 at y = 100.
    b.scale = std::min(static_cast<float>(b.windowWidth) / static_cast<float>(b.gameWidth),
                       static_cast<float>(b.windowHeight) / static_cast<float>(b.gameHeight));
    b.width = std::clamp(static_cast<int>(std::lround(static_cast<float>(b.gameWidth) * b.scale)), 1,
                         b.windowWidth);
    // Rounding can give 0, as for 1000x1 in 100x100 (0.1), hence the floor of 1.
    b.height = std::clamp(static_cast<int>(std::lround(static_cast<float>(b.gameHeight) * b.scale)), 1,
                          b.windowHeight);
    b.x = (b.windowWidth - b.width) / 2;
    b.y = (b.windowHeight - b.height) / 2;
    return b;
}

Vector2 Letterbox::ToGameClamped(Vector2 window) const {
    // Uses the rounded width, not scale, so the rectangle's right edge lands on gameWidth.
    const float gx =
        (window.x - static_cast<float>(x)) * static_cast<float>(gameWidth) / static_cast<float>(width);
    const float gy =
        (window.y - static_cast<float>(y)) * static_cast<float>(gameHeight) / static_cast<float>(height);
    return {std::clamp(gx, 0.0f, static_cast<float>(gameWidth)),
            std::clamp(gy, 0.0f, static_cast<float>(gameHeight))};
}

// Points on the edges count as inside; on false, game is left unwritten.
bool Letterbox::ToGame(Vector2 window, Vector2& game) const {
    if (window.x < static_cast<float>(x) || window.x > static_cast<float>(x + width) ||
        window.y < static_cast<float>(y) || window.y > static_cast<float>(y + height))
        return false;
    game = ToGameClamped(window);
    return true;
}

}  // namespace engine

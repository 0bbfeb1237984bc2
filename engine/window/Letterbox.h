#pragma once
// Where the game's screen, whose size is fixed, sits in a window of any size: scaled to fit
// whole and centred, with bars on the sides it does not fill. Drawing goes through it one
// way (game pixels to window pixels), the mouse the other, so an input script's points and
// the game's layout mean the same in every window.
#include "engine/math/Vector3.h"

namespace engine {

class Letterbox {
public:
    static Letterbox Fit(int gameWidth, int gameHeight, int windowWidth, int windowHeight);

    // A window point (pixels, y up from the bottom-left) as a point of the game's screen;
    // false when it lies on a bar, outside the screen.
    bool ToGame(Vector2 window, Vector2& game) const;
    // Like ToGame, but a point on a bar is moved onto the screen's nearest edge.
    Vector2 ToGameClamped(Vector2 window) const;

    int gameWidth = 1, gameHeight = 1;
    int windowWidth = 1, windowHeight = 1;
    // The screen's rectangle in window pixels, whole pixels so its edges are crisp.
    int x = 0, y = 0, width = 1, height = 1;
    float scale = 1.0f;  // window pixels per game pixel
};

}  // namespace engine

#pragma once
// A small window to draw test scenes into and read pixels back from, in this process. It
// opens only where a display exists; tests skip otherwise.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/input/Screen.h"
#include "engine/math/Color.h"
#include "engine/window/GameWindow.h"

inline bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

#define SKIP_WITHOUT_DISPLAY() \
    if (!HasDisplay())         \
    GTEST_SKIP() << "no display (DISPLAY unset) and not run under xvfb-run: nothing to draw on"

struct DrawTarget {
    static constexpr int kSize = 200;
    engine::GameWindow window;
    std::string error;
    // The game's screen is the window here, so canvases lay out in its pixels.
    bool Open() {
        engine::Screen::SetResolution(kSize, kSize);
        return window.Open("test", kSize, kSize, false, error);
    }

    // The back buffer at (x, y), pixels from the bottom-left.
    engine::Color At(int x, int y) const {
        unsigned char rgb[3] = {};
        glFinish();
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
    }
};

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

// The same hue at some brightness: a shaded face of a surface in that colour.
inline bool SameHue(engine::Color seen, engine::Color surface) {
    const float s = std::hypot(seen.r, seen.g, seen.b), c = std::hypot(surface.r, surface.g, surface.b);
    if (s < 0.05f || c < 0.05f) return false;
    return std::fabs(seen.r / s - surface.r / c) < 0.05f && std::fabs(seen.g / s - surface.g / c) < 0.05f &&
           std::fabs(seen.b / s - surface.b / c) < 0.05f;
}

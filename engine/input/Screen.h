#pragma once
// The device screen in pixels. Headless it is a portrait phone: 1080 x 1920 at 420 dpi,
// settable by tests and the runner. Screen coordinates start at the bottom-left, y up.
namespace engine {

class Screen {
public:
    static int Width() { return screenWidth; }
    static int Height() { return screenHeight; }
    static float Dpi() { return screenDpi; }
    static void SetResolution(int w, int h) {
        screenWidth = w > 0 ? w : 1;
        screenHeight = h > 0 ? h : 1;
    }
    static void SetDpi(float d) { screenDpi = d; }
    static void ResetStatics() {
        screenWidth = kDefaultWidth;
        screenHeight = kDefaultHeight;
        screenDpi = kDefaultDpi;
    }

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;

private:
    static inline int screenWidth = kDefaultWidth;
    static inline int screenHeight = kDefaultHeight;
    static inline float screenDpi = kDefaultDpi;
};

}  // namespace engine

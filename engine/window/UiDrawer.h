#pragma once
// Draws every active screen-space canvas over the scene, bottom canvas first and each in
// hierarchy order: images (colour, effective alpha, fill), texts (size, colour, alignment)
// and buttons that have no image of their own (as an outline), at their rect transforms'
// screen rectangles. The canvases already scale from their reference size to the screen,
// and the screen is the window, so rectangles are window pixels.
//
// Texts are rendered with SDL_ttf into one texture per text element, remade only when its
// characters or pixel size change, so a steady frame allocates nothing. Needs a current
// OpenGL context (GameWindow).
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

class GameObject;
class Image;
class Text;
struct Rect;

class UiDrawer {
public:
    // `fontFile`: a TrueType font; without one, texts are left out (said once in the log).
    explicit UiDrawer(std::string fontFile);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    void Draw(int width, int height);

private:
    struct TextTexture {
        std::string text;  // as rendered, rich-text tags removed
        std::string source;
        int pixelSize = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        unsigned seenFrame = 0;
    };

    void DrawBranch(const GameObject& go);
    void DrawImage(const Image& image, const Rect& r);
    void DrawText(const Text& text, const Rect& r);
    bool Refresh(TextTexture& entry, const Text& text, int pixelSize);
    _TTF_Font* FontOfSize(int pixelSize);
    void ForgetUnseenTexts();

    std::string fontFile;
    bool fontMissingSaid = false;
    bool ttfStarted = false;
    std::unordered_map<int, _TTF_Font*> fonts;
    std::unordered_map<const Text*, TextTexture> texts;
    unsigned frame = 0;
};

}  // namespace engine

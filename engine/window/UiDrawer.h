#pragma once
// Draws every active screen-space canvas over the scene, bottom canvas first and each in
// hierarchy order: images (colour, effective alpha, fill), sprites laid out by rect
// transforms (their colour, or their material's when they have one, mirrored as they ask), texts (size, colour,
// alignment) and buttons that have no image of their own (as an outline), at their rect
// transforms' screen rectangles. The canvases already scale from their reference size to
// the game's screen, so rectangles are the screen's pixels, which the window shows where its
// Letterbox puts them; texts are rendered for the window's pixels. A mask
// (RectMask2D, or Mask, whose graphic may stay hidden) clips what lies below it to its
// rectangle. A large picture leaves out the part that a later sibling's picture, drawn in
// full colour from an opaque part of the atlas, hides: the software renderer pays for every
// pixel it blends, and a bar's back, drain and fill often lie over one another whole.
//
// World-space canvases are drawn the same way in the scene, in their canvas units placed by
// their transforms, seen through the scene's camera and over what the scene drew there; texts there without a rect transform
// stand at their own transforms. Their texts are rendered at about the pixel size they
// take on the screen.
//
// Texts are rendered with SDL_ttf, each character in the first font of the chain that has it
// (FontChain), remade only when its characters or pixel size change, so a steady frame
// allocates nothing. With an atlas, a text is drawn from the atlas's text area, and plain
// quads from its white patch, so that a pass binds one texture and the renderer draws it in
// one state: the software renderer pays for every change of state. A text remade during a
// pass is drawn from a texture of its own until the next frame's first pass moves it into
// the atlas, since changing a texture that the frame has drawn from makes the renderer finish
// the frame first. Needs a current OpenGL context (GameWindow).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/window/FontChain.h"
#include "engine/window/SpriteAtlas.h"

#include "engine/ui/Rect.h"
#include "engine/window/Letterbox.h"

namespace engine {

class GameObject;
class Image;
class Mesh;
class RectTransform;
class SceneDrawer;
class SpriteRenderer;
class Text;
class Transform;

class UiDrawer {
public:
    // `fontFiles`: TrueType fonts, tried in order for each character; without the first,
    // texts are left out (said once in the log).
    explicit UiDrawer(std::vector<std::string> fontFiles);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    // Sprites are drawn with their pictures from `art` (kept by the caller) where it has
    // them; without, as plain quads.
    void UseAtlas(SpriteAtlas* art) { atlas = art; }

    void Draw(const Letterbox& view);
    // A window that is the game's screen.
    void Draw(int width, int height) { Draw(Letterbox::Fit(width, height, width, height)); }
    // In the scene as `view` last drew it, before Draw; nothing when it had no camera.
    void DrawWorldCanvases(const SceneDrawer& view);

    // A picture stretched over a rectangle; no region: a plain quad.
    struct Skin {
        const SpriteAtlas::Region* region = nullptr;
        Rect r;
        bool flipX = false, flipY = false;  // the picture mirrored across the rectangle
    };

private:
    struct TextTexture {
        std::string text;  // as rendered, rich-text tags removed
        std::string source;
        int pixelSize = 0;
        int wrapWidth = 0;     // pixels it was wrapped to; 0: one line as written
        unsigned texture = 0;  // its own, until it is in the atlas
        int width = 0;
        int height = 0;
        unsigned seenFrame = 0;
        // In the atlas's text area, placed in that area's generation.
        bool inAtlas = false;
        unsigned generation = 0;
        SpriteAtlas::Region place;
        std::vector<unsigned char> waiting;  // RGBA rows to move into the atlas
    };

    // A clip rectangle in the units being drawn (window pixels, or a world canvas's units).
    struct Clip {
        bool on = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    void DrawBranch(const GameObject& go, const Clip& clip);
    // The effects of the screen's canvases, over them: each particle as its system's sprite at
    // its offset from the system, in the canvas's units round the nearest rect transform.
    void DrawInterfaceParticles();
    void ApplyClip(const Clip& clip);
    // True when nothing of `r` (in the units being drawn) can show through `clip`.
    bool Unseen(const Clip& clip, const Rect& r) const;
    // Texturing on with the atlas for a picture the atlas has, else off.
    Skin BeginPicture(const std::string& sprite, const Rect& r);
    // Before a draw: the screen's clip as wanted, and `texture` bound and on (0: off). Each
    // change ends the renderer's batch, so a state already in place is left alone.
    void UseTexture(unsigned texture);
    void BeginState();
    static bool SameClip(const Clip& a, const Clip& b);
    void Scissor(const Clip& clip);
    void DrawImage(const Image& image, const Rect& r);
    void DrawImageShape(const Image& image, const Rect& r, const Skin& skin);
    void DrawSprite(const SpriteRenderer& sprite, const Rect& r);
    // The largest part of `r`, the rectangle of `go`'s picture, that a picture of a later
    // sibling hides; false when none does (or the picture is too small to be worth it).
    bool FindHidden(const GameObject& go, const Rect& r, Rect& out);
    // `pixelsPerUnit`: texture pixels per unit of `r` (1 on the screen).
    void DrawText(const Text& text, const Rect& r, float unitScale, float pixelsPerUnit);
    void DrawWorldText(const Text& text);
    void DrawRectMesh(const Mesh& mesh, const RectTransform& rect);
    bool Refresh(TextTexture& entry, const Text& text, int pixelSize, int wrapWidth);
    // Before the frame's first draw from the atlas: the texts remade since go into it.
    void MoveTextsIntoAtlas();
    bool SharedTexture() const { return atlas && atlas->Texture(); }
    // Texturing as a plain quad needs: the atlas's white patch where there is one.
    void UsePlain();
    void ForgetUnseenTexts();

    bool ttfStarted = false;
    FontChain fonts;
    std::unordered_map<const Text*, TextTexture> texts;
    unsigned frame = 0;
    bool textsMoved = false;  // in this frame
    Letterbox screen;  // of the last Draw
    SpriteAtlas* atlas = nullptr;
    // The drawing state in place during a pass.
    bool texturing = false;
    bool boundKnown = false;
    unsigned bound = 0;
    Clip wantedClip, appliedClip;
    // The part of the picture being drawn that a later one hides, left out of its quad.
    bool hiding = false;
    Rect hidden;
    // While a world canvas is drawn: the camera that sees it, and its pixels per canvas unit.
    const SceneDrawer* worldView = nullptr;
    float worldPixelsPerUnit = 1.0f;
};

}  // namespace engine

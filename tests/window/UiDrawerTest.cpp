// The user interface as drawn, read back from a 200-pixel window: a screen canvas of that
// reference size (one canvas unit a pixel), and a world canvas seen by an orthographic
// camera two units up and down from the middle, so a world point (x, y) lands on pixel
// (100 + 50x, 100 + 50y).
#include "engine/window/UiDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/input/Screen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/SpriteAtlas.h"
#include "support/TempDir.h"
#include "support/TestScene.h"
#include "window/DrawTarget.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

engine::RectTransform& Place(GameObject& go, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

void Fill(GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

void Clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int Px(float world) {
    return static_cast<int>(100.0f + 50.0f * world);
}

}  // namespace

// A 100-pixel square in the middle (50..150) holds a red child reaching past its right and
// top edges (x 100..190, y 10..190).
TEST(UiDrawer, MasksClipTheirChildrenToTheirRectangle) {
    SKIP_WITHOUT_DISPLAY();
    enum class Kind { None, RectMask, MaskShown, MaskHidden };
    struct Case {
        Kind kind;
        bool squareSeen;
        bool clipped;
        const char* why;
    };
    const Case cases[] = {
        {Kind::None, true, false, "an image without a mask"},
        {Kind::RectMask, false, true, "a rect mask has no graphic"},
        {Kind::MaskShown, true, true, "a mask showing its graphic"},
        {Kind::MaskHidden, false, true, "a mask hiding its graphic still clips"},
    };
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        GameObject& root = scene.Object("Canvas");
        root.AddComponent<engine::Canvas>().referenceResolution = {200.0f, 200.0f};
        GameObject& square = scene.Object("Square", &root.GetTransform());
        Place(square, {0.0f, 0.0f}, {100.0f, 100.0f});
        if (c.kind == Kind::RectMask) square.AddComponent<engine::RectMask2D>();
        if (c.kind != Kind::RectMask) square.AddComponent<engine::Image>().color = Color::Blue();
        if (c.kind == Kind::MaskShown || c.kind == Kind::MaskHidden)
            square.AddComponent<engine::Mask>().showMaskGraphic = c.kind == Kind::MaskShown;
        GameObject& child = scene.Object("Child", &square.GetTransform());
        Place(child, {45.0f, 0.0f}, {90.0f, 180.0f});
        child.AddComponent<engine::Image>().color = Color::Red();
        scene.Step();

        engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
        Clear();
        drawer.Draw(DrawTarget::kSize, DrawTarget::kSize);
        EXPECT_TRUE(Near(target.At(70, 100), c.squareSeen ? Color::Blue() : Color::Black()));
        EXPECT_TRUE(Near(target.At(120, 100), Color::Red()));
        const Color beyond = c.clipped ? Color::Black() : Color::Red();
        EXPECT_TRUE(Near(target.At(170, 100), beyond)) << "right of the square";
        EXPECT_TRUE(Near(target.At(120, 170), beyond)) << "above the square";
        EXPECT_TRUE(Near(target.At(30, 30), Color::Black()));
    }
}

// What comes after a mask's branch and after a text is drawn in its own state: a green square
// right of a rect mask (x 20..80) is not clipped by it, and a plain blue quad after a text
// takes no texture from it.
TEST(UiDrawer, DrawsWhatFollowsAMaskAndATextInItsOwnState) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    TestScene scene;
    GameObject& root = scene.Object("Canvas");
    root.AddComponent<engine::Canvas>().referenceResolution = {200.0f, 200.0f};
    GameObject& masked = scene.Object("Masked", &root.GetTransform());
    Place(masked, {-50.0f, 50.0f}, {60.0f, 60.0f});
    masked.AddComponent<engine::RectMask2D>();
    GameObject& inside = scene.Object("Inside", &masked.GetTransform());
    Place(inside, {0.0f, 0.0f}, {40.0f, 40.0f});
    inside.AddComponent<engine::Image>().color = Color::Red();
    GameObject& after = scene.Object("After", &root.GetTransform());
    Place(after, {50.0f, 50.0f}, {60.0f, 60.0f});
    after.AddComponent<engine::Image>().color = Color::Green();
    GameObject& label = scene.Object("Label", &root.GetTransform());
    Place(label, {0.0f, -50.0f}, {160.0f, 40.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "I";
    text.fontSize = 30;
    text.color = Color::White();
    GameObject& plain = scene.Object("Plain", &root.GetTransform());
    Place(plain, {0.0f, -50.0f}, {160.0f, 20.0f});
    plain.AddComponent<engine::Image>().color = Color::Blue();
    scene.Step();

    engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    Clear();
    drawer.Draw(DrawTarget::kSize, DrawTarget::kSize);
    EXPECT_TRUE(Near(target.At(50, 150), Color::Red()));
    EXPECT_TRUE(Near(target.At(150, 150), Color::Green())) << "right of the mask";
    EXPECT_TRUE(Near(target.At(30, 50), Color::Blue())) << "the plain quad after the text";
    EXPECT_TRUE(Near(target.At(170, 50), Color::Blue())) << "the plain quad after the text";
}

// With an atlas a text moves into its text area the frame after it is made; one that changes
// every frame fills that area until it is emptied and the texts in it made again. Through all
// of that it reads as the same text drawn from a texture of its own, as without an atlas.
TEST(UiDrawer, TextsInTheAtlasLookAsTheyDoOnTheirOwn) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    TempDir art;
    std::ofstream(art.File("dot.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
    engine::SpriteAtlas atlas;
    ASSERT_EQ(atlas.Load(art.path), 1);
    ASSERT_TRUE(atlas.Upload());
    TestScene scene;
    GameObject& root = scene.Object("Canvas");
    root.AddComponent<engine::Canvas>().referenceResolution = {200.0f, 200.0f};
    const auto label = [&](const char* name, float y) -> engine::Text& {
        GameObject& go = scene.Object(name, &root.GetTransform());
        Place(go, {0.0f, y}, {200.0f, 60.0f});
        auto& text = go.AddComponent<engine::Text>();
        text.fontSize = 40;
        text.color = Color::White();
        return text;
    };
    engine::Text& steady = label("Steady", 50.0f);
    steady.text = "Wg8";
    engine::Text& counter = label("Counter", -50.0f);
    counter.fontSize = 80;  // about 300 by 100 pixels: a few hundred fill the area
    const auto pixels = [&]() {
        std::vector<unsigned char> rgb(static_cast<size_t>(DrawTarget::kSize) * DrawTarget::kSize * 3);
        glFinish();
        glReadPixels(0, 0, DrawTarget::kSize, DrawTarget::kSize, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    };
    const auto same = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            worst = std::max(worst, std::abs(a[i] - b[i]));
        return worst;
    };
    engine::UiDrawer alone({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    engine::UiDrawer shared({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    shared.UseAtlas(&atlas);
    unsigned resets = 0;
    for (int frame = 0; frame < 400; ++frame) {
        counter.text = std::to_string(1000000 + frame * 7919);
        scene.Step();
        Clear();
        alone.Draw(DrawTarget::kSize, DrawTarget::kSize);
        const std::vector<unsigned char> expected = pixels();
        const unsigned generation = atlas.TextGeneration();
        Clear();
        shared.Draw(DrawTarget::kSize, DrawTarget::kSize);
        resets += atlas.TextGeneration() != generation;
        ASSERT_LE(same(pixels(), expected), 1) << "frame " << frame;
    }
    EXPECT_GE(resets, 1u) << "the text area never filled";
}

// The game's 400-pixel screen in the 200-pixel window: a rect mask over game pixels 100..300
// holds a red child reaching 4 game pixels (two window rows) up into it from below.
TEST(UiDrawer, DrawsWhatReachesIntoAMaskInAScaledWindow) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    engine::Screen::SetResolution(400, 400);
    TestScene scene;
    GameObject& root = scene.Object("Canvas");
    root.AddComponent<engine::Canvas>().referenceResolution = {400.0f, 400.0f};
    GameObject& square = scene.Object("Square", &root.GetTransform());
    Place(square, {0.0f, 0.0f}, {200.0f, 200.0f});
    square.AddComponent<engine::RectMask2D>();
    GameObject& child = scene.Object("Child", &square.GetTransform());
    Place(child, {0.0f, -148.0f}, {100.0f, 104.0f});  // game y 0..104
    child.AddComponent<engine::Image>().color = Color::Red();
    scene.Step();

    engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    Clear();
    drawer.Draw(engine::Letterbox::Fit(400, 400, DrawTarget::kSize, DrawTarget::kSize));
    EXPECT_TRUE(Near(target.At(100, 50), Color::Red()));
    EXPECT_TRUE(Near(target.At(100, 51), Color::Red()));
    EXPECT_TRUE(Near(target.At(100, 53), Color::Black())) << "above the child";
    EXPECT_TRUE(Near(target.At(100, 48), Color::Black())) << "below the mask";
}

// A world canvas a unit square with its pivot at (0.5, 0.5, 5): a yellow sprite fills it, a
// green image reaching past its right edge is clipped by a rect mask filling the canvas, and
// a white text without a rect transform stands at its own transform below it.
TEST(UiDrawer, DrawsWorldCanvasesInTheSceneAtTheirTransforms) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    TestScene scene;
    GameObject& eye = scene.Object("Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();

    GameObject& root = scene.Object("WorldCanvas");
    root.GetTransform().SetPosition({0.5f, 0.5f, 5.0f});
    root.AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    root.GetComponent<engine::RectTransform>()->sizeDelta = {1.0f, 1.0f};
    GameObject& back = scene.Object("Back", &root.GetTransform());
    Fill(back);
    back.AddComponent<engine::SpriteRenderer>().color = {1.0f, 1.0f, 0.0f, 1.0f};
    GameObject& masked = scene.Object("Masked", &root.GetTransform());
    Fill(masked);
    masked.AddComponent<engine::RectMask2D>();
    GameObject& past = scene.Object("Past", &masked.GetTransform());
    Place(past, {0.5f, 0.0f}, {0.5f, 1.0f});  // x 0.75..1.25 of the canvas
    past.AddComponent<engine::Image>().color = Color::Green();
    GameObject& label = scene.Object("Label", &root.GetTransform());
    label.GetTransform().localPosition = {0.0f, -1.2f, 0.0f};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "IIII";
    text.fontSize = 0.6f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = Color::White();
    scene.Step();

    engine::SceneDrawer sceneDrawer;
    engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    ASSERT_TRUE(sceneDrawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
    drawer.DrawWorldCanvases(sceneDrawer);
    const Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_TRUE(Near(target.At(Px(0.5f), Px(0.5f)), yellow));
    EXPECT_TRUE(Near(target.At(Px(0.9f), Px(0.5f)), Color::Green())) << "inside the mask";
    EXPECT_TRUE(Near(target.At(Px(1.1f), Px(0.5f)), Color::Black())) << "past the mask";
    EXPECT_TRUE(Near(target.At(Px(-0.25f), Px(0.5f)), Color::Black())) << "left of the canvas";
    float brightest = 0.0f;
    for (int x = Px(0.2f); x <= Px(0.8f); ++x)
        brightest = std::max(brightest, target.At(x, Px(-0.7f)).g);
    EXPECT_GT(brightest, 0.6f) << "no text below the canvas";
}

// A large picture with an opaque rounded bar drawn over it by a later sibling, on a screen
// canvas and on a world canvas turned before a perspective camera, looks as it does when the
// bar comes from another branch, which does not let the picture below be cut round it: to
// the level (blending a full-colour texel over what lies below is exact to one level only),
// so nothing is left out past the bar's opaque middle and nothing is missing round it.
TEST(UiDrawer, DrawsAPictureAsItLooksUnderWhatALaterSiblingHides) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    TempDir art;
    std::ofstream(art.File("back.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect x="2" y="2" width="60" height="28" rx="8" fill="#fff" stroke="#808080" stroke-width="3"/></svg>)";
    std::ofstream(art.File("pill.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16"><rect x="1" y="1" width="62" height="14" rx="6" fill="#fff"/></svg>)";
    engine::SpriteAtlas atlas;
    ASSERT_EQ(atlas.Load(art.path), 2);
    ASSERT_TRUE(atlas.Upload());
    for (const bool world : {false, true}) {
        SCOPED_TRACE(world ? "a world canvas" : "a screen canvas");
        std::vector<unsigned char> frames[2];
        for (int siblings = 0; siblings < 2; ++siblings) {
            TestScene scene;
            GameObject& eye = scene.Object("Camera");
            eye.tag = "MainCamera";
            auto& camera = eye.AddComponent<engine::Camera>();
            camera.fieldOfView = 60.0f;
            camera.clearFlags = engine::CameraClearFlags::SolidColor;
            camera.backgroundColor = {0.3f, 0.6f, 0.9f, 1.0f};
            GameObject& root = scene.Object("Canvas");
            auto& canvas = root.AddComponent<engine::Canvas>();
            // Canvas units: the screen's pixels, or a hundredth of a unit three units away.
            const float unit = world ? 0.01f : 1.0f;
            if (world) {
                canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
                root.GetComponent<engine::RectTransform>()->sizeDelta = {200.0f, 200.0f};
                root.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
                root.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
                root.GetTransform().localScale = {unit, unit, unit};
            } else {
                canvas.referenceResolution = {200.0f, 200.0f};
            }
            GameObject& back = scene.Object("Back", &root.GetTransform());
            Place(back, {0.0f, 0.0f}, {160.0f, 80.0f});
            auto& backSprite = back.AddComponent<engine::SpriteRenderer>();
            backSprite.sprite = "back";
            backSprite.color = {0.1f, 0.1f, 0.3f, 0.85f};
            Transform* holder = &root.GetTransform();
            if (siblings == 0) {
                GameObject& other = scene.Object("Other", &root.GetTransform());
                Fill(other);
                holder = &other.GetTransform();
            }
            GameObject& bar = scene.Object("Bar", holder);
            Place(bar, {-10.0f, 0.0f}, {140.0f, 50.0f});
            auto& barSprite = bar.AddComponent<engine::SpriteRenderer>();
            barSprite.sprite = "pill";
            barSprite.color = {1.0f, 0.6f, 0.1f, 1.0f};
            scene.Step();

            engine::SceneDrawer sceneDrawer;
            engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
            drawer.UseAtlas(&atlas);
            ASSERT_TRUE(sceneDrawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
            if (world)
                drawer.DrawWorldCanvases(sceneDrawer);
            else
                drawer.Draw(DrawTarget::kSize, DrawTarget::kSize);
            frames[siblings].resize(static_cast<size_t>(DrawTarget::kSize) * DrawTarget::kSize * 3);
            glFinish();
            glReadPixels(0, 0, DrawTarget::kSize, DrawTarget::kSize, GL_RGB, GL_UNSIGNED_BYTE, frames[siblings].data());
        }
        int worst = 0, worstAt = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) {
            const int d = std::abs(frames[0][i] - frames[1][i]);
            if (d > worst) worst = d, worstAt = static_cast<int>(i / 3);
        }
        EXPECT_LE(worst, 1) << "at " << worstAt % DrawTarget::kSize << "," << worstAt / DrawTarget::kSize;
    }
}

// A sprite mirrored as it asks; the canvas's effects drawn over it, each particle its system's
// picture at its offset from the system, in the canvas's pixels.
TEST(UiDrawer, DrawsMirroredSpritesAndTheCanvasesEffectsOverThem) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    TempDir art;
    std::ofstream(art.File("halves.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="32" height="64" fill="#f00"/><rect x="32" width="32" height="64" fill="#00f"/></svg>)";
    std::ofstream(art.File("dot.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)";
    engine::SpriteAtlas atlas;
    ASSERT_EQ(atlas.Load(art.path), 2);
    ASSERT_TRUE(atlas.Upload());
    TestScene scene;
    GameObject& root = scene.Object("Canvas");
    root.AddComponent<engine::Canvas>().referenceResolution = {200.0f, 200.0f};
    GameObject& picture = scene.Object("Picture", &root.GetTransform());
    Place(picture, {0.0f, 0.0f}, {120.0f, 120.0f});  // 40..160 on both axes
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "halves";
    sprite.flipX = true;
    GameObject& effect = scene.Object("Effect", &root.GetTransform());
    Place(effect, {50.0f, 50.0f}, {10.0f, 10.0f});  // its pivot at 150,150
    auto& ps = effect.AddComponent<engine::ParticleSystem>();
    ps.main.startSpeed = 0.0f;
    ps.main.startSize = 30.0f;
    ps.main.startColor = Color::Green();
    ps.renderer.sprite = "dot";
    ps.Emit(1);
    scene.Step();
    Clear();
    engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    drawer.UseAtlas(&atlas);
    drawer.Draw(DrawTarget::kSize, DrawTarget::kSize);
    EXPECT_TRUE(Near(target.At(70, 100), Color::Blue())) << "mirrored: the right half on the left";
    EXPECT_TRUE(Near(target.At(130, 100), Color::Red()));
    EXPECT_TRUE(Near(target.At(150, 150), Color::Green())) << "the effect over the picture, at its rect's pivot";
    EXPECT_TRUE(Near(target.At(137, 137), Color::Red())) << "round: the dot's quad corner shows what lies below";
}

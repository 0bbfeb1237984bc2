// Every picture the game can draw has its art or is a plain colour on purpose, and everything
// the scene draws in the world is drawn as a shape authored for it. Each walks the whole
// scene with every part that the game builds on its first need, so a screen or a thing added
// later is held to the same rule the day it is built.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/battle/PropShapesContent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/SpriteAtlas.h"
#include "game/inventory/customization/CustomizeButtonBase.h"
#include "support/GameSceneFixture.h"

namespace {

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name;
    for (const engine::Transform* t = go.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetGameObject().name + "/" + path;
    return path;
}

// A quad in the image's colour with no picture: fine when the colour was chosen for it (a
// panel, a shade, a bar), a blank white quad when it was left at the default.
bool BlankWhite(const engine::Color& c) {
    return c.a > 0.0f && c.r >= 0.99f && c.g >= 0.99f && c.b >= 0.99f;
}

struct WholeScene {
    GameSceneFixture game;
    WholeScene() { engine::DeferredPart::EnsureAll(); }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        game.scene.world.FindObjectsOfType(found, true);
        return found;
    }
};


bool UnderCanvas(const engine::Component& c) {
    const auto* rect = c.GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) rect = engine::RectTransform::ParentRect(c);
    return rect && rect->RootCanvas();
}

}  // namespace

TEST(SceneArt, EveryPictureHasArtOrAnAuthoredPlainColour) {
    engine::SpriteAtlas atlas;
    ASSERT_GT(atlas.Load(VELKARON_ART_DIR), 0);
    WholeScene scene;
    std::set<std::string> unfit;  // one line per picture, however many copies of it the scene holds
    const auto check = [&](const engine::GameObject& go, const std::string& sprite, const engine::Color& c,
                           const char* what) {
        if (!sprite.empty() && !atlas.Has(sprite))
            unfit.insert(std::string(what) + " " + PathOf(go) + ": no content/art/" + sprite + ".svg");
        else if (sprite.empty() && BlankWhite(c))
            unfit.insert(std::string(what) + " " + PathOf(go) + ": a blank white quad");
    };
    for (const engine::Image* image : scene.All<engine::Image>())
        check(image->GetGameObject(), image->sprite, image->color, "image");
    // A tab shows its other picture once it is pressed.
    for (const game::CustomizeButtonBase* tab : scene.All<game::CustomizeButtonBase>())
        for (const std::string* sprite : {&tab->_pressedSprite, &tab->_unPressedSprite})
            check(tab->GetGameObject(), *sprite, tab->image ? tab->image->color : engine::Color::clear(), "tab");
    for (const engine::SpriteRenderer* sprite : scene.All<engine::SpriteRenderer>()) {
        const auto& material = sprite->GetSharedMaterial();
        check(sprite->GetGameObject(), sprite->sprite, material ? material->color : sprite->color, "sprite");
    }
    for (const engine::ParticleSystem* ps : scene.All<engine::ParticleSystem>())
        check(ps->GetGameObject(), ps->renderer.sprite.empty() ? "particle_soft" : ps->renderer.sprite,
              ps->main.startColor, "effect");
    std::string list;
    for (const std::string& line : unfit)
        list += "\n  " + line;
    EXPECT_TRUE(unfit.empty()) << unfit.size() << " pictures:" << list;
}

// The scene's drawer makes a box of a renderer's bounds where nothing else says what it is: a
// flat quad or block in place of a body, a weapon or a projectile. A renderer still waiting in
// a hidden part takes its prop's shapes when it is first enabled; here it is given them now.
TEST(SceneArt, EveryRendererInTheWorldIsDrawnAsAnAuthoredShape) {
    WholeScene scene;
    std::set<std::string> unfit;
    for (engine::Renderer* r : scene.All<engine::Renderer>()) {
        content::ApplyPropShapes(*r);
        const engine::GameObject& go = r->GetGameObject();
        if (dynamic_cast<const engine::TrailRenderer*>(r) || dynamic_cast<const engine::LineRenderer*>(r) ||
            dynamic_cast<const engine::SpriteRenderer*>(r) || UnderCanvas(*r))
            continue;
        if (const auto* shapes = go.GetComponent<engine::PrimitiveShapes>(); shapes && !shapes->shapes.empty())
            continue;
        if (go.GetComponent<engine::SphereCollider>() || go.GetComponent<engine::CapsuleCollider>()) continue;
        unfit.insert(PathOf(go));
    }
    std::string list;
    for (const std::string& line : unfit)
        list += "\n  " + line;
    EXPECT_TRUE(unfit.empty()) << unfit.size() << " renderers drawn as the boxes of their bounds:" << list;
}

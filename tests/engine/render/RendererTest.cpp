/*
 * Checks how renderers share or copy materials, how materials store named properties, and how
 * bounds and visibility are worked out. GetSharedMaterial hands out what is in the slot, while
 * GetMaterial first replaces a shared material there with the renderer's own copy. Reading through
 * GetMaterial therefore changes the renderer, and the tests depend on which of the two is called
 * and when.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestScene.h"

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;

namespace {
// The scene is declared before the references because members are initialised in that order and
// both renderers are created in it. The constructor then puts one material in both slots.
struct TwoRenderers {
    TestScene scene;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Robot");
    MeshRenderer& a = scene.Add<MeshRenderer>("a");
    MeshRenderer& b = scene.Add<MeshRenderer>("b");
    TwoRenderers() {
        shared->color = Color::Red();
        shared->SetColor("_EmissionColor", Color::Blue());
        a.SetSharedMaterial(shared);
        b.SetSharedMaterial(shared);
    }
};
}  // namespace

TEST(Renderer, MaterialAccessMakesOneOwnCopyAndLeavesTheSharedOneAlone) {
    TwoRenderers r;
    const auto& own = r.a.GetMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own, r.shared);
    EXPECT_EQ(own->name, "Robot (Instance)");
    EXPECT_EQ(own->GetColor("_EmissionColor"), Color::Blue()) << "the copy carries every property";

    own->color = Color::Green();
    own->SetColor("_EmissionColor", Color::White());
    EXPECT_EQ(r.shared->color, Color::Red());
    EXPECT_EQ(r.shared->GetColor("_EmissionColor"), Color::Blue());
    EXPECT_EQ(r.b.GetSharedMaterial(), r.shared) << "the other renderer keeps the shared material";

    EXPECT_EQ(r.a.GetMaterial(), own) << "a second access reuses the copy";
    EXPECT_EQ(r.a.GetSharedMaterial(), own) << "the copy now sits in the slot";
}

TEST(Renderer, ChangesToTheSharedMaterialReachEveryRendererThatHasNoCopy) {
    TwoRenderers r;
    // Called for its side effect: renderer a takes its copy while the material is still red, so
    // the change to black below passes it by.
    r.a.GetMaterial();
    r.b.GetSharedMaterial()->color = Color::Black();
    EXPECT_EQ(r.a.GetMaterial()->color, Color::Red());
    EXPECT_EQ(r.b.GetSharedMaterial()->color, Color::Black());

    // Assigning a shared material again gives the renderer a fresh copy on the next access.
    r.a.SetSharedMaterial(r.shared);
    // The new copy is made from the material as it is now, hence black and not the red of the
    // first copy.
    const auto& again = r.a.GetMaterial();
    EXPECT_NE(again, r.shared);
    EXPECT_EQ(again->color, Color::Black());
}

TEST(Renderer, MaterialsCopiesEverySlotAndSetMaterialTakesTheMaterialAsItIs) {
    TestScene scene;
    auto& r = scene.Add<MeshRenderer>();
    auto body = std::make_shared<Material>("Body");
    auto glass = std::make_shared<Material>("Glass");
    r.SetSharedMaterials({body, glass, nullptr});
    const auto& own = r.GetMaterials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->name, "Body (Instance)");
    EXPECT_EQ(own[1]->name, "Glass (Instance)");
    EXPECT_EQ(own[2], nullptr) << "an empty slot stays empty";
    // The slot now holds the copy, which leaves the test's own pointer as the only owner.
    EXPECT_EQ(body.use_count(), 1) << "the renderer no longer holds the shared one";

    auto mine = std::make_shared<Material>("Mine");
    r.SetMaterial(mine);
    // A material given through SetMaterial counts as the renderer's own, so access returns the
    // same object and makes no further copy.
    EXPECT_EQ(r.GetMaterial(), mine);
    EXPECT_EQ(r.GetSharedMaterials().size(), 3u) << "only the first slot changes";

    auto& empty = scene.Add<MeshRenderer>("empty");
    EXPECT_EQ(empty.GetMaterial(), nullptr);
}

TEST(Material, NamedPropertiesAndTheirConventionalFields) {
    Material m;
    // The names _Color and _MainTex lead to the material's plain fields, so either way of writing
    // shows up in the other.
    m.SetColor("_Color", Color::Green());
    EXPECT_EQ(m.color, Color::Green());
    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(m.mainTextureOffset, engine::Vector2(0.25f, 0.5f));
    m.SetTexture("_MainTex", "metal");
    EXPECT_EQ(m.mainTexture, "metal");

    m.SetFloat("_OutlineWidth", 0.02f);
    m.SetFloat("_OutlineWidth", 0.04f);
    EXPECT_FLOAT_EQ(m.GetFloat("_OutlineWidth"), 0.04f);
    m.SetColor("_ColorTop", Color::White());
    m.SetColor("_ColorBottom", Color::Black());
    EXPECT_EQ(m.GetColor("_ColorBottom"), Color::Black());
    EXPECT_TRUE(m.HasProperty("_ColorTop"));

    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading an unknown name gives a neutral value and no error: 0, clear, or a scale of 1 in
    // both directions.
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.GetColor("_Missing"), Color::clear());
    EXPECT_EQ(m.GetTextureScale("_Missing"), engine::Vector2(1.0f, 1.0f));

    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    // One disable is enough even after two enables, as keywords are not counted.
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION")) << "a keyword is held once";
}

TEST(Renderer, BoundsFollowTheTransformAndTheMesh) {
    TestScene scene;
    auto& r = scene.Add<MeshRenderer>();
    engine::Transform& t = r.GetTransform();
    t.SetPosition({10, 0, 0});
    t.localScale = {2, 1, 1};
    t.SetEulerAngles({0, 90, 0});  // the scaled x axis now runs along z
    const engine::Bounds b = r.GetBounds();
    // The unit box scaled by 2 along x has half sizes 1, 0.5 and 0.5. The quarter turn about y
    // swaps x and z, so x ends with 0.5 and z with 1.
    EXPECT_NEAR(b.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);

    auto mesh = std::make_shared<engine::Mesh>("Tall");
    // The arguments are centre and size, so the box reaches from y = 0 to y = 2.
    mesh->bounds = engine::Bounds({0, 1, 0}, {1, 2, 1});
    r.mesh = mesh;
    EXPECT_NEAR(r.GetBounds().Max().y, 2.0f, 1e-5f);

    auto& line = scene.Add<engine::LineRenderer>("line");
    line.GetTransform().SetPosition({0, 5, 0});
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 2}};
    line.SetPositions(points);
    // The points now count as local, so the object's y of 5 is added: the lowest point goes from
    // -1 to 4 and the highest from 0 to 5.
    line.useWorldSpace = false;
    EXPECT_EQ(line.GetBounds().Min(), Vector3(0, 4, 0));
    EXPECT_EQ(line.GetBounds().Max(), Vector3(3, 5, 2));
}

TEST(Renderer, IsVisibleOnlyInViewOfACameraThatDrawsItsLayer) {
    TestScene scene;
    auto& camera = scene.Add<engine::Camera>("camera");
    auto& r = scene.Add<engine::SpriteRenderer>("sprite");
    r.GetTransform().SetPosition({0, 0, 10});
    EXPECT_TRUE(r.IsVisible());

    struct Case {
        const char* why;
        Vector3 position;
        int layer;
        engine::ShadowCastingMode shadows;
        bool visible;
    };
    const Case cases[] = {
        {"behind the camera", {0, 0, -10}, 0, engine::ShadowCastingMode::On, false},
        {"far off to the side", {50, 0, 10}, 0, engine::ShadowCastingMode::On, false},
        {"beyond the far plane", {0, 0, 2000}, 0, engine::ShadowCastingMode::On, false},
        {"a layer the camera skips", {0, 0, 10}, 8, engine::ShadowCastingMode::On, false},
        {"shadows only", {0, 0, 10}, 0, engine::ShadowCastingMode::ShadowsOnly, false},
        {"straddling the edge", {3.5f, 0, 10}, 0, engine::ShadowCastingMode::Off, true},
    };
    // Clears the bit of layer 8 alone, so the camera still draws the other layers.
    camera.cullingMask = ~(1 << 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        r.GetTransform().SetPosition(c.position);
        r.GetGameObject().layer = c.layer;
        r.shadowCastingMode = c.shadows;
        EXPECT_EQ(r.IsVisible(), c.visible);
    }

    // Puts the sprite back where it was visible, so that each switch below is the sole reason for
    // it to vanish.
    r.GetTransform().SetPosition({0, 0, 10});
    r.GetGameObject().layer = 0;
    r.shadowCastingMode = engine::ShadowCastingMode::On;
    r.SetEnabled(false);
    EXPECT_FALSE(r.IsVisible());
    r.SetEnabled(true);
    camera.SetEnabled(false);
    EXPECT_FALSE(r.IsVisible()) << "no enabled camera";
}

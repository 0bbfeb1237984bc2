/*
 * Takes the prop shapes table from text to scene: one test applies a small table straight to
 * renderers, one leaves it to the renderers' first-enable hook, and one feeds damaged tables to
 * the parser. The first two change the table used by the whole process, so they hold a guard that
 * parses on entry and reloads on exit. The hook is process-wide as well and is cleared by hand at
 * the end of the test that installs it.
 */
#include "content/battle/PropShapesContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/battle/BodyShapeContent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace {

// The second name ends in an underscore because that is what is left of Armour_401 once its digits
// are gone.
constexpr const char* kTable = R"({"props": [
    {"name": "Pool/Hammer", "shapes": [{"kind": "box", "size": [0.5, 0.4, 0.4], "offset": [0, 0, 1], "color": [0.2, 0.2, 0.3]}]},
    {"name": "Body/Armour_", "shapes": [{"kind": "sphere", "size": [1, 1, 1], "offset": [0, 0, 0], "color": [0.8, 0.8, 0.8]}]}
]})";

// The built-in table again once the test is done, for the tests after it in this process.
struct PropsTable {
    explicit PropsTable(const char* text) {
        std::string error;
        EXPECT_TRUE(content::ParsePropShapesTable(text, "test", error)) << error;
    }
    // A destructor also runs when a failed ASSERT leaves the test early, so the reload is not
    // skipped then.
    ~PropsTable() {
        std::string error;
        content::LoadPropShapesTable("", error);
    }
};

// Zero means either no PrimitiveShapes component or one with an empty list.
size_t ShapesOf(const engine::GameObject& go) {
    const auto* shapes = go.GetComponent<engine::PrimitiveShapes>();
    return shapes ? shapes->shapes.size() : 0;
}

}  // namespace

// By the parent's name and its own, or its own without a trailing number; a generic name under
// another parent is left alone.
TEST(PropShapes, AreFoundByParentAndNameOrTheNamesStem) {
    PropsTable table(kTable);
    TestScene scene;
    struct Case {
        const char* parent;
        const char* name;
        engine::PrimitiveShape::Kind kind;
        bool found;
    };
    // Two cases match only by their stem: Hammer2 becomes Hammer and Armour_401 becomes Armour_.
    // The kind given for Rack/Hammer is not read, as nothing should be found there.
    const Case cases[] = {
        {"Pool", "Hammer", engine::PrimitiveShape::Kind::Box, true},
        {"Body", "Armour_401", engine::PrimitiveShape::Kind::Sphere, true},
        {"Rack", "Hammer", engine::PrimitiveShape::Kind::Box, false},
        {"Pool", "Hammer2", engine::PrimitiveShape::Kind::Box, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + "/" + c.name);
        engine::GameObject& parent = scene.Object(c.parent);
        engine::GameObject& go = scene.Object(c.name, &parent.GetTransform());
        // Called directly, since this test installs no hook; the shapes are then read from the
        // renderer's own object.
        content::ApplyPropShapes(go.AddComponent<engine::MeshRenderer>());
        // Fatal, because the check below reads the first shape without testing the component for
        // null.
        ASSERT_EQ(ShapesOf(go), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_EQ(go.GetComponent<engine::PrimitiveShapes>()->shapes[0].kind, c.kind);
        }
    }
}

// Installed, a renderer takes its shapes as it is first enabled; a builder's own shapes, given
// before or after, are the ones kept.
TEST(PropShapes, ComeWithTheFirstEnablingAndGiveWayToABuildersOwn) {
    PropsTable table(kTable);
    // Has to come before the renderers are added: the hook acts on a first enabling and would miss
    // one already past.
    content::UsePropShapes();
    TestScene scene;
    engine::GameObject& pool = scene.Object("Pool");
    engine::GameObject& hammer = scene.Object("Hammer", &pool.GetTransform());
    hammer.AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(ShapesOf(hammer), 1u);

    engine::PrimitiveShape own;
    own.kind = engine::PrimitiveShape::Kind::Cylinder;
    // The table has already given one box, so two cylinders tell the outcomes apart: 2 shapes if
    // replaced, 3 if appended.
    content::AddBodyShapes(hammer, {own, own});
    std::vector<engine::PrimitiveShapes*> all;
    hammer.GetComponents(all);
    EXPECT_EQ(all.size(), 1u) << "replaced, not added beside";
    EXPECT_EQ(ShapesOf(hammer), 2u);

    engine::GameObject& shaped = scene.Object("Hammer", &pool.GetTransform());
    // Kept inactive while it is built, so the renderer's first enabling comes with
    // SetActive(true), when the builder's shapes are already in place.
    shaped.SetActive(false);
    shaped.AddComponent<engine::PrimitiveShapes>().shapes = {own};
    shaped.AddComponent<engine::MeshRenderer>();
    shaped.SetActive(true);
    EXPECT_EQ(ShapesOf(shaped), 1u);
    // The table would give one shape too, so the count cannot decide this; the kind does, Box
    // being the table's.
    EXPECT_EQ(shaped.GetComponent<engine::PrimitiveShapes>()->shapes[0].kind, engine::PrimitiveShape::Kind::Cylinder);

    engine::GameObject& picture = scene.Object("Hammer", &pool.GetTransform());
    picture.AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(ShapesOf(picture), 0u) << "a sprite is its picture";
    // Left installed, the hook would go on giving shapes to renderers in later tests of this
    // process.
    engine::Renderer::SetFirstEnableHook(nullptr);
}

TEST(PropShapes, ADamagedTableIsRefusedWithOneLineNamingTheField) {
    struct Case {
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {R"({})", "props"},
        {R"({"props": [{"name": "A/b"}]})", "shapes"},
        {R"({"props": [{"name": "A/b", "shapes": []}]})", "shapes"},
        {R"({"props": [{"name": "", "shapes": [{"kind": "box"}]}]})", "name"},
        {R"({"props": [{"name": "A/b", "shapes": [{"kind": "cone"}]}]})", "kind"},
        {R"({"props": [{"name": "A/b", "shapes": [{"kind": "box"}]}, {"name": "A/b", "shapes": [{"kind": "box"}]}]})",
         "repeats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(content::ParsePropShapesTable(c.text, "props.json", error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_NE(error.find("props.json"), std::string::npos) << error;
    }
}

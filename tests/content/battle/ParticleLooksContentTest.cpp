/*
 * Checks how particle looks are read from a JSON table and laid over particle systems. LooksTable
 * parses a table into state that outlives the call, and ApplyParticleLook then picks a look by the
 * name and place of the system's object and fills in its settings. UseParticleLooks installs a
 * hook that does this when a system is first enabled. Table and hook are both shared by the whole
 * process, so a test that changes them has to put them back.
 */
#include "content/battle/ParticleLooksContent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace {

using engine::ParticleSystem;

// The entries are chosen so that a match can be told from a fallback. There is a look for sparks
// both in the world and on the canvas, with different sprites; flames has no ui/ counterpart, and
// smoke, used below, has no entry at all. The world's sparks name no size, which shows that a
// field left out of the table leaves the system's own value.
constexpr const char* kTable = R"({"looks": [
    {"name": "default", "sprite": "particle_soft", "size": 0.1},
    {"name": "ui/default", "sprite": "particle_soft", "size": 16},
    {"name": "flames", "sprite": "particle_flame", "blend": "add", "color": [1, 0.5, 0.1, 1], "size": 0.4,
     "speed": 0.3, "lifetime": 0.7, "shape": "sphere", "radius": 0.2, "gravity": -0.3,
     "colorOverLife": [1, 1, 1, 1, 1, 0.2, 0.1, 0], "sizeOverLife": [1, 0.2]},
    {"name": "sparks", "sprite": "particle_spark", "stretch": 0.05},
    {"name": "ui/sparks", "sprite": "particle_star", "size": 20}
]})";

// The built-in table again once the test is done, for the tests after it in this process.
struct LooksTable {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // parse is reported and the test runs on.
    explicit LooksTable(const char* text) {
        std::string error;
        loaded = content::ParseParticleLooksTable(text, "test", error);
        EXPECT_TRUE(loaded) << error;
    }
    ~LooksTable() {
        std::string error;
        content::LoadParticleLooksTable("", error);
    }
    bool loaded = false;
};

}  // namespace

// The look fills what the builder left at the engine's defaults and keeps what it set; the
// look-only modules are switched on.
TEST(ParticleLooks, FillOnlyWhatTheBuilderLeftAtTheEnginesDefaults) {
    // Declared before the scene and therefore destroyed after it, so the table is not swapped
    // while the scene's systems still exist.
    LooksTable table(kTable);
    TestScene scene;
    auto& bare = scene.Add<ParticleSystem>("flames");
    content::ApplyParticleLook(bare);
    EXPECT_EQ(bare.renderer.sprite, "particle_flame");
    EXPECT_EQ(bare.renderer.blend, engine::ParticleSystemBlend::Additive);
    EXPECT_EQ(bare.main.startColor, (engine::Color{1.0f, 0.5f, 0.1f, 1.0f}));
    EXPECT_FLOAT_EQ(bare.main.startSize, 0.4f);
    EXPECT_FLOAT_EQ(bare.main.startSpeed, 0.3f);
    EXPECT_FLOAT_EQ(bare.main.startLifetime, 0.7f);
    EXPECT_FLOAT_EQ(bare.main.gravityModifier, -0.3f);
    // The table has no switch for this module; giving a shape is enough to turn it on.
    EXPECT_TRUE(bare.shape.enabled);
    EXPECT_EQ(bare.shape.shapeType, engine::ParticleSystemShapeType::Sphere);
    EXPECT_FLOAT_EQ(bare.shape.radius, 0.2f);
    ASSERT_TRUE(bare.colorOverLifetime.enabled);
    // colorOverLife is a flat list of red, green, blue and alpha in groups of four. Its eight
    // numbers here are two keys, white at the start and (1, 0.2, 0.1, 0) at the end, so at time 1
    // green is 0.2 and alpha 0.
    EXPECT_NEAR(bare.colorOverLifetime.color.Evaluate(1.0f).g, 0.2f, 1e-5f);
    EXPECT_NEAR(bare.colorOverLifetime.color.Evaluate(1.0f).a, 0.0f, 1e-5f);
    ASSERT_TRUE(bare.sizeOverLifetime.enabled);
    // The keys are 1 at the start and 0.2 at the end, so halfway gives (1 + 0.2) / 2 = 0.6.
    EXPECT_NEAR(bare.sizeOverLifetime.size.Evaluate(0.5f), 0.6f, 1e-4f) << "straight between the keys";

    auto& authored = scene.Add<ParticleSystem>("flames");
    authored.main.startColor = {0.2f, 0.3f, 0.9f, 0.5f};
    authored.main.startSize = 0.25f;
    authored.main.startLifetime = 2.0f;
    content::ApplyParticleLook(authored);
    EXPECT_EQ(authored.main.startColor, (engine::Color{0.2f, 0.3f, 0.9f, 0.5f})) << "the builder's colour stays";
    EXPECT_FLOAT_EQ(authored.main.startSize, 0.25f);
    EXPECT_FLOAT_EQ(authored.main.startLifetime, 2.0f);
    EXPECT_EQ(authored.renderer.sprite, "particle_flame") << "and the look's picture comes in";
}

// By its name, a numbered or sided copy's stem, then the default; under a screen's canvas the
// interface's looks alone, as a world look's sizes would vanish among its pixels.
TEST(ParticleLooks, AreFoundByNameStemOrDefaultAndOnTheCanvasByTheirOwn) {
    LooksTable table(kTable);
    TestScene scene;
    engine::GameObject& canvas = scene.Object("Canvas");
    // The objects parented to this one below count as part of the interface; those made without a
    // parent count as part of the world.
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    struct Case {
        const char* name;
        bool onCanvas;
        const char* sprite;
        float size;
    };
    // sparks3, sparks_12 and sparks_left lose their endings and find sparks, while smoke finds
    // nothing and takes the default's 0.1. On the canvas, flames does not borrow the world's look
    // of that name but falls back to ui/default and gets 16.
    const Case cases[] = {
        {"sparks", false, "particle_spark", 1.0f},       {"sparks3", false, "particle_spark", 1.0f},
        {"sparks_12", false, "particle_spark", 1.0f},    {"sparks_left", false, "particle_spark", 1.0f},
        {"smoke", false, "particle_soft", 0.1f},         {"sparks", true, "particle_star", 20.0f},
        {"flames", true, "particle_soft", 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.onCanvas ? " on the canvas" : " in the world"));
        engine::GameObject& go = scene.Object(c.name, c.onCanvas ? &canvas.GetTransform() : nullptr);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.renderer.sprite.clear();  // as built: the hook gave it nothing, none being installed
        // A size of 1 counts as untouched, so a look that names a size replaces it, as with 0.1
        // for smoke. The world's sparks name none, and the 1 stays.
        ps.main.startSize = 1.0f;
        content::ApplyParticleLook(ps);
        EXPECT_EQ(ps.renderer.sprite, c.sprite);
        EXPECT_FLOAT_EQ(ps.main.startSize, c.size);
    }
}

// Installed, the look comes with the system's first enabling, before it plays on awake, and
// the builder's settings made after that stay.
TEST(ParticleLooks, ComeWithEachSystemsFirstEnablingOnce) {
    LooksTable table(kTable);
    // Has to come before the system is added: Add already brings the first enabling, as the sprite
    // is checked right after it with no call in between.
    content::UseParticleLooks();
    TestScene scene;
    auto& ps = scene.Add<ParticleSystem>("sparks");
    EXPECT_EQ(ps.renderer.sprite, "particle_spark");
    ps.renderer.sprite = "mine";
    ps.GetGameObject().SetActive(false);
    ps.GetGameObject().SetActive(true);
    EXPECT_EQ(ps.renderer.sprite, "mine") << "given once, not again on each enabling";
    // The hook is static and would otherwise go on dressing the particle systems of later tests in
    // this process.
    ParticleSystem::SetFirstEnableHook(nullptr);
}

TEST(ParticleLooks, ADamagedTableIsRefusedWithOneLineNamingTheField) {
    struct Case {
        const char* text;
        const char* named;
    };
    // A colour list must come in whole groups of four with no channel as high as 2, so both [1, 1,
    // 1] and [1, 1, 1, 2] are refused. A table without a default look is refused too, since names
    // that match nothing would have no look to fall back on.
    const Case cases[] = {
        {R"({"looks": [{"name": "x"}]})", "no \"default\" look"},
        {R"({"looks": [{"name": "default", "blend": "glow"}]})", "blend"},
        {R"({"looks": [{"name": "default", "shape": "box"}]})", "shape"},
        {R"({"looks": [{"name": "default", "colorOverLife": [1, 1, 1]}]})", "colorOverLife"},
        {R"({"looks": [{"name": "default", "colorOverLife": [1, 1, 1, 2]}]})", "colorOverLife"},
        {R"({"looks": [{"name": "default", "sizeOverLife": []}]})", "sizeOverLife"},
        {R"({"looks": [{"name": "default"}, {"name": "default"}]})", "repeats"},
        {R"({"looks": [{"name": "default", "size": -1}]})", "size"},
        {R"({"looks": [{"name": ""}]})", "name"},
        {R"({})", "looks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(content::ParseParticleLooksTable(c.text, "particles.json", error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // The second argument of the parser is the name to show in errors, so whoever reads the
        // message knows which table to open.
        EXPECT_NE(error.find("particles.json"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

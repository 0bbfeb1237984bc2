/*
 * Checks the picture atlas from both sides: that the art folder covers the content, and that bad
 * art is reported without flooding the log. The first test plays two demo sessions, collects
 * sprite names from the live scene and its tables into one set, then loads the real art and looks
 * up each name. The second loads a small temporary folder and counts the log lines. Both read the
 * atlas's complaints through the log capture, which has to be running before the atlas loads.
 */
#include "engine/scene/DeferredPart.h"
#include "engine/window/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/core/ContentStatics.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/HealthBar.h"
#include "game/battle/Scope.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/enemies/Enemy.h"
#include "support/ScriptedGame.h"
#include "support/TempDir.h"

namespace {

// Every sprite name the scene puts on its images and sprites while the demo sessions play,
// and the names its tables hold for later (rarities, flags, reticles, enemy portraits).
std::set<std::string> SpritesTheContentUses() {
    std::set<std::string> names;
    for (const char* demo : {"first-fight.txt", "lost-fight.txt"}) {
        content::ResetContentStatics();  // a fresh process's state for each session
        ScriptedGame game(ScriptedGame::Demo(demo));
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they can't be
        // used in a function that returns the set.
        EXPECT_TRUE(game.bound) << game.error;
        std::vector<engine::Image*> images;
        std::vector<engine::SpriteRenderer*> sprites;
        std::vector<game::Enemy*> enemies;
        auto gather = [&] {
            images.clear(), sprites.clear(), enemies.clear();
            game.scene.world.FindObjectsOfType(images, true);
            game.scene.world.FindObjectsOfType(sprites, true);
            game.scene.world.FindObjectsOfType(enemies, true);
            for (const engine::Image* image : images)
                names.insert(image->sprite);
            for (const engine::SpriteRenderer* sprite : sprites)
                names.insert(sprite->sprite);
            for (const game::Enemy* enemy : enemies)
                names.insert(enemy->enemySprite);
        };
        for (int frame = 0; frame < 60 * 30; ++frame) {
            game.Step();
            // The tables are read once per session, after the first step. A missing holder is
            // skipped quietly here, so its names would simply be absent from the set.
            if (frame == 0) {
                if (const auto* pools = game::EquipTypePoolsController::inst.Get())
                    for (int rarity = 1; rarity <= 4; ++rarity)
                        names.insert(pools->Get_Rarity_Sprite(rarity));
                if (const auto* bar = game::HealthBar::inst.Get())
                    names.insert(bar->flags.begin(), bar->flags.end());
                if (const auto* scope = game::Scope::inst.Get())
                    names.insert({scope->spriteStd, scope->spriteSharp});
            }
            // Every third frame is sampled, 600 of the 1800, the last being frame 1797. A sprite
            // shown only between two samples can be missed.
            if (frame % 3 == 0) gather();
        }
        // And the screens these demo runs never opened, as they are built.
        engine::DeferredPart::EnsureAll();
        // The loop's last look came before the deferred parts were built, so their sprites need
        // one more.
        gather();
    }
    names.erase("");  // a plain quad by design
    return names;
}

}  // namespace

TEST(SpriteAtlas, EverySpriteTheContentUsesHasArtThatLoads) {
    const std::set<std::string> names = SpritesTheContentUses();
    // Guards against an empty success: with too few names gathered, the checks below would pass
    // without proving much. A failure returns before the capture starts, so none is left running.
    for (const char* expected : {"btn_play", "icon_coin", "ui_icon_ButtonBlock", "flag_15", "card_bg_ultra"})
        ASSERT_TRUE(names.count(expected)) << expected << " was not gathered";
    engine::Log::StartCapture();
    engine::SpriteAtlas atlas;
    // At least, not exactly: the folder may hold art that these sessions never use.
    EXPECT_GE(atlas.Load(VELKARON_ART_DIR), static_cast<int>(names.size()));
    EXPECT_EQ(engine::Log::Count("cannot be read"), 0);
    EXPECT_EQ(engine::Log::Count("draws nothing"), 0) << "a picture the rasteriser leaves clear";
    for (const std::string& name : names)
        EXPECT_TRUE(atlas.Has(name)) << "no art for '" << name << "': add content/art/" << name << ".svg";
    engine::Log::StopCapture();
}

TEST(SpriteAtlas, AMissingDamagedOrClearPictureIsOneLineNamingIt) {
    TempDir dir;
    std::ofstream(dir.File("good.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
    std::ofstream(dir.File("broken.svg")) << "<svg width=";
    // Gradient stops placed in fractions the rasteriser takes for pixels: nothing shows.
    std::ofstream(dir.File("clear.svg"))
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs><circle cx="4" cy="4" r="4" fill="url(#g)"/></svg>)svg";
    engine::Log::StartCapture();
    engine::SpriteAtlas atlas;
    // Two of the three files count as loaded, good and clear: a picture that shows nothing still
    // counts, while a damaged one does not.
    EXPECT_EQ(atlas.Load(dir.File("")), 2);
    EXPECT_EQ(engine::Log::Count("clear.svg draws nothing"), 1);
    EXPECT_NE(atlas.Find("good"), nullptr);
    EXPECT_EQ(atlas.Find("broken"), nullptr);
    EXPECT_EQ(atlas.Find("absent"), nullptr);
    // The repeated lookup must fail again without adding a second log line.
    EXPECT_EQ(atlas.Find("absent"), nullptr);
    EXPECT_EQ(engine::Log::Count("broken.svg"), 1) << "the damaged file, named once";
    EXPECT_EQ(engine::Log::Count("'absent'"), 1) << "a sprite with no picture, said once";
    // Three lookups failed, one for broken and two for absent, yet two lines are expected: one for
    // each name.
    EXPECT_EQ(engine::Log::Count("plain quad"), 2);
    engine::Log::StopCapture();
}

/*
 * Binds short tap scripts to a freshly built game scene and checks which parts of the scene exist
 * afterwards. BindScript writes the text to a file, builds the scene in the caller's world and
 * binds the script to it, handing back success and error text. No test steps a frame, so the win
 * screen's parts can only have come from building or binding.
 */
#include "content/run/HeadlessRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

struct Bound {
    bool ok = false;
    std::string error;
};

// The run is local and gone on return, while the caller's scene outlives it and can still be
// inspected. A script that fails to load is not bound, since && stops there.
Bound BindScript(TestScene& scene, const std::string& text) {
    TempDir dir;
    const std::string file = dir.File("s.txt");
    std::ofstream(file) << text;
    engine::PlayerPrefs::OpenInMemory();
    engine::Input::Install(scene.world);
    content::BuildGameScene(scene.world);
    content::HeadlessRun run;
    Bound bound;
    bound.ok = run.LoadScript(file, bound.error) && run.BindScene(scene.world, bound.error);
    return bound;
}

bool WinScreenHasItsParts(engine::World& world) {
    const auto* win = world.FindObjectOfType<game::MenuGamover_Win_New>(true);
    return win && win->GetTransform().FindDescendant("AdsEnhancer") != nullptr;
}

}  // namespace

// The later levels' win screen is built on its first show; a script may still name its buttons.
TEST(HeadlessRun, AScriptNamingAButtonOfAPartBuiltLaterHasThatPartBuiltBeforeItPlays) {
    {
        TestScene scene;
        ASSERT_TRUE(BindScript(scene, "1 tap Play\n").ok);
        EXPECT_FALSE(WinScreenHasItsParts(scene.world)) << "a script of start-up buttons builds nothing more";
    }
    {
        TestScene scene;
        const Bound bound = BindScript(scene, "1 tap Play\n30 tap AdsEnhancer\n");
        ASSERT_TRUE(bound.ok) << bound.error;
        EXPECT_TRUE(WinScreenHasItsParts(scene.world));
    }
    {
        TestScene scene;
        const Bound bound = BindScript(scene, "1 tap Play\n2 tap NoSuchButton\n");
        EXPECT_FALSE(bound.ok);
        EXPECT_NE(bound.error.find("s.txt:2: no button 'NoSuchButton' on the screen"), std::string::npos) << bound.error;
    }
}

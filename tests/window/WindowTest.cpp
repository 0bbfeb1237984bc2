// The window front end seen from outside: the program run with --window under a display
// (a virtual one in CI), its screenshots read back as pictures.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/Enemy.h"
#include "game/ui/ButtonPlay.h"
#include "support/GameSceneFixture.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "window/DrawTarget.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
// The game's screen is 1080x1920 in any window; the default window shows it at half size.
constexpr float kShown = 0.5f;
const std::string kTapPlay = "--tap 540,300@1";

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Load(const std::string& file) {
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
        if (!data) return false;
        rgb.assign(data, data + static_cast<size_t>(width) * height * 3);
        stbi_image_free(data);
        return true;
    }
    // (x, y) in screen pixels from the bottom-left, as the game's screen.
    engine::Color At(int x, int y) const {
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 3;
        return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1.0f};
    }
    size_t DistinctColours() const {
        std::set<unsigned> seen;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            seen.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        return seen.size();
    }
};

std::string WindowRun(const TempDir& dir, const std::string& data, const std::string& args) {
    return "--window --data " + dir.File(data) + " " + args;
}

// Under the sanitizers, the display libraries (D-Bus, Mesa's unloaded driver) leave blocks
// behind that no suppression can name; the game's own leaks are caught by the headless runs.
int RunWindowed(const std::string& args) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return RunGame(args, nullptr,
                   std::string("env ASAN_OPTIONS='") + (asan ? asan : "") + ":detect_leaks=0'");
}

// The game's own state, stepped in this process like the program would be: the Play button's
// rectangle and colour on the game's screen, and the enemy's surface colour.
struct SceneFacts {
    engine::Rect playRect;
    engine::Color playColour;
    engine::Color enemyColour{0, 0, 0, 0};  // transparent: none found
};

SceneFacts ReadSceneFacts() {
    engine::Screen::SetResolution(1080, 1920);
    GameSceneFixture game;
    game.StepUntil(
        [] {
            return game::ButtonPlay::inst &&
                   game::ButtonPlay::inst->flowChecker.currState == game::FlowChecker::FlowState::ON;
        },
        1.0);
    SceneFacts facts;
    const engine::Button& play = *game::ButtonPlay::inst->button;
    const engine::Rect r = play.GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    facts.playRect = {r.x * kShown, r.y * kShown, r.width * kShown, r.height * kShown};
    facts.playColour = play.GetGameObject().GetComponent<engine::Image>()->color;
    // The enemy waits inactive in the menu.
    const game::Enemy* enemy = game.scene.world.FindObjectOfType<game::Enemy>(true);
    const engine::Renderer* body =
        enemy ? enemy->GetGameObject().GetComponentInChildren<engine::Renderer>(true) : nullptr;
    if (body && body->GetSharedMaterial()) facts.enemyColour = body->GetSharedMaterial()->color;
    return facts;
}

std::map<std::string, std::string> SavedState(const std::string& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                std::to_string(sqlite3_column_int(st, 1)) + ":" +
                reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

}  // namespace

TEST(Window, WithoutADisplaySaysSoInOneLineAndExitsWithOne) {
    TempDir dir;
    std::string output;
    EXPECT_EQ(
        RunGame("--window --frames 1 --data " + dir.File("d"), &output, "env -u DISPLAY -u WAYLAND_DISPLAY"),
        1);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("display"), std::string::npos) << output;
}

TEST(Window, TheMenuShowsThePlayButtonInItsColourWithinItsRect) {
    SKIP_WITHOUT_DISPLAY();
    const SceneFacts facts = ReadSceneFacts();
    ASSERT_GT(facts.playRect.width, 0.0f);
    TempDir dir;
    ASSERT_EQ(RunWindowed(WindowRun(dir, "d", "--frames 60 --screenshot " + dir.File("menu.png"))), 0);
    Picture menu;
    ASSERT_TRUE(menu.Load(dir.File("menu.png")));
    ASSERT_EQ(menu.width, kWidth);
    ASSERT_EQ(menu.height, kHeight);
    EXPECT_GT(menu.DistinctColours(), 2u) << "a blank picture";
    const engine::Rect r = facts.playRect;
    for (float fx : {0.2f, 0.5f, 0.8f})
        for (float fy : {0.2f, 0.5f, 0.8f}) {
            const int x = static_cast<int>(r.x + r.width * fx), y = static_cast<int>(r.y + r.height * fy);
            SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
            EXPECT_TRUE(Near(menu.At(x, y), facts.playColour));
        }
    // Well outside the button, the colour is something else.
    EXPECT_FALSE(
        Near(menu.At(static_cast<int>(r.x) - 20, static_cast<int>(r.YMax()) + 20), facts.playColour));
}

TEST(Window, ATapOnPlayChangesThePictureAndShowsTheEnemyInTheMiddle) {
    SKIP_WITHOUT_DISPLAY();
    const SceneFacts facts = ReadSceneFacts();
    ASSERT_GT(facts.enemyColour.a, 0.0f) << "the enemy has no visible renderer";
    TempDir dir;
    ASSERT_EQ(RunWindowed(WindowRun(dir, "menu", "--frames 300 --screenshot " + dir.File("menu.png"))), 0);
    ASSERT_EQ(RunWindowed(
                  WindowRun(dir, "fight", kTapPlay + " --frames 300 --screenshot " + dir.File("fight.png"))),
              0);
    Picture menu, fight;
    ASSERT_TRUE(menu.Load(dir.File("menu.png")));
    ASSERT_TRUE(fight.Load(dir.File("fight.png")));
    EXPECT_NE(menu.rgb, fight.rgb);
    bool found = false;
    for (int dx = -20; dx <= 20 && !found; dx += 10)
        for (int dy = -20; dy <= 20 && !found; dy += 10)
            found = SameHue(fight.At(kWidth / 2 + dx, kHeight / 2 + dy), facts.enemyColour);
    EXPECT_TRUE(found) << "middle pixel " << fight.At(kWidth / 2, kHeight / 2).r << ","
                       << fight.At(kWidth / 2, kHeight / 2).g << "," << fight.At(kWidth / 2, kHeight / 2).b;
}

// The first level's fight, won in about 15 s: Play, then punches with both hands, a block
// and dodges, by the buttons' names.
std::string FightScript() {
    const char* moves[] = {"tap AttackRight", "tap AttackLeft", "tap AttackRight", "down Block", "up",
                           "tap DodgeLeft",   "tap AttackLeft", "tap DodgeRight"};
    std::string script = "1 tap Play\n";
    double t = 5.0;
    for (int i = 0; i < 40; ++i) {
        const std::string move = moves[i % 8];
        script += std::to_string(t) + " " + move + "\n";
        t += move == "down Block" ? 0.8 : 0.45;
    }
    return script;
}

// Drawing only reads the game's state: a windowed run, with the same taps or the same input
// script, saves the same store as a headless one, in a window of the screen's size or of any
// other (points are the game's screen's, whatever the window).
TEST(Window, DrawingDoesNotChangeTheGame) {
    SKIP_WITHOUT_DISPLAY();
    TempDir dir;
    const std::string script = dir.File("fight.txt");
    std::ofstream(script) << FightScript();
    struct Case {
        std::string args;
        std::string window;
        const char* played;  // in the headless run's summary
        const char* why;
    };
    const Case cases[] = {
        {"--tap 540,300@1 --tap 540,960@5 --tap 300,400@5.5 --frames 420", "--window-size 1080x1920",
         "fights won 0, lost 0", "taps"},
        {"--input " + script + " --frames 1200", "--window-size 1080x1920", "fights won 1, lost 0",
         "a script that fights"},
        {"--input " + std::string(VELKARON_DEMO_DIR) + "/first-fight.txt --frames 1400", "",
         "fights won 1, lost 0", "the demo in the default 540x960 window"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string headlessData = "headless" + std::to_string(run),
                          windowedData = "windowed" + std::to_string(run);
        ++run;
        std::string output;
        ASSERT_EQ(RunGame("--data " + dir.File(headlessData) + " " + c.args, &output), 0) << output;
        EXPECT_NE(output.find(c.played), std::string::npos) << output;
        ASSERT_EQ(RunWindowed(WindowRun(dir, windowedData, c.window + " " + c.args)), 0);
        const auto headless = SavedState(dir.File(headlessData + "/prefs.db"));
        ASSERT_FALSE(headless.empty());
        EXPECT_EQ(SavedState(dir.File(windowedData + "/prefs.db")), headless);
    }
}

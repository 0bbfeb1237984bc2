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

#include "content/core/ContentStatics.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/GUImessage.h"
#include "game/ui/TutorialController.h"
#include "game/ui/tutorial/JHand.h"
#include "support/GameSceneFixture.h"
#include "support/RunGame.h"
#include "support/ScriptedGame.h"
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
    std::vector<engine::Color> enemyColours;  // its parts' drawn colours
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
    // The first fight's monster waits inactive in the menu; the league robot waits beside it.
    const game::Enemy* enemy = nullptr;
    std::vector<game::Enemy*> enemies;
    game.scene.world.FindObjectsOfType(enemies, true);
    for (const game::Enemy* e : enemies)
        if (!enemy && !dynamic_cast<const game::PlayerEnemy*>(e)) enemy = e;
    if (enemy)
        for (const auto* part : enemy->GetGameObject().GetComponentsInChildren<engine::PrimitiveShapes>(true))
            for (const engine::PrimitiveShape& shape : part->shapes)
                facts.enemyColours.push_back(shape.color);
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
    ASSERT_FALSE(facts.enemyColours.empty()) << "the enemy has no drawn parts";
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
            for (const engine::Color& c : facts.enemyColours)
                found = found || SameHue(fight.At(kWidth / 2 + dx, kHeight / 2 + dy), c);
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

// Each once ran on and exited 0: --seconds ran on the wall clock with no picture, 0 frames
// wrote nothing, and a failed write of the picture went unnoticed.
TEST(Window, EveryScreenshotAskedForIsWrittenOrRefusedWithOneLine) {
    SKIP_WITHOUT_DISPLAY();
    TempDir dir;
    struct Case {
        const char* why;
        std::string args;
        std::string file;  // written when the run succeeds
        int code;
    };
    const Case cases[] = {
        {"seconds", "--seconds 0.5 --screenshot " + dir.File("half.png"), dir.File("half.png"), 0},
        {"no frames", "--frames 0 --screenshot " + dir.File("built.png"), dir.File("built.png"), 0},
        {"a full device", "--frames 1 --screenshot /dev/full", "", 1},
        {"an unwritable folder", "--frames 1 --screenshot " + dir.File("none/shot.png"), "", 1},
        {"the wall clock", "--screenshot " + dir.File("never.png"), "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string output;
        EXPECT_EQ(RunGame(WindowRun(dir, "d", c.args), &output,
                          std::string("env ASAN_OPTIONS='") + (asan ? asan : "") + ":detect_leaks=0'"),
                  c.code)
            << output;
        if (c.code == 0) {
            Picture shot;
            ASSERT_TRUE(shot.Load(c.file));
            EXPECT_EQ(shot.width, kWidth);
            EXPECT_GT(shot.DistinctColours(), 1u) << "a blank picture";
        } else {
            EXPECT_NE(output.find("screenshot"), std::string::npos) << output;
        }
    }
}

namespace {

// What the game shows at a moment of a demo session, read from its own state in this
// process, in the picture's pixels (the 540x960 window shows the 1080x1920 screen at half).
struct Moment {
    std::map<std::string, engine::Rect> buttons;  // by sprite: the shown button's rectangle
    engine::Rect coinIcon, announcer, lessonText;
    engine::Vector2 hand{-1.0f, -1.0f};
    std::vector<engine::Color> enemyColours;
};

engine::Rect Shown(const engine::Rect& r) {
    return {r.x * kShown, r.y * kShown, r.width * kShown, r.height * kShown};
}

Moment ReadMoment(const std::string& demo, int frames) {
    content::ResetContentStatics();  // a fresh process's state for each session
    engine::Screen::SetResolution(1080, 1920);
    ScriptedGame game(ScriptedGame::Demo(demo));
    EXPECT_TRUE(game.bound) << game.error;
    for (int i = 0; i < frames; ++i)
        game.Step();
    Moment m;
    std::vector<engine::Image*> images;
    game.scene.world.FindObjectsOfType(images);
    for (const engine::Image* image : images) {
        const auto* rect = image->GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect || !image->Enabled() || image->EffectiveAlpha() < 0.9f) continue;
        if (image->sprite.rfind("btn_", 0) == 0) m.buttons[image->sprite] = Shown(rect->GetScreenRect());
        if (image->sprite == "icon_coin" && m.coinIcon.width == 0.0f)
            m.coinIcon = Shown(rect->GetScreenRect());
    }
    if (const game::GUImessage* message = game::GUImessage::inst.Get())
        if (const engine::Text* text = message->text_main.Get();
            text && text->GetGameObject().ActiveInHierarchy())
            m.announcer = Shown(text->GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect());
    std::vector<engine::Text*> texts;
    game.scene.world.FindObjectsOfType(texts);
    if (const game::TutorialController* t = game::TutorialController::inst.Get())
        for (const engine::Text* text : texts)
            if (text->text == t->stringDodge && text->GetGameObject().GetComponent<engine::RectTransform>())
                m.lessonText =
                    Shown(text->GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect());
    if (const game::JHand* hand = game::JHand::inst.Get();
        hand && hand->GetGameObject().ActiveInHierarchy()) {
        const engine::Vector2 p =
            hand->GetGameObject().GetComponent<engine::RectTransform>()->PivotScreenPosition();
        m.hand = {p.x * kShown, p.y * kShown};
    }
    std::vector<engine::PrimitiveShapes*> shapes;
    if (const game::Enemy* enemy = game.scene.world.FindObjectOfType<game::Enemy>())
        for (const auto* part : enemy->GetGameObject().GetComponentsInChildren<engine::PrimitiveShapes>())
            for (const engine::PrimitiveShape& s : part->shapes)
                m.enemyColours.push_back(s.color);
    return m;
}

// `r` cut to the picture.
engine::Rect Within(const Picture& p, const engine::Rect& r) {
    const float x0 = std::clamp(r.x, 0.0f, static_cast<float>(p.width - 1));
    const float y0 = std::clamp(r.y, 0.0f, static_cast<float>(p.height - 1));
    const float x1 = std::clamp(r.XMax(), x0, static_cast<float>(p.width - 1));
    const float y1 = std::clamp(r.YMax(), y0, static_cast<float>(p.height - 1));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels of `r` that are far from `colour`.
int PixelsUnlike(const Picture& p, const engine::Rect& area, engine::Color colour) {
    const engine::Rect r = Within(p, area);
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
            count += !Near(p.At(x, y), colour, 0.15f);
    return count;
}

// A button shows its picture in its colour round a label of another colour in its middle.
void ExpectLabelledButton(const Picture& p, const engine::Rect& r) {
    ASSERT_GT(r.width, 10.0f);
    const engine::Color edge =
        p.At(static_cast<int>(r.x + r.width * 0.1f), static_cast<int>(r.y + r.height * 0.55f));
    EXPECT_TRUE(Near(p.At(static_cast<int>(r.x + r.width * 0.9f), static_cast<int>(r.y + r.height * 0.55f)),
                     edge, 0.1f))
        << "the button's two sides differ";
    const engine::Rect label{r.x + r.width * 0.25f, r.y + r.height * 0.3f, r.width * 0.5f, r.height * 0.4f};
    const int area = static_cast<int>(label.width * label.height);
    const int ink = PixelsUnlike(p, label, edge);
    EXPECT_GT(ink, area / 20) << "no label in the button";
    EXPECT_LT(ink, area * 9 / 10) << "the middle is not the button's";
}

bool AnyPixelOfHue(const Picture& p, const engine::Rect& area, const std::vector<engine::Color>& colours) {
    const engine::Rect r = Within(p, area);
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); y += 4)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); x += 4)
            for (const engine::Color& c : colours)
                if (SameHue(p.At(x, y), c)) return true;
    return false;
}

}  // namespace

// The demo sessions as a player sees them, sampled where the game's own state says things
// are: the buttons' labels, the counters' icons and numbers, the lesson's hand and text, the
// enemy's colours against the arena's, the announcer's Chinese text in glyphs.
TEST(Window, EachScreenOfTheDemoShowsWhatAPlayerNeedsToRead) {
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        const char* demo;
        int frames;
        const char* why;
    };
    const Case cases[] = {
        {"first-fight.txt", 20, "menu"},    {"first-fight.txt", 230, "called"},
        {"first-fight.txt", 330, "lesson"}, {"first-fight.txt", 560, "fight"},
        {"first-fight.txt", 1170, "win"},   {"lost-fight.txt", 2070, "defeat"},
        {"lost-fight.txt", 2350, "repair"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Moment m = ReadMoment(c.demo, c.frames);
        const std::string shot = dir.File(std::string(c.why) + ".png");
        ASSERT_EQ(
            RunWindowed(WindowRun(dir, c.why,
                                  "--input " + std::string(VELKARON_DEMO_DIR) + "/" + c.demo + " --frames " +
                                      std::to_string(c.frames) + " --screenshot " + shot)),
            0);
        Picture p;
        ASSERT_TRUE(p.Load(shot));
        const std::string why = c.why;
        if (why == "menu") ExpectLabelledButton(p, m.buttons.at("btn_play"));
        if (why == "win") ExpectLabelledButton(p, m.buttons.at("btn_green"));
        if (why == "defeat") ExpectLabelledButton(p, m.buttons.at("btn_orange"));
        if (why == "repair") ExpectLabelledButton(p, m.buttons.at("btn_repair"));
        if (why == "menu" || why == "fight") {
            // The coin counter's icon in its gold, its number beside it.
            ASSERT_GT(m.coinIcon.width, 0.0f);
            EXPECT_TRUE(AnyPixelOfHue(p, m.coinIcon, {{0.96f, 0.71f, 0.13f, 1.0f}}));
        }
        if (why == "called") {
            ASSERT_GT(m.announcer.width, 0.0f);
            const engine::Rect r = Within(p, m.announcer);
            EXPECT_GT(PixelsUnlike(p, r, p.At(static_cast<int>(r.x), static_cast<int>(r.y))), 200)
                << "the announcer's text is not drawn";
        }
        if (why == "lesson") {
            ASSERT_GT(m.lessonText.width, 0.0f);
            ASSERT_GE(m.hand.x, 0.0f) << "no hand in the lesson";
            const engine::Rect around{m.hand.x - 40.0f, m.hand.y - 60.0f, 80.0f, 80.0f};
            int white = 0;
            for (int y = static_cast<int>(around.y); y < static_cast<int>(around.YMax()); ++y)
                for (int x = static_cast<int>(around.x); x < static_cast<int>(around.XMax()); ++x)
                    white += Near(p.At(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1)),
                                  engine::Color::White(), 0.05f);
            EXPECT_GT(white, 300) << "the hand's picture is not at its point";
            const engine::Rect r = Within(p, m.lessonText);
            EXPECT_GT(PixelsUnlike(p, r, p.At(static_cast<int>(r.x), static_cast<int>(r.y))), 50)
                << "the lesson's text is not drawn";
        }
        if (why == "fight") {
            ASSERT_FALSE(m.enemyColours.empty());
            const engine::Rect middle{kWidth * 0.4f, kHeight * 0.4f, kWidth * 0.2f, kHeight * 0.2f};
            EXPECT_TRUE(AnyPixelOfHue(p, middle, m.enemyColours)) << "the enemy is not in the middle";
            const engine::Rect bottomCorner{2.0f, 2.0f, 40.0f, 40.0f};
            EXPECT_FALSE(AnyPixelOfHue(p, bottomCorner, m.enemyColours)) << "the arena looks like the enemy";
        }
    }
}

#include "content/run/SceneButtons.h"
#include "game/ui/ButtonPlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"

using engine::Vector2;

namespace {

engine::GameObject& AddButton(TestScene& scene, const std::string& name, engine::Transform* parent,
                              Vector2 at) {
    engine::GameObject& go = scene.Object(name, parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = {100, 50};
    go.AddComponent<engine::Button>();
    return go;
}

}  // namespace

TEST(SceneButtons, NamesButtonsByTheirObjectOrParentWithOrWithoutButton) {
    TestScene scene;
    engine::GameObject& canvas = scene.Object("GUI");
    canvas.AddComponent<engine::Canvas>();
    engine::Transform* root = &canvas.GetTransform();
    engine::GameObject& play = scene.Object("ButtonPlay", root);
    play.AddComponent<engine::RectTransform>();
    AddButton(scene, "Button", &play.GetTransform(), {540, 300});
    AddButton(scene, "ButtonAttackRight", root, {900, 200});
    engine::GameObject& panel = scene.Object("Panel", root);
    panel.AddComponent<engine::RectTransform>().sizeDelta = {1080, 1920};
    panel.SetActive(false);
    AddButton(scene, "ButtonNext", &panel.GetTransform(), {540, 600});
    AddButton(scene, "Ok", root, {10, 10});
    // No rectangle, or no canvas above: not on the screen.
    scene.Object("ButtonLoose").AddComponent<engine::Button>();
    scene.Object("ButtonNoRect", root).AddComponent<engine::Button>();

    content::SceneButtons buttons(scene.world);
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {{"Play", true},   {"ButtonPlay", true}, {"AttackRight", true}, {"Next", true},
                          {"Ok", true},     {"ButtonOk", false},  {"Button", false},     {"play", false},
                          {"Loose", false}, {"NoRect", false},    {"", false},           {"Attack", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttons.Find(c.name) >= 0, c.found);
    }
    EXPECT_EQ(buttons.Find("Play"), buttons.Find("ButtonPlay"));
    // Pivot in the middle: the rectangle's centre is its anchored position from the corner.
    const Vector2 next = buttons.Centre(buttons.Find("Next"));  // inactive, still placed
    EXPECT_FLOAT_EQ(next.x, 540);
    EXPECT_FLOAT_EQ(next.y, 600);
}

// ButtonPlay and ButtonRepair share one place; of two buttons of one name the shown one counts.
TEST(SceneButtons, OfTwoButtonsOfOneNameTheShownOneIsPressed) {
    TestScene scene;
    engine::GameObject& canvas = scene.Object("GUI");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& first = AddButton(scene, "ButtonClose", &canvas.GetTransform(), {100, 100});
    engine::GameObject& second = AddButton(scene, "ButtonClose", &canvas.GetTransform(), {900, 100});
    first.SetActive(false);
    content::SceneButtons buttons(scene.world);
    const int id = buttons.Find("Close");
    EXPECT_FLOAT_EQ(buttons.Centre(id).x, 900);
    first.SetActive(true);
    second.SetActive(false);
    EXPECT_FLOAT_EQ(buttons.Centre(id).x, 100);
    scene.world.DestroyImmediate(&first);
    EXPECT_FLOAT_EQ(buttons.Centre(id).x, 900);
}

TEST(SceneButtons, TheGameSceneNamesItsMenuButtons) {
    GameSceneFixture game;
    content::SceneButtons buttons(game.scene.world);
    EXPECT_GE(buttons.Find("Repair"), 0);  // hidden below the screen until a defeat
    const int play = buttons.Find("Play");
    ASSERT_GE(play, 0);
    // Its centre is read when asked for, so the slid-in button is found where it rests.
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    EXPECT_FLOAT_EQ(buttons.Centre(play).x, content::kPlayButtonX);
    EXPECT_FLOAT_EQ(buttons.Centre(play).y, content::kPlayButtonY);
}

// A button partly under a neighbour drawn after it: the reachable point lies on its own uncovered
// part; a button wholly covered has none, and a free one is reached at its centre.
TEST(SceneButtons, AButtonPartlyUnderANeighbourIsReachedWhereItIsUncovered) {
    TestScene scene;
    engine::GameObject& canvas = scene.Object("GUI");
    canvas.AddComponent<engine::Canvas>();
    AddButton(scene, "ButtonLow", &canvas.GetTransform(), {500, 500});
    AddButton(scene, "ButtonHigh", &canvas.GetTransform(), {500, 530});  // 100 x 50, over Low's top
    AddButton(scene, "ButtonFree", &canvas.GetTransform(), {200, 200});
    AddButton(scene, "ButtonHidden", &canvas.GetTransform(), {500, 530});
    AddButton(scene, "ButtonCover", &canvas.GetTransform(), {500, 530});
    content::SceneButtons buttons(scene.world);

    Vector2 p;
    ASSERT_TRUE(buttons.ReachablePoint(buttons.Find("Low"), p));
    EXPECT_LT(p.y, 505.0f) << "below the neighbour's edge";
    EXPECT_GE(p.y, 475.0f) << "on its own rect";
    ASSERT_TRUE(buttons.ReachablePoint(buttons.Find("Free"), p));
    EXPECT_FLOAT_EQ(p.x, 200.0f);
    EXPECT_FLOAT_EQ(p.y, 200.0f);
    EXPECT_FALSE(buttons.ReachablePoint(buttons.Find("Hidden"), p)) << "the same rect, drawn under Cover";
    EXPECT_FALSE(buttons.ReachablePoint(buttons.Find("Nothing"), p));
}

/*
 * Drives injected touches and mouse input through whole scene frames and checks which UI element
 * hears of them, in what order and at what positions. The first tests pin down the rectangle and
 * canvas scale arithmetic that screen positions rest on. The fixture tests then put elements over
 * a full-screen touch area, inject input, step the scene and check one shared list of strings.
 * Queued touches of one finger are taken up one per frame, so a test has to step at least as many
 * frames as it injects events before it looks at the list.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchArea.h"
#include "support/TestScene.h"

using namespace engine;

namespace {
// RecordingArea is created by type and gets no arguments, so it finds the running test's list
// through this pointer. It points at the fixture's lines from SetUp to TearDown and is null
// otherwise; an area callback outside that span would dereference null.
std::vector<std::string>* journal = nullptr;

// Writes into the same list as the button handlers, which lets a test compare the order of calls
// across both kinds of element.
struct RecordingArea : TouchArea {
    void OnMouseDown() override { journal->push_back("area:down"); }
    void OnMouseDrag() override { journal->push_back("area:drag"); }
    void OnMouseUp() override { journal->push_back("area:up"); }
};

// A canvas at the reference resolution (one unit per pixel), a full-screen touch area, and
// buttons placed by their centre and size in canvas units.
struct UiFixture : ::testing::Test {
    TestScene scene;
    std::vector<std::string> lines;
    Canvas* canvas = nullptr;

    // The area is present in every fixture test, so a touch that no canvas element takes or blocks
    // leaves area lines instead of silence. A tap that adds no line at all was therefore swallowed
    // by something on a canvas.
    void SetUp() override {
        journal = &lines;
        canvas = &scene.Add<Canvas>("canvas");
        scene.Add<RecordingArea>("area");
    }
    void TearDown() override { journal = nullptr; }

    // Both anchors sit at the parent's lower-left corner, so centre counts from there and not from
    // the canvas origin once a parent is given. A child at {150, 150} in a 300 x 300 parent
    // centred on {500, 500} lands on {500, 500}, since the parent starts at 350. The handlers
    // capture name by value because they run after this call has returned. The Image stays behind
    // to catch touches when a test disables the Button.
    Button& AddButton(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        GameObject& go = scene.Object(name, parent ? parent : &canvas->GetTransform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        go.AddComponent<Image>();
        auto& b = go.AddComponent<Button>();
        b.onPointerDown = [this, name](const PointerEventData&) { lines.push_back(name + ":down"); };
        b.onPointerUp = [this, name](const PointerEventData&) { lines.push_back(name + ":up"); };
        b.onClick = [this, name] { lines.push_back(name + ":click"); };
        return b;
    }
    // Press and release are handled in separate frames, hence two steps. A tap is too short for
    // the area to report a drag, so it leaves area:down and area:up only.
    void Tap(Vector2 p) {
        Input::InjectTap(p);
        scene.StepFrames(2);
    }
};
}  // namespace

TEST(RectTransform, ScreenRectFollowsAnchorsPivotAndTheCanvasScale) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        float scale;  // local scale of the element
        Rect canvasRect;
        const char* why;
    };
    // Expected rectangles are in units of a 1080 x 1920 canvas with y growing upwards. In the
    // top-left case the anchor is {0, 1920}, the pivot point lies at {20, 1890}, and a height of
    // 100 below it gives y = 1790. The bottom strip is 1080 - 40 = 1040 wide and centred on 540,
    // hence x = 20. The scaled case doubles 100 to 200 around {540, 960}, which gives {440, 860}.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1, {490, 935, 100, 50}, "centred"},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0, 1080, 1920}, "stretched full screen"},
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, 1, {20, 1790, 200, 100}, "top-left corner"},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 120}, 1, {20, 10, 1040, 120}, "bottom strip with margins"},
        {{0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         2,
         {440, 860, 200, 200},
         "scaled about pivot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        // Width and height are halved alike, so the factor is 0.5 whichever of the two the canvas
        // matches.
        Screen::SetResolution(540, 960);  // half the reference: 0.5 pixel per canvas unit
        auto& canvas = scene.Add<Canvas>("canvas");
        GameObject& go = scene.Object("element", &canvas.GetTransform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.pos;
        rt.sizeDelta = c.sizeDelta;
        go.GetTransform().localScale = {c.scale, c.scale, 1};
        EXPECT_EQ(rt.GetCanvasRect(), c.canvasRect);
        const Rect& r = c.canvasRect;
        // The canvas rectangle must not depend on the resolution; only the screen rectangle does,
        // here by half in each component.
        EXPECT_EQ(rt.GetScreenRect(), (Rect{r.x / 2, r.y / 2, r.width / 2, r.height / 2}));
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
}

TEST(Canvas, MatchesWidthOrHeightInLogSpace) {
    TestScene scene;
    auto& canvas = scene.Add<Canvas>();
    Screen::SetResolution(1080, 2400);  // a taller phone
    // The screen is 1080 / 1080 = 1 times the reference in width and 2400 / 1920 = 1.25 times in
    // height. Halfway between the two the factor is their geometric mean, about 1.118. A plain
    // average would be 1.125, which the tolerance of 1e-5 tells apart.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvas.size().y, 2400.0f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.25f);
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(1.25f), 1e-5f);
}

TEST(Canvas, WorldSpaceCanvasIsSizedByItsOwnRectangleNotTheScreen) {
    TestScene scene;
    auto& canvas = scene.Add<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    auto& rt = *canvas.GetGameObject().GetComponent<RectTransform>();
    rt.sizeDelta = {200, 40};
    GameObject& fill = scene.Object("fill", &canvas.GetTransform());
    auto& fillRect = fill.AddComponent<RectTransform>();
    // Anchors from 0 to 0.5 across and 0 to 1 up, with no size delta, give the fill half of 200 by
    // all of 40. Had the canvas taken its size from the screen, the fill would follow the
    // resolution instead.
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {0.5f, 1};
    fillRect.sizeDelta = {0, 0};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_EQ(fillRect.GetRect().size(), Vector2(100, 40));
}

TEST_F(UiFixture, TapReachesTheTopmostButtonBeforeTheTouchArea) {
    // The lower button covers 400..600 and the upper one 450..650 on both axes, so {560, 560} lies
    // on both and {420, 420} on the lower one alone.
    AddButton("below", {500, 500}, {200, 200});
    AddButton("above", {550, 550}, {200, 200});
    Tap({560, 560});  // on both: the later sibling is drawn on top
    Tap({420, 420});  // only on the lower one
    Tap({900, 100});  // on no button
    const std::vector<std::string> expected = {"above:down", "above:up",    "above:click", "below:down",
                                               "below:up",   "below:click", "area:down",   "area:up"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, ChildIsOnTopOfItsParentAndLaterCanvasOnTopOfEarlier) {
    Button& parent = AddButton("parent", {500, 500}, {300, 300});
    AddButton("child", {150, 150}, {50, 50}, &parent.GetTransform());
    Tap({500, 500});
    auto& overlay = scene.Add<Canvas>("overlay");
    overlay.sortingOrder = 1;
    // The cover has a rectangle but no image, so it serves as a parent for the top button and
    // blocks nothing itself.
    GameObject& cover = scene.Object("cover", &overlay.GetTransform());
    auto& coverRect = cover.AddComponent<RectTransform>();
    coverRect.anchorMin = {0, 0};
    coverRect.anchorMax = {1, 1};
    coverRect.sizeDelta = {0, 0};
    AddButton("top", {500, 500}, {10, 10}, &cover.GetTransform());
    Tap({500, 500});
    // Nothing but the order changes here. The overlay was added later, yet with the lower
    // sortingOrder it falls behind the first canvas and the child gets the same tap again.
    overlay.sortingOrder = -1;
    Tap({500, 500});
    const std::vector<std::string> expected = {"child:down", "child:up", "child:click",
                                               "top:down",   "top:up",   "top:click",
                                               "child:down", "child:up", "child:click"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, ClickOnlyWhenTheFingerLiftsOverThePressedElement) {
    AddButton("a", {200, 200}, {100, 100});
    AddButton("b", {600, 200}, {100, 100});
    // Pressed on a and lifted over b: a gets its up but no click, and b hears nothing because the
    // press did not start on it.
    Input::InjectTouch(0, {200, 200}, TouchPhase::Began);
    Input::InjectTouch(0, {600, 200}, TouchPhase::Moved);
    Input::InjectTouch(0, {600, 200}, TouchPhase::Ended);
    scene.StepFrames(3);
    // A cancelled touch ends in up without a click, even though the finger is still over a.
    Input::InjectTouch(0, {200, 200}, TouchPhase::Began);
    Input::InjectTouch(0, {200, 200}, TouchPhase::Canceled);
    scene.StepFrames(2);
    // The finger leaves a, comes back to lift at {210, 190}, inside a's 150..250, and still
    // clicks: the place of the lift counts, not the path to it. This holds for a button with no
    // drag handler and no scroll view around it; inside a scroll view the drag costs the click, as
    // the last test shows.
    Input::InjectTouch(0, {200, 200}, TouchPhase::Began);
    Input::InjectTouch(0, {900, 900}, TouchPhase::Moved);
    Input::InjectTouch(0, {210, 190}, TouchPhase::Ended);
    scene.StepFrames(3);
    const std::vector<std::string> expected = {"a:down", "a:up", "a:down", "a:up",
                                               "a:down", "a:up", "a:click"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, NonInteractableOrDisabledElementsArePassedOver) {
    AddButton("below", {500, 500}, {200, 200});
    Button& above = AddButton("above", {500, 500}, {200, 200});
    above.interactable = false;
    Tap({500, 500});
    above.interactable = true;
    above.SetEnabled(false);  // the image stays but has no handler: it blocks
    Tap({500, 500});
    above.GetGameObject().SetActive(false);
    Tap({500, 500});
    // Three taps leave only two groups of lines. A non-interactable button lets the tap through
    // although its image is still there, a disabled one leaves a bare image that swallows it, and
    // an inactive object is no obstacle.
    const std::vector<std::string> expected = {"below:down", "below:up", "below:click",
                                               "below:down", "below:up", "below:click"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, AnImageOutsideItsButtonsRectanglePressesTheButtonAndBlocksWithoutIt) {
    Button& button = AddButton("button", {300, 300}, {100, 100});
    GameObject& label = scene.Object("label", &button.GetTransform());
    auto& rt = label.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    // The button starts at 250, so the label's centre is 250 + 400 = 650 and it spans 600..700,
    // clear of the button's 250..350. The tap hits the label's image, and the press goes up the
    // hierarchy to the button.
    rt.anchoredPosition = {400, 400};  // well outside the button's own rectangle
    rt.sizeDelta = {100, 100};
    label.AddComponent<Image>();
    Tap({650, 650});
    button.SetEnabled(false);
    Tap({650, 650});  // no handler above the image any more: it only blocks
    button.SetEnabled(true);
    // Deactivating the button takes the label below it out as well, so no image is left to block
    // and the tap reaches the area.
    button.GetGameObject().SetActive(false);
    Tap({650, 650});
    const std::vector<std::string> expected = {"button:down", "button:up", "button:click", "area:down",
                                               "area:up"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, PlainImageBlocksTheTouchAreaUnlessItIsNoRaycastTarget) {
    GameObject& panel = scene.Object("panel", &canvas->GetTransform());
    panel.AddComponent<RectTransform>().sizeDelta = {400, 400};
    auto& image = panel.AddComponent<Image>();
    // The panel keeps its default anchors, and {540, 960} is the middle of the screen, where it
    // lies. This tap is swallowed without a line, so both expected lines come from the second tap.
    Tap({540, 960});
    image.raycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(lines, (std::vector<std::string>{"area:down", "area:up"}));
}

TEST_F(UiFixture, UpGoesToThePressedElementEvenWhenItBecameNonInteractable) {
    Button& b = AddButton("b", {300, 300}, {100, 100});
    Input::InjectTouch(0, {300, 300}, TouchPhase::Began);
    // This step delivers the press before interactable changes. Without it the button would
    // already be non-interactable when the touch is looked up, and it would be passed over.
    scene.Step();
    b.interactable = false;
    Input::InjectTouch(0, {300, 300}, TouchPhase::Ended);
    scene.Step();
    // A pressed element is still told of the release, so handlers that pair down with up stay
    // balanced. Only the click is lost.
    EXPECT_EQ(lines, (std::vector<std::string>{"b:down", "b:up"}));
}

TEST_F(UiFixture, TouchAreaGetsDragEveryFrameWhileHeldAndTheMouseWorksToo) {
    Input::InjectTouch(0, {10, 10}, TouchPhase::Began);
    // The finger does not move, yet the area gets a drag in each held frame after the first: three
    // frames give one down and two drags. The frame of the release reports up and no drag.
    scene.StepFrames(3);
    Input::InjectTouch(0, {10, 10}, TouchPhase::Ended);
    scene.Step();
    Input::InjectMouseMove({700, 700});
    // The button counts as held until the opposite call, so two frames without further input give
    // down and one drag.
    Input::InjectMouseButton(0, true);
    scene.StepFrames(2);
    Input::InjectMouseButton(0, false);
    scene.Step();
    const std::vector<std::string> expected = {"area:down", "area:drag", "area:drag", "area:up",
                                               "area:down", "area:drag", "area:up"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, ButtonDestroyedWhileHeldGetsNothingMore) {
    Button& b = AddButton("b", {300, 300}, {100, 100});
    Input::InjectTouch(0, {300, 300}, TouchPhase::Began);
    scene.Step();
    scene.world.Destroy(&b.GetGameObject());
    // The button is still the pressed element of finger 0 when it is destroyed. This step lets the
    // destruction take effect before the release arrives, which must then find nothing to call.
    // The area gets no line either, so the finger is not handed on to it.
    scene.Step();
    Input::InjectTouch(0, {300, 300}, TouchPhase::Ended);
    scene.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"b:down"}));
}

namespace {
// Turns an event into one line, so that a whole sequence can be compared as strings. Coordinates
// are cut to integers, which loses nothing as long as the tests use whole numbers. The part after
// "from" is the press position and the part after "by" the delta.
std::string Describe(const char* what, const PointerEventData& e) {
    return std::string(what) + " " + std::to_string(e.pointerId) + " (" + std::to_string(int(e.position.x)) +
           "," + std::to_string(int(e.position.y)) + ") from (" + std::to_string(int(e.pressPosition.x)) +
           "," + std::to_string(int(e.pressPosition.y)) + ") by (" + std::to_string(int(e.delta.x)) + "," +
           std::to_string(int(e.delta.y)) + ")" + (e.dragging ? " dragging" : "");
}
}  // namespace

TEST_F(UiFixture, DragReportsPositionsAndDeltasToThePressedElementInOrder) {
    Button& b = AddButton("b", {300, 300}, {100, 100});
    b.onPointerDown = [this](const PointerEventData& e) { lines.push_back(Describe("down", e)); };
    b.onBeginDrag = [this](const PointerEventData& e) { lines.push_back(Describe("begin", e)); };
    b.onDrag = [this](const PointerEventData& e) { lines.push_back(Describe("drag", e)); };
    b.onEndDrag = [this](const PointerEventData& e) { lines.push_back(Describe("end", e)); };
    b.onPointerUp = [this](const PointerEventData& e) { lines.push_back(Describe("up", e)); };
    b.onClick = nullptr;
    // Finger 3 instead of 0 shows that the event carries the id of the touch that caused it.
    Input::InjectTouch(3, {300, 300}, TouchPhase::Began);
    Input::InjectTouch(3, {305, 300}, TouchPhase::Moved);  // within the threshold: no drag yet
    // Crossing the threshold gives begin and drag in the same frame. Their delta {15, 10} counts
    // from the previous position {305, 300}, not from the press at {300, 300}. A handler that adds
    // up deltas therefore misses the first 5 units, while position minus pressPosition has them.
    Input::InjectTouch(3, {320, 310}, TouchPhase::Moved);
    Input::InjectTouch(3, {320, 310}, TouchPhase::Stationary);
    Input::InjectTouch(3, {700, 900}, TouchPhase::Moved);  // off the button: still its drag
    Input::InjectTouch(3, {710, 890}, TouchPhase::Ended);
    // Six events and one spare frame, in which a line sent after the release would show up.
    scene.StepFrames(7);
    // The stationary frame leaves no line: a button's drag is reported on movement, unlike the
    // touch area's. The release itself moves the finger by {10, -10}, and that delta goes to end
    // and up without a drag of its own.
    const std::vector<std::string> expected = {
        "down 3 (300,300) from (300,300) by (0,0)",
        "begin 3 (320,310) from (300,300) by (15,10) dragging",
        "drag 3 (320,310) from (300,300) by (15,10) dragging",
        "drag 3 (700,900) from (300,300) by (380,590) dragging",
        "end 3 (710,890) from (300,300) by (10,-10) dragging",
        "up 3 (710,890) from (300,300) by (10,-10) dragging",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, MasksClipTouchesOnTheirChildrenToTheirRectangle) {
    // Both kinds of mask run in the same scene, so each round clears the list and destroys its
    // panel at the end. A panel left from the first round would have its mask switched off, and
    // its child could take the tap that is meant to reach the area.
    for (const bool rectMask : {false, true}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        lines.clear();
        Button& panel = AddButton("panel", {500, 500}, {200, 200});  // 400..600 on both axes
        panel.SetEnabled(false);                                     // its image blocks, nothing more
        // The two components have different types. Casting one to Behaviour& gives the conditional
        // a common type, and the reference binds to the component itself instead of a copy.
        Behaviour& mask = rectMask ? static_cast<Behaviour&>(panel.GetGameObject().AddComponent<RectMask2D>())
                                   : panel.GetGameObject().AddComponent<Mask>();
        // The panel starts at 400, so the child's centre is {400 + 200, 400 + 100} = {600, 500}
        // and its right half sticks out of the mask.
        AddButton("child", {200, 100}, {100, 100}, &panel.GetTransform());  // 550..650 across
        Tap({570, 500});                                                    // inside both
        Tap({630, 500});                                                    // on the child, outside the mask
        mask.SetEnabled(false);
        Tap({630, 500});
        const std::vector<std::string> expected = {"child:down", "child:up",   "child:click", "area:down",
                                                   "area:up",    "child:down", "child:up",    "child:click"};
        EXPECT_EQ(lines, expected);
        scene.world.DestroyImmediate(&panel.GetGameObject());
    }
}

TEST_F(UiFixture, CanvasGroupsDecideWhetherTheirBranchTakesTouches) {
    AddButton("below", {500, 500}, {200, 200});
    GameObject& panel = scene.Object("panel", &canvas->GetTransform());
    auto& rt = panel.AddComponent<RectTransform>();
    // The panel fills the canvas, so equal numbers put the upper button exactly over the lower
    // one. It has no image, so only the button inside it can stop a tap.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& above = AddButton("above", {500, 500}, {200, 200}, &panel.GetTransform());
    auto& own = above.GetGameObject().AddComponent<CanvasGroup>();
    own.SetEnabled(false);

    struct Case {
        bool blocks, interactable, ownEnabled, ownIgnoresParents;
        const char* reached;
        const char* why;
    };
    // Flags combine up the hierarchy: one enabled group that says no is enough, and the climb ends
    // at a group that ignores its parents. In the third case the child group would allow the touch
    // but the panel's does not. In the fourth the climb ends before the panel's group is asked.
    // The child group's own blocksRaycasts and interactable are not set here, so the cases rely on
    // both defaulting to true.
    const Case cases[] = {
        {true, true, false, false, "above", "a plain group changes nothing"},
        {false, true, false, false, "below", "touches pass through the branch"},
        {false, true, true, false, "below", "a child group cannot block again under its parent"},
        {false, true, true, true, "above", "unless it ignores its parent groups"},
        {true, false, false, false, "below", "a button in a non-interactable group is passed over"},
        {true, false, true, true, "above", "a group ignoring its parents restores interaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        lines.clear();
        group.blocksRaycasts = c.blocks;
        group.interactable = c.interactable;
        own.SetEnabled(c.ownEnabled);
        own.ignoreParentGroups = c.ownIgnoresParents;
        Tap({500, 500});
        const std::string r = c.reached;
        EXPECT_EQ(lines, (std::vector<std::string>{r + ":down", r + ":up", r + ":click"}));
    }
}

TEST_F(UiFixture, WorldSpaceCanvasTakesNoScreenTouches) {
    auto& world = scene.Add<Canvas>("world");
    auto& rt = *world.GetGameObject().GetComponent<RectTransform>();
    rt.sizeDelta = {1080, 1920};  // would cover the whole screen if it were on it
    AddButton("label", {500, 500}, {200, 200}, &world.GetTransform());
    struct Case {
        Canvas::RenderMode mode;
        const char* reached;
    };
    const Case cases[] = {
        {Canvas::RenderMode::WorldSpace, "area"},
        {Canvas::RenderMode::ScreenSpaceCamera, "label"},
        {Canvas::RenderMode::ScreenSpaceOverlay, "label"},
    };
    for (const Case& c : cases) {
        lines.clear();
        world.renderMode = c.mode;
        Tap({500, 500});
        // The first line names who took the press, and that is all this test asks; the area leaves
        // two lines per tap and a button three. front() needs a non-empty list, which holds as
        // long as the area or the button takes the tap.
        EXPECT_EQ(lines.front(), std::string(c.reached) + ":down") << static_cast<int>(c.mode);
    }
}

TEST_F(UiFixture, EventTriggerHandlesTapsAndDragsWithoutButtonRules) {
    GameObject& pad = scene.Object("pad", &canvas->GetTransform());
    auto& rt = pad.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = {200, 200};
    rt.sizeDelta = {200, 200};
    auto& group = pad.AddComponent<CanvasGroup>();
    group.interactable = false;  // gates buttons only
    // The pad has no image. The trigger takes touches over its own rectangle, here 100..300 on
    // both axes.
    auto& trigger = pad.AddComponent<EventTrigger>();
    // Builds one handler per event name. Only the pointer what is captured, which stays valid
    // because string literals live as long as the program.
    const auto log = [this](const char* what) {
        return [this, what](const PointerEventData& e) { lines.push_back(Describe(what, e)); };
    };
    trigger.onPointerDown = log("down");
    trigger.onBeginDrag = log("begin");
    trigger.onEndDrag = log("end");
    trigger.onPointerUp = log("up");
    trigger.onPointerClick = log("click");
    Input::InjectTouch(0, {200, 200}, TouchPhase::Began);
    Input::InjectTouch(0, {250, 200}, TouchPhase::Moved);
    // The cancel ends both drag and press with a zero delta. No click follows, although a click
    // handler is set and the finger is over the pad. onDrag is not set, so the frame that begins
    // the drag leaves a single line.
    Input::InjectTouch(0, {250, 200}, TouchPhase::Canceled);
    scene.StepFrames(4);
    const std::vector<std::string> expected = {
        "down 0 (200,200) from (200,200) by (0,0)",
        "begin 0 (250,200) from (200,200) by (50,0) dragging",
        "end 0 (250,200) from (200,200) by (0,0) dragging",
        "up 0 (250,200) from (200,200) by (0,0) dragging",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(UiFixture, ButtonThatPassesItsPressOnSharesTheFingerWithTheTouchArea) {
    AddButton("kept", {300, 300}, {100, 100});
    Button& shared = AddButton("shared", {700, 300}, {100, 100});
    shared.passPressToTouchAreas = true;
    Tap({300, 300});
    Input::InjectTouch(0, {700, 300}, TouchPhase::Began);
    scene.Step();
    Input::InjectTouch(0, {760, 300}, TouchPhase::Moved);
    scene.Step();
    Input::InjectTouch(0, {760, 300}, TouchPhase::Ended);
    scene.Step();
    // The kept button shows the default: its press hides the finger from the area. With the shared
    // finger the button is told before the area, on press and on release. Lifting at x = 760 is
    // off its 650..750, so it gets no click, and the move reaches the area alone because the
    // button has no drag handler.
    const std::vector<std::string> expected = {"kept:down", "kept:up",   "kept:click", "shared:down",
                                               "area:down", "area:drag", "shared:up",  "area:up"};
    EXPECT_EQ(lines, expected);
}

// A drag that begins on a plain button inside a scroll view moves the view's content and is no
// click; a tap still clicks; a button with a drag of its own keeps it.
TEST_F(UiFixture, AScrollViewTakesTheDragsOfTheButtonsInsideIt) {
    GameObject& view = scene.Object("view", &canvas->GetTransform());
    auto& viewRect = view.AddComponent<RectTransform>();
    viewRect.anchorMin = viewRect.anchorMax = {0, 0};
    viewRect.pivot = {0, 0};
    viewRect.sizeDelta = {1080, 1000};
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.movementType = ScrollRect::MovementType::Clamped;
    GameObject& content = scene.Object("content", &view.GetTransform());
    auto& contentRect = content.AddComponent<RectTransform>();
    // The view covers y 0..1000. The content hangs from its top edge at 1000 and reaches 1600 down
    // to -600, which leaves 1600 - 1000 = 600 to scroll.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 1600};
    scroll.content = contentRect;
    auto* tileRect = AddButton("tile", {300, -200}, {200, 200}, &content.GetTransform())
                         .GetGameObject()
                         .GetComponent<RectTransform>();
    // AddButton anchors to the lower-left corner, so the anchors are moved to the content's
    // top-left afterwards. The position {300, -200} then counts from {0, 1000} and puts the tile's
    // centre at {300, 800}, where the first drag and the tap aim.
    tileRect->anchorMin = tileRect->anchorMax = {0, 1};
    Button& grip = AddButton("grip", {700, -200}, {200, 200}, &content.GetTransform());
    auto* gripRect = grip.GetGameObject().GetComponent<RectTransform>();
    gripRect->anchorMin = gripRect->anchorMax = {0, 1};
    // Apart from its place, this handler is all that sets the grip apart from the tile, and it is
    // what keeps the scroll view still.
    grip.onDrag = [this](const PointerEventData&) { lines.push_back("grip:drag"); };

    // Moves the finger in four equal steps with a frame after each, then lifts it where the last
    // step ended. For dy = 300 the offsets are 75, 150, 225 and 300, so the lift adds no distance.
    const auto drag = [this](Vector2 from, float dy) {
        Input::InjectTouch(0, from, TouchPhase::Began);
        scene.Step();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectTouch(0, from + Vector2{0, dy * static_cast<float>(i) / 4.0f}, TouchPhase::Moved);
            scene.Step();
        }
        Input::InjectTouch(0, from + Vector2{0, dy}, TouchPhase::Ended);
        scene.Step();
    };
    drag({300, 800}, 300);
    // The whole 300 arrives, including the first step, which turned the press into a drag.
    EXPECT_FLOAT_EQ(scroll.Scroll(), 300.0f);
    EXPECT_EQ(lines, (std::vector<std::string>{"tile:down", "tile:up"})) << "no click after a scroll";
    // From 300, a pull of 900 asks for 1200, and Clamped stops it at 600.
    drag({300, 1000}, 900);
    EXPECT_FLOAT_EQ(scroll.Scroll(), 600.0f) << "no further than the content's bottom at the view's";
    // Back to the top, so that tile and grip are at y = 800 again for the touches that follow.
    scroll.SetScroll(0.0f);
    lines.clear();
    Tap({300, 800});
    EXPECT_EQ(lines, (std::vector<std::string>{"tile:down", "tile:up", "tile:click"}));
    lines.clear();
    drag({700, 800}, 200);
    EXPECT_FLOAT_EQ(scroll.Scroll(), 0.0f) << "the grip keeps its drag";
    // Counted instead of compared as a list, because the grip's down and up lines are in there
    // too. Four moves give four drags, and the release adds none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "grip:drag"), 4);
}

/*
 * Compares the rectangles that horizontal, vertical and grid groups give their children with
 * figures worked out by hand, then checks when a layout runs again and that a settled one
 * allocates nothing. A test makes one group, adds children to it and either forces a rebuild at
 * once or steps the scene. Expected values are in canvas units with y growing upwards, while
 * groups fill from the top, so many of them are written as the group's top minus what lies above
 * the child.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/AllocationCount.h"
#include "support/TestScene.h"

using namespace engine;

namespace {

// A canvas at the reference resolution (one unit per pixel) and a group whose rectangle is
// given in canvas units, its children added in order.
struct LayoutFixture : ::testing::Test {
    TestScene scene;
    Canvas* canvas = nullptr;
    // Null until MakeGroup runs, so AddChild and Layout may only be called after it.
    GameObject* group = nullptr;

    void SetUp() override { canvas = &scene.Add<Canvas>("canvas"); }

    // With anchors and pivot all at the lower-left corner, the corner and size of r go straight
    // into anchoredPosition and sizeDelta.
    template <class G>
    G& MakeGroup(Rect r) {
        group = &scene.Object("group", &canvas->GetTransform());
        auto& rt = group->AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = r.min();
        rt.sizeDelta = r.size();
        return group->AddComponent<G>();
    }
    RectTransform& AddChild(const std::string& name, Vector2 size = {50, 30}) {
        GameObject& go = scene.Object(name, &group->GetTransform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        return rt;
    }
    // Tests pass -1 on an axis for which the child states no preference. The element is returned
    // so that a minimum can be set in the same statement.
    LayoutElement& Prefer(RectTransform& rt, float w, float h) {
        auto& e = rt.GetGameObject().AddComponent<LayoutElement>();
        e.preferredWidth = w;
        e.preferredHeight = h;
        return e;
    }
    // Rebuilds at once, for tests of pure placement. Tests about when a layout happens step the
    // scene instead, since forcing it would hide a missing trigger.
    void Layout() { LayoutRebuilder::ForceRebuildLayoutImmediate(*group->GetComponent<RectTransform>()); }
};

// The tolerance is there because expected values such as a third of 160 are not exact in float.
void ExpectRect(const RectTransform& rt, Rect expected) {
    const Rect r = rt.GetCanvasRect();
    SCOPED_TRACE(rt.GetGameObject().name);
    EXPECT_NEAR(r.x, expected.x, 0.01f);
    EXPECT_NEAR(r.y, expected.y, 0.01f);
    EXPECT_NEAR(r.width, expected.width, 0.01f);
    EXPECT_NEAR(r.height, expected.height, 0.01f);
}

}  // namespace

// The group spans x 100..600 and y 200..300; padding left 10, right 20, top 5, bottom 15,
// spacing 5; three children ask for 100 x 40 and hold 50 x 30 themselves, and an inactive
// one sits among them.
TEST_F(LayoutFixture, HorizontalGroupPlacesActiveChildrenByPaddingSpacingAndExpansion) {
    struct Case {
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        float x[3], width, y, height;
        const char* why;
    };
    const float third = 160.0f / 3.0f;  // the spare 160 shared by three
    const float spare = 310.0f / 3.0f;  // each cell's room beyond a 50 wide child
    // Inside the padding there are 470 x 80 units, from x = 110 and y = 215. Three preferred
    // widths and two gaps take 310, which leaves 160 to share, so a widened cell is 153.33 wide
    // and the second starts at 110 + 153.33 + 5 = 268.33. Packed and centred, the 310 wide block
    // has 80 on each side and starts at 190. Children 40 high at the top sit at 295 - 40 = 255,
    // and 30 high ones at 265.
    const Case cases[] = {
        {true,
         true,
         true,
         true,
         TextAnchor::UpperLeft,
         {110, 110 + 100 + third + 5, 110 + 2 * (105 + third)},
         100 + third,
         215,
         80,
         "sized and expanded: spare room shared, full inner height"},
        {true,
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         {110, 215, 320},
         100,
         255,
         40,
         "sized to preferred, packed from the top-left"},
        {true,
         true,
         false,
         false,
         TextAnchor::MiddleCenter,
         {190, 295, 400},
         100,
         235,
         40,
         "packed block centred inside the padding"},
        {false,
         false,
         true,
         false,
         TextAnchor::UpperLeft,
         {110, 110 + 100 + third + 5, 110 + 2 * (105 + third)},
         50,
         265,
         30,
         "own sizes kept, each at the start of its widened cell"},
        {false,
         false,
         true,
         false,
         TextAnchor::LowerRight,
         {110 + spare, 110 + 100 + third + 5 + spare, 110 + 2 * (105 + third) + spare},
         50,
         215,
         30,
         "own sizes kept, at the far end of each cell"},
    };
    auto& g = MakeGroup<HorizontalLayoutGroup>({100, 200, 500, 100});
    g.padding = {10, 20, 5, 15};
    g.spacing = 5;
    RectTransform* kids[3];
    kids[0] = &AddChild("a");
    AddChild("hidden").GetGameObject().SetActive(false);
    kids[1] = &AddChild("b");
    kids[2] = &AddChild("c");
    for (RectTransform* k : kids)
        Prefer(*k, 100, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.childControlWidth = c.controlWidth;
        g.childControlHeight = c.controlHeight;
        g.childForceExpandWidth = c.expandWidth;
        g.childForceExpandHeight = c.expandHeight;
        g.childAlignment = c.alignment;
        // Cases that control child sizes overwrite sizeDelta. Without this reset the fourth case,
        // which keeps the children's own sizes, would see those left by the third.
        for (RectTransform* k : kids)
            k->sizeDelta = {50, 30};
        Layout();
        for (int i = 0; i < 3; ++i)
            ExpectRect(*kids[i], {c.x[i], c.y, c.width, c.height});
    }
}

TEST_F(LayoutFixture, VerticalGroupShrinksChildrenTowardTheirMinimumWhenShortOfRoom) {
    auto& g = MakeGroup<VerticalLayoutGroup>({0, 0, 200, 100});
    g.childForceExpandHeight = false;
    g.spacing = 10;
    auto& a = AddChild("a");
    auto& b = AddChild("b");
    Prefer(a, -1, 80).minHeight = 20;
    Prefer(b, -1, 60).minHeight = 40;
    Layout();
    // 90 of room for min 60 .. preferred 140 (spacing left out): a third of the way.
    const float t = (90.0f - 60.0f) / (140.0f - 60.0f);
    // Here t is 30 / 80 = 0.375, so the heights are 20 + 22.5 = 42.5 and 40 + 7.5 = 47.5. Together
    // they fill the 90 exactly, which puts the second child's bottom at 0.
    const float ha = 20 + 60 * t, hb = 40 + 20 * t;
    ExpectRect(a, {0, 100 - ha, 200, ha});
    ExpectRect(b, {0, 100 - ha - 10 - hb, 200, hb});
}

TEST_F(LayoutFixture, GridFillsCellsFromItsStartCornerSkippingInactiveChildren) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 cells[4];  // column, row of each child
        const char* why;
    };
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // Starting from the lower right mirrors the cell numbers, so the first child gets column 1,
    // row 1. Cells are 110 apart across and 55 down, and that one lies at x = 10 + 110 = 120 and y
    // = 300 - 20 - 55 - 50 = 175.
    const Case cases[] = {
        {C::UpperLeft, A::Horizontal, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, "rows first from the top-left"},
        {C::UpperLeft, A::Vertical, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "columns first"},
        {C::LowerRight, A::Horizontal, {{1, 1}, {0, 1}, {1, 0}, {0, 0}}, "from the bottom-right"},
    };
    auto& g = MakeGroup<GridLayoutGroup>({0, 0, 400, 300});
    g.padding = {10, 0, 20, 0};
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    std::vector<RectTransform*> kids;
    // The inactive child sits in the middle on purpose: if it took up a cell, the two after it
    // would land one cell too far.
    for (const char* name : {"a", "b", "off", "c", "d"}) {
        RectTransform& rt = AddChild(name);
        if (std::string(name) == "off")
            rt.GetGameObject().SetActive(false);
        else
            kids.push_back(&rt);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.startCorner = c.corner;
        g.startAxis = c.axis;
        Layout();
        for (size_t i = 0; i < kids.size(); ++i)
            ExpectRect(*kids[i], {10 + 110 * c.cells[i].x, 300 - 20 - 55 * c.cells[i].y - 50, 100, 50});
    }
}

TEST_F(LayoutFixture, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto& g = MakeGroup<GridLayoutGroup>({0, 0, 330, 300});
    g.cellSize = {100, 100};
    g.spacing = {10, 10};
    g.childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 4; ++i)
        kids.push_back(&AddChild("cell" + std::to_string(i)));
    Layout();  // three fit exactly (3 * 100 + 2 * 10 = 320 <= 330): the block is centred
    // The spare 330 - 320 = 10 is split into 5 on each side. The fourth child starts a second row
    // at y = 300 - 100 - 10 - 100 = 90 and lines up with the block's left edge instead of being
    // centred in its row.
    ExpectRect(*kids[0], {5, 200, 100, 100});
    ExpectRect(*kids[2], {225, 200, 100, 100});
    ExpectRect(*kids[3], {5, 90, 100, 100});
}

TEST_F(LayoutFixture, GroupLaysOutAgainOnlyWhenWhatItDependsOnChanges) {
    auto& g = MakeGroup<HorizontalLayoutGroup>({0, 0, 300, 100});
    g.childForceExpandWidth = false;
    g.childControlWidth = false;
    auto& a = AddChild("a");
    auto& b = AddChild("b");
    auto& c = AddChild("c");
    c.GetGameObject().SetActive(false);
    scene.Step();
    EXPECT_FLOAT_EQ(b.GetCanvasRect().x, 50);

    // A child's position is the layout's output, so changing it triggers nothing and 999 survives
    // a frame. Only an explicit mark brings the child back to 50.
    b.anchoredPosition.x = 999;  // moved by hand: nothing the layout watches changed
    scene.Step();
    EXPECT_FLOAT_EQ(b.anchoredPosition.x, 999);
    LayoutRebuilder::MarkLayoutForRebuild(b);  // from b's layout root: the group
    scene.Step();
    EXPECT_FLOAT_EQ(b.GetCanvasRect().x, 50);

    struct Change {
        std::function<void()> apply;
        float bx, cx;  // expected canvas x of b and c (c: -1 while inactive)
        const char* why;
    };
    // The changes build on each other, so their order matters. Once the first child is inactive,
    // the other two start at 0 and 50; moving b last swaps them, and the new padding then shifts
    // both by 20.
    const Change changes[] = {
        {[&] { c.GetGameObject().SetActive(true); }, 50, 100, "a child became active"},
        {[&] { a.sizeDelta.x = 80; }, 80, 130, "a child changed size"},
        {[&] { a.GetGameObject().SetActive(false); }, 0, 50, "a child became inactive"},
        {[&] { b.GetTransform().SetAsLastSibling(); }, 50, 0, "children were reordered"},
        {[&] { g.padding.left = 20; }, 70, 20, "the group's own settings changed"},
    };
    for (const Change& ch : changes) {
        SCOPED_TRACE(ch.why);
        ch.apply();
        scene.Step();
        EXPECT_FLOAT_EQ(b.GetCanvasRect().x, ch.bx);
        EXPECT_FLOAT_EQ(c.GetCanvasRect().x, ch.cx);
    }
}

TEST_F(LayoutFixture, NestedFittersAndGroupsFollowATextThatGrows) {
    auto& list = MakeGroup<VerticalLayoutGroup>({0, 0, 400, 500});
    list.childForceExpandHeight = false;
    list.spacing = 10;
    auto& fit = group->AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& row = AddChild("row");
    auto& label = row.GetGameObject().AddComponent<Text>();
    label.fontSize = 20;
    label.text = "one";
    auto& footer = AddChild("footer");
    Prefer(footer, -1, 30);
    scene.Step();
    // A reference to the live component, so the second check below reads the size after the text
    // has grown.
    const auto& listRect = *group->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(listRect.sizeDelta.y, 20 + 10 + 30);

    label.text = "one\ntwo\nthree";
    // A single step has to carry the change all the way: the text asks for 3 * 20 = 60, the group
    // adds the spacing and the footer, and the fitter sets the total of 100. The group's pivot is
    // at the bottom, so it grows upwards and the footer stays at y = 0 while the row spans
    // 40..100.
    scene.Step();
    EXPECT_FLOAT_EQ(listRect.sizeDelta.y, 60 + 10 + 30);
    ExpectRect(row, {0, 40, 400, 60});
    ExpectRect(footer, {0, 0, 400, 30});
}

TEST_F(LayoutFixture, SettledLayoutFramesAllocateNothing) {
    auto& g = MakeGroup<GridLayoutGroup>({0, 0, 600, 600});
    g.cellSize = {50, 50};
    for (int i = 0; i < 30; ++i)
        AddChild("cell" + std::to_string(i)).GetGameObject().AddComponent<Text>().text = "label";
    // The first frames may allocate while the layout is built, so they are left out of the count.
    scene.StepFrames(2);
    // The counter is only ever read as a difference, since the setup above has already added to
    // it. Ten frames make an allocation in any of them show up.
    const long before = countingnew::allocations.load();
    scene.StepFrames(10);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
}

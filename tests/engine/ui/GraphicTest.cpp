/*
 * Checks values that drawn elements work out on demand: the opacity left after canvas groups, the
 * limits of an image's fill, and the size of a text. Inputs are changed and results read back
 * directly, without stepping a frame. The text figures rest on a simple estimate, half the font
 * size per character and one font size per line, which automatic sizing solves backwards for the
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

using namespace engine;

TEST(Graphic, EffectiveAlphaIsTheProductOfTheGroupsAboveUpToOneIgnoringItsParents) {
    TestScene scene;
    GameObject& root = scene.Object("root");
    auto& outer = root.AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    GameObject& middle = scene.Object("middle", &root.GetTransform());
    auto& inner = middle.AddComponent<CanvasGroup>();
    inner.alpha = 0.4f;
    GameObject& leaf = scene.Object("leaf", &middle.GetTransform());
    auto& image = leaf.AddComponent<Image>();
    image.color.a = 0.5f;

    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f * 0.4f * 0.5f);
    // A group that ignores its parents still applies its own alpha but ends the climb, so the
    // root's 0.5 drops out and 0.4 * 0.5 = 0.2 remains.
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.4f * 0.5f);
    // Cleared first, so that the next result shows the disabling alone. A disabled group counts as
    // absent, which leaves 0.5 * 0.5 = 0.25.
    inner.ignoreParentGroups = false;
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f * 0.5f);
}

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float written, read;
    };
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.7f, 1.0f}};
    Image image;
    for (const Case& c : cases) {
        image.fillAmount = c.written;
        EXPECT_FLOAT_EQ(image.fillAmount, c.read) << c.written;
    }
    image.fillAmount = 0.9f;
    // Compound writes have to pass the same limits as plain ones: 0.9 + 0.3 stops at 1.
    image.fillAmount += 0.3f;
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
    image.fillAmount -= 1.5f;
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);
}

TEST(Text, SizeEstimateCountsCharactersPerLineWithoutTags) {
    struct Case {
        const char* text;
        bool richText;
        float width, height;  // at font size 20
    };
    // At size 20 a character is 10 wide. The three-line case takes its longest line, 6 * 10 = 60,
    // and 3 * 20 = 60 in height. Empty text has no height at all, not that of one line.
    const Case cases[] = {
        {"", true, 0, 0},
        {"1234", true, 40, 20},
        {"12\n123456\n1", true, 60, 60},
        {"<b>12</b><color=#ff0000>34</color>", true, 40, 20},
        {"<b>12</b>", false, 90, 20},
        {"a < b", true, 50, 20},              // a lone bracket is text
        {"\xc3\xa9t\xc3\xa9", true, 30, 20},  // code points, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text text;
        text.text = c.text;
        text.richText = c.richText;
        text.fontSize = 20;
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text.PreferredHeight(), c.height);
    }
}

TEST(Text, AutoSizingFitsTheRectangleWithinItsBounds) {
    TestScene scene;
    auto& canvas = scene.Add<Canvas>();
    GameObject& go = scene.Object("label", &canvas.GetTransform());
    go.AddComponent<RectTransform>().sizeDelta = {200, 50};
    auto& text = go.AddComponent<Text>();
    text.fontSize = 30;
    text.fontSizeMin = 10;
    text.fontSizeMax = 40;
    struct Case {
        const char* text;
        bool autoSize;
        float size;
    };
    // The rectangle is 200 x 50. Sixteen characters need 16 * size / 2 <= 200, which gives 25. Ten
    // lines would need size 5 to fit into 50, so at the minimum of 10 they overflow.
    const Case cases[] = {
        {"12345678", false, 30},  // off: the font size as set
        {"12345678", true, 40},   // 8 chars fit up to 50: capped at the maximum
        {"1234567890123456", true, 25},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10", true, 10},  // too many lines: held at the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text.text = c.text;
        text.enableAutoSizing = c.autoSize;
        EXPECT_FLOAT_EQ(text.EffectiveFontSize(), c.size);
    }
}

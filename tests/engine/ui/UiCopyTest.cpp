/*
 * Builds a card with an image and a text child, gives the drawing fields distinct values, copies
 * the card and reads the fields back from the copy. The copy is then searched for its own
 * components, so the checks go through the copied hierarchy and not through the references used
 * for setup. A field that the copy skipped would show up as a mismatch, as long as the value set
 * here differs from the component's default.
 */
#include "engine/ui/UiCopy.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

// A copy keeps how its original draws: a text's style with its words, an image's fill with
// its picture. A copied price once came out at the default size and corner.
TEST(UiCopy, KeepsTheTextsStyleAndTheImagesFill) {
    TestScene scene;
    engine::GameObject& card = scene.Object("Card");
    card.AddComponent<engine::RectTransform>().sizeDelta = {90.0f, 30.0f};
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = "btn_unlock";
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.fillOrigin = 1;
    image.fillAmount = 0.4f;
    image.fillClockwise = false;
    engine::GameObject& label = scene.Object("Price", &card.GetTransform());
    label.AddComponent<engine::RectTransform>();
    auto& text = label.AddComponent<engine::Text>();
    text.text = "1500";
    text.fontSize = 14.0f;
    text.alignment = engine::TextAnchor::MiddleRight;
    text.enableAutoSizing = true;
    text.fontSizeMin = 10.0f;
    text.fontSizeMax = 16.0f;
    text.underlay = true;
    text.underlayOffset = {2.0f, -2.0f};

    engine::GameObject& copy = engine::CopyUiObject(card, nullptr);
    const auto* i = copy.GetComponent<engine::Image>();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->sprite, "btn_unlock");
    EXPECT_EQ(i->type, engine::Image::Type::Filled);
    EXPECT_EQ(i->fillMethod, engine::Image::FillMethod::Horizontal);
    EXPECT_EQ(i->fillOrigin, 1);
    EXPECT_FLOAT_EQ(i->fillAmount, 0.4f);
    EXPECT_FALSE(i->fillClockwise);
    // The text sits on the child object, not on the card, so finding it also shows that the copy
    // took its children along. The assert guards the dereferences that follow.
    const auto* t = copy.GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "1500");
    EXPECT_FLOAT_EQ(t->fontSize, 14.0f);
    EXPECT_EQ(t->alignment, engine::TextAnchor::MiddleRight);
    EXPECT_TRUE(t->enableAutoSizing);
    EXPECT_FLOAT_EQ(t->fontSizeMin, 10.0f);
    EXPECT_FLOAT_EQ(t->fontSizeMax, 16.0f);
    EXPECT_TRUE(t->underlay);
    EXPECT_FLOAT_EQ(t->underlayOffset.x, 2.0f);
}

#pragma once
// A text element with its style. Text is not a touch target unless asked. No glyphs are
// shaped headless: sizes are estimated from the character count (half the font size per
// character, one font size per line), which is enough for layouts and auto sizing to
// behave; rich-text tags take no room when richText is on.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text() { raycastTarget = false; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The size drawn: fontSize, or with auto sizing the largest size within
    // [fontSizeMin, fontSizeMax] at which the estimate fits the rectangle.
    float EffectiveFontSize() const;
    // Characters on the longest line and the number of lines, tags left out.
    int LongestLineLength() const;
    int LineCount() const;

    std::string text;
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool enableAutoSizing = false;
    // Lines broken between words to fit the rectangle's width; off, a line runs on past it.
    bool wordWrap = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    // Outline width in font units: 0 draws none.
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;
    // A shadow copy drawn behind the text, offset in canvas units.
    bool underlay = false;
    Color underlayColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 underlayOffset{1.0f, -1.0f};

    static constexpr float kCharWidth = 0.5f;  // of the font size
};

}  // namespace engine

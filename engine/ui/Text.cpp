/*
 * Estimates the room a text needs from character and line counts, without measuring glyphs.
 * ForEachLine does the scanning for both counts; the preferred sizes multiply them by the font
 * size, and EffectiveFontSize solves the same formulas for the font size. Only explicit newlines
 * break lines, so wrapping is not accounted for.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Calls onLine(length) for every line, counting code points and skipping tags when asked.
template <class F>
void ForEachLine(const std::string& s, bool skipTags, F&& onLine) {
    int length = 0;
    bool inTag = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            onLine(length);
            length = 0;
            inTag = false;
            continue;
        }
        // With tags skipped, "<b>Hi</b>" has length 2; otherwise 9.
        if (skipTags) {
            if (inTag) {
                if (c == '>') inTag = false;
                continue;
            }
            // Only a '<' with a closing '>' on the same line opens a tag; a lone one is text.
            if (c == '<') {
                const size_t close = s.find_first_of(">\n", i + 1);
                if (close != std::string::npos && s[close] == '>') {
                    inTag = true;
                    continue;
                }
            }
        }
        // Counting every byte but these gives one per code point, so a two-byte letter adds 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;  // UTF-8 continuation bytes
    }
    // The last line has no newline to report it. A text ending in a newline therefore reports a
    // final line of length 0.
    onLine(length);
}

}  // namespace

int Text::LongestLineLength() const {
    int longest = 0;
    ForEachLine(text, richText, [&](int n) { longest = std::max(longest, n); });
    return longest;
}

int Text::LineCount() const {
    // ForEachLine reports one line even for an empty string, which would give it a height.
    if (text.empty()) return 0;
    int lines = 0;
    ForEachLine(text, richText, [&](int) { ++lines; });
    return lines;
}

// Uses fontSize even when auto-sizing, so the requested width does not depend on the current box.
float Text::PreferredWidth() const {
    return static_cast<float>(LongestLineLength()) * fontSize * kCharWidth;
}

float Text::PreferredHeight() const {
    return static_cast<float>(LineCount()) * fontSize;
}

float Text::EffectiveFontSize() const {
    if (!enableAutoSizing) return fontSize;
    const float lo = std::min(fontSizeMin, fontSizeMax);
    const auto* rt = GetGameObject().GetComponent<RectTransform>();
    if (!rt) return fontSizeMax;
    const Vector2 box = rt->size();
    float fit = fontSizeMax;
    if (const int chars = LongestLineLength(); chars > 0)
        fit = std::min(fit, box.x / (static_cast<float>(chars) * kCharWidth));
    if (const int lines = LineCount(); lines > 0) fit = std::min(fit, box.y / static_cast<float>(lines));
    // The lower limit wins over fitting, so text may still overflow. Three lines in a box 60 high
    // cap the size at 20, but a minimum of 24 returns 24.
    return std::max(lo, fit);
}

}  // namespace engine

/*
 * Starts the three currency counters, scales their panel in and out through one tween that both
 * directions share, and shortens numbers for display.
 */
#include "game/ui/CountersGUI.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/ui/CoresGUI.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/SkipitsGUI.h"

namespace game {

void CountersGUI::Init() {
    inst = this;
    if (goldaGUI) goldaGUI->Init();
    if (coresGUI) coresGUI->Init();
    if (skipitsGUI) skipitsGUI->Init();
    rt = GetComponent<engine::RectTransform>();
    // Read before any tween step has touched the scale. Each step multiplies this one value onto
    // all three axes.
    scaleStd = GetTransform().localScale.x;
    tween_showHide = TweenValue(1.0f, [this](float v) {
        const float s = scaleStd * v;
        GetTransform().localScale = {s, s, s};
    });
}

void CountersGUI::Show() {
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.SetTime(0.35f);
    tween_showHide.Start();
}

void CountersGUI::Hide() {
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.easing = &Easing::InQuad::inst;
    tween_showHide.SetTime(0.22f);
    tween_showHide.Start();
}

std::string CountersGUI::QuantityToString(int quantity) {
    const std::string s = std::to_string(quantity);
    const size_t len = s.size();
    if (len <= 3) return s;
    if (len > 10) return "LOL";
    // Symbols before the point: 12345 has five, so (5 - 1) % 3 + 1 = 2 and the result is "12.3k";
    // 1234567 has seven, which gives 1 and "1.2M".
    const size_t head = len == 10 ? 1 : (len - 1) % 3 + 1;
    const char* suffix = len <= 6 ? "k" : len <= 9 ? "M" : "B";
    std::string out = s.substr(0, head);
    out += '.';
    out += s[head];
    out += suffix;
    return out;
}

}  // namespace game

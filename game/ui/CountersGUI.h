#pragma once
// The HUD panel of the three currency counters (coins, cores, skip-its), and home of the
// game-wide short number format. The counters never change the economy: the save store
// refreshes them after each change and the reward fly-effects count them up as items land.
// The panel's only motion is its grow-in and shrink-out around the league screen.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class GoldaGUI;
class CoresGUI;
class SkipitsGUI;

class CountersGUI : public engine::Behaviour {
public:
    // Once, from the game manager's start-up; initialises the three counters in turn.
    void Init();
    // Grows from 0 to the authored scale with an overshoot; Hide shrinks it to 0. Either one
    // replaces a show or hide under way.
    void Show();
    void Hide();

    // 1 to 3 symbols as they are; 4 to 10 as the leading 1 to 3 symbols, a point, the next
    // symbol (cut, never rounded) and k, M or B; anything longer "LOL". A minus sign counts
    // as a symbol, so -123 reads "-.1k".
    static std::string QuantityToString(int quantity);

    static inline engine::Ref<CountersGUI> inst;
    engine::Ref<GoldaGUI> goldaGUI;
    engine::Ref<CoresGUI> coresGUI;
    engine::Ref<SkipitsGUI> skipitsGUI;
    engine::Ref<engine::RectTransform> rt;
    float scaleStd = 1.0f;
    TweenValue tween_showHide;
};

}  // namespace game

#pragma once
// What the coin, core and skip-it counters share: an icon that flying rewards of the currency
// land on, a number in the short counter format, and the number's small bump.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class CurrencyCounterGUI : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rt_img;  // landing point of flying items
    engine::Ref<engine::Text> txt_quantity;
    engine::Ref<engine::RectTransform> rt_text;  // taken from txt_quantity at Init
    TweenValue tween_animateTxt;

protected:
    // Takes the text's rectangle and builds the bump.
    void InitCounter();
    // Shows `quantity` in the counter format; with animate, (re)starts the bump.
    void ShowQuantity(int quantity, bool animate);

private:
    void BumpStep(float v);
};

}  // namespace game

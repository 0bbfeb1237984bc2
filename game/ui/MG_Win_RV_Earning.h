#pragma once
// One earning on the win screen (coins, medals, cores or one kind of upgrade cards): its number
// pops in, and a watched video adds its bonus through the add callback and squashes it.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class MG_Win_RV_Earning : public engine::Behaviour {
public:
    using OnQuantityChanged = std::function<void(int)>;

    void Init(OnQuantityChanged onQuantitySet, OnQuantityChanged onQuantityAdd);
    // Shown at scale 0 with quant; the set callback runs with it.
    void Prepare(int quant);
    // The video bonus is granted: add callback, the after-bonus action, the analytics event.
    void OnRvSuccess();
    // The number takes the bonus and squashes.
    void StartRvAddFX();

    int earningLocalID = 0;  // icon on the bonus button; above 2 the card kinds
    std::string logRVeventString;
    int quantityToAddForRV = 0;
    int quantity = 0;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> txt_quantiy;
    OnQuantityChanged onQuantitySet;
    OnQuantityChanged onQuantityAdd;
    std::function<void()> onRvOk;
    float pitch = 1.0f;
    TweenValue tweenShow;
    TweenValue tween_onRvSuccess;
};

}  // namespace game

#pragma once
// One purchasable tile of the shop: how it is paid (a rewarded video or free, a store product,
// or cores), its price and what it gives, the grant the shop attaches to it, and its pop-in and
// pop-out inside its section. Money offers join the shop's product list when they are
// initialised; a store purchase is matched to its offer by productID. The shop's tiles build
// their faces (the button, its pictures and texts) when the shop first needs them; what the
// store reads stays on the offer itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/services/StoreService.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class IAP_offerFX;
class MyButton;

class IAP_offer : public engine::Behaviour {
public:
    enum class PayType { ADS = 0, MONEY = 1, CORES = 2 };

    // onClick becomes the click of its first button; onPurchaseComplete (an
    // IAP_Controller::OnPurchaseComplete) is the grant of a store purchase. An embedded offer
    // (inside another popup) skips the tile's own animation set-up. The click, the texts and
    // the shine are set up once the face exists.
    void Init(std::function<void()> onClick, std::function<bool()> onPurchaseComplete, bool embeddedInit);
    void ShowUp(int delayIndex);
    void HideDown(int delayIndex);
    void Deact();

    static constexpr float Time_Show_Up = 0.25f;
    static constexpr float Time_Hide_Down = 0.12f;
    static constexpr float DELAY_TIME_SHOW = 0.12f;
    static constexpr float DELAY_TIME_HIDE = 0.08f;

    PayType payType = PayType::MONEY;
    float payPrice = 0.0f;  // US dollars for MONEY, cores for CORES
    engine::ProductType productType = engine::ProductType::Consumable;
    std::string productID_GooglePlay;
    std::string productID;
    int receiveAmount = 0;
    std::string firebaseLogEventString;
    std::string title;  // what a store purchase of it gives, as the store shows and keeps it
    engine::Ref<engine::Text> text_price;
    engine::Ref<engine::Text> text_receiveAmount;
    std::function<bool()> onPurchaseComplete;
    engine::Ref<MyButton> button;

    engine::Ref<engine::RectTransform> rt;
    engine::Vector3 scaleStd{1.0f, 1.0f, 1.0f};
    TweenValue tween_showHide;
    FlowChecker flowChecker;
    std::vector<engine::Ref<IAP_offerFX>> offerFXs;
    std::function<void()> OnHideDownComplete;
    // The button and everything drawn on it; set up by Init, now or when built.
    engine::DeferredPart face{"a shop tile's face"};

private:
    void InitFace(std::function<void()> onClick, bool embeddedInit);
    void OnTweenComplete();
    void SetScale(float p);
};

}  // namespace game

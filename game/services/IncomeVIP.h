#pragma once
// The VIP reward fly-in: the goods a VIP reward popup granted come on screen one card at a time
// over a darkened screen, in the order they were prepared, each handing its goods to the reward
// effects as it goes. A batch is prepared (PREPARE_1, Prepare_*) and fired; a new batch closes
// every card of one still running. An empty batch completes at once, releasing the touch block.
// The cards and the list are made once, the cards on the first batch: a batch after that
// allocates only its completion action.
#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class IncomeVIP_ae;
class IncomeVIP_cores;
class IncomeVIP_golda;
class IncomeVIP_lboxes;
class IncomeVIP_noAds;
class IncomeVIP_skin;

class IncomeVIP : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();
    void PREPARE_1(std::function<void()> onComplete, bool enableCollider);
    void Prepare_Golda(int quantityAdded, int variant_123);
    void Prepare_Cores(int quantityAdded, int variant_123);
    void Prepare_LootBoxes(int quantity_simple, int quantity_advanced, int quantity_ultra);
    void Prepare_NoAds();
    void Prepare_Skin();
    // False when nothing was prepared.
    bool Fire(float startDelay, bool shuffle);

    // From the cards.
    void OnCardLeaving(IncomeVIP_ae& card);
    void OnCardGone(IncomeVIP_ae& card);

    static inline engine::Ref<IncomeVIP> inst;
    engine::DeferredPart cards{"the VIP fly-in's cards"};  // set up by Init, now or when built
    engine::Ref<engine::Image> img_collider;
    engine::Ref<engine::Image> img_darken;
    engine::Color colorDarkenStd;
    TweenValue tween_darken;
    engine::Ref<IncomeVIP_golda> incomeGolda;
    engine::Ref<IncomeVIP_cores> incomeCores;
    engine::Ref<IncomeVIP_lboxes> incomeLBoxes;
    engine::Ref<IncomeVIP_noAds> incomeNoAds;
    engine::Ref<IncomeVIP_skin> incomeSkin;
    MyList<IncomeVIP_ae*> incomesToShow{5};
    std::function<void()> OnComplete;

private:
    void InitCards();
    void Append(IncomeVIP_ae* card);
    void Finish();
    void SetBlock(bool on);
};

}  // namespace game

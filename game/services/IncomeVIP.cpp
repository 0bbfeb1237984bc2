/*
 * Runs a batch of reward cards as a queue whose front entry is the card on screen. PREPARE_1
 * empties the queue, the Prepare_* methods fill cards and append them, and Fire starts the front
 * one. The cards drive the rest: OnCardLeaving fades the dark screen out behind the last card, and
 * OnCardGone drops the front card and fires the next, or ends the batch through Finish. Init must
 * run first, as it sets up the fade and the cards.
 */
#include "game/services/IncomeVIP.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Tween.h"
#include "game/services/IncomeVIP_cores.h"
#include "game/services/IncomeVIP_golda.h"
#include "game/services/IncomeVIP_lboxes.h"
#include "game/services/IncomeVIP_noAds.h"
#include "game/services/IncomeVIP_skin.h"

namespace game {

void IncomeVIP::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void IncomeVIP::Init() {
    inst = this;
    if (!img_collider) img_collider = GetComponent<engine::Image>();
    SetBlock(false);
    if (engine::Image* darken = img_darken.Get()) colorDarkenStd = darken->color;
    tween_darken = TweenValue(0.2f, [this](float p) {
        // Scales the saved colour, not the current one, so the fade does not compound: a saved
        // alpha of 0.6 at p 0.5 gives 0.3.
        if (engine::Image* darken = img_darken.Get()) darken->color = Tween::GetColorWithAlphaMultiplied(colorDarkenStd, p);
    });
    tween_darken.unscaledDeltaTime = true;
    tween_darken.onComplete = [this] {
        // This also runs after a fade in, when the image must stay on.
        if (tween_darken.direction != Tween::Direction::BACKWARD) return;
        if (engine::Image* darken = img_darken.Get()) darken->SetEnabled(false);
    };
    cards.WhenBuilt([this] { InitCards(); });
    if (engine::Image* darken = img_darken.Get()) darken->SetEnabled(false);
}

void IncomeVIP::InitCards() {
    for (IncomeVIP_ae* card : {static_cast<IncomeVIP_ae*>(incomeGolda.Get()), static_cast<IncomeVIP_ae*>(incomeCores.Get()),
                               static_cast<IncomeVIP_ae*>(incomeLBoxes.Get()), static_cast<IncomeVIP_ae*>(incomeNoAds.Get()),
                               static_cast<IncomeVIP_ae*>(incomeSkin.Get())})
        if (card) card->Init();
}

void IncomeVIP::SetBlock(bool on) {
    if (engine::Image* collider = img_collider.Get()) collider->SetEnabled(on);
}

void IncomeVIP::PREPARE_1(std::function<void()> onComplete, bool enableCollider) {
    cards.Ensure();
    // Emptied before the cards close, so an OnCardGone raised by a closing card returns at once
    // instead of firing the next card or finishing.
    incomesToShow.Drop();
    for (IncomeVIP_ae* card : {static_cast<IncomeVIP_ae*>(incomeGolda.Get()), static_cast<IncomeVIP_ae*>(incomeCores.Get()),
                               static_cast<IncomeVIP_ae*>(incomeLBoxes.Get()), static_cast<IncomeVIP_ae*>(incomeNoAds.Get()),
                               static_cast<IncomeVIP_ae*>(incomeSkin.Get())})
        if (card) card->Deact();
    tween_darken.Break();
    if (engine::Image* darken = img_darken.Get()) darken->SetEnabled(false);
    // The action of a batch still running is replaced here without being called.
    OnComplete = std::move(onComplete);
    SetBlock(enableCollider);
}

// A card prepared twice in a batch keeps its place in the queue and shows the later amount: cores
// 100, then 50, give one card of 50.
void IncomeVIP::Append(IncomeVIP_ae* card) {
    if (card && !incomesToShow.Contains(card)) incomesToShow.Add(card);
}

void IncomeVIP::Prepare_Golda(int quantityAdded, int variant_123) {
    cards.Ensure();
    if (IncomeVIP_golda* card = incomeGolda.Get()) {
        card->Prepare(quantityAdded, variant_123);
        Append(card);
    }
}

void IncomeVIP::Prepare_Cores(int quantityAdded, int variant_123) {
    cards.Ensure();
    if (IncomeVIP_cores* card = incomeCores.Get()) {
        card->Prepare(quantityAdded, variant_123);
        Append(card);
    }
}

void IncomeVIP::Prepare_LootBoxes(int quantity_simple, int quantity_advanced, int quantity_ultra) {
    cards.Ensure();
    if (IncomeVIP_lboxes* card = incomeLBoxes.Get()) {
        card->Prepare(quantity_simple, quantity_advanced, quantity_ultra);
        Append(card);
    }
}

void IncomeVIP::Prepare_NoAds() {
    cards.Ensure();
    if (IncomeVIP_noAds* card = incomeNoAds.Get()) {
        card->Prepare();
        Append(card);
    }
}

void IncomeVIP::Prepare_Skin() {
    cards.Ensure();
    if (IncomeVIP_skin* card = incomeSkin.Get()) {
        card->Prepare();
        Append(card);
    }
}

bool IncomeVIP::Fire(float startDelay, bool shuffle) {
    if (incomesToShow.IsEmpty()) {
        // Nothing will ever land: done now, or the touch block would stay for good.
        Finish();
        return false;
    }
    if (shuffle) incomesToShow.Shuffle();
    incomesToShow[0]->Fire(startDelay);
    if (engine::Image* darken = img_darken.Get()) darken->SetEnabled(true);
    // An earlier batch may have left the direction at BACKWARD.
    tween_darken.direction = Tween::Direction::FORWARD;
    tween_darken.Start();
    return true;
}

void IncomeVIP::OnCardLeaving(IncomeVIP_ae& card) {
    // The leaving card stays queued until OnCardGone, so a count of 1 means it is the last. Of
    // three cards the first two leave at counts 3 and 2, and the screen stays dark.
    if (incomesToShow.Count() != 1 || incomesToShow[0] != &card) return;
    tween_darken.direction = Tween::Direction::BACKWARD;
    tween_darken.Start();
}

void IncomeVIP::OnCardGone(IncomeVIP_ae& card) {
    if (incomesToShow.IsEmpty() || incomesToShow[0] != &card) return;
    incomesToShow.RemoveAt(0, true);
    if (!incomesToShow.IsEmpty()) {
        incomesToShow[0]->Fire(0.0f);
        return;
    }
    Finish();
}

void IncomeVIP::Finish() {
    // Taken out and cleared before the call, with the block released first: the action may prepare
    // a new batch, whose own action and touch block must not be wiped afterwards.
    std::function<void()> done = std::move(OnComplete);
    OnComplete = nullptr;
    SetBlock(false);
    if (done) done();
}

}  // namespace game

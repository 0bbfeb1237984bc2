/*
 * Supplies the coin-specific parts of the shared currency effect: the counter to update, the point
 * to fly to, the amount text and the start sound. The pool, the shares and the landings are
 * handled by the base class.
 */
#include "game/ui/EarnedCoinsEffect.h"

#include <utility>

#include "engine/ui/CanvasPoint.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/GoldaGUI.h"

namespace game {

void EarnedCoinsEffect::Awake() {
    inst = this;
    EarnedCurrencyEffect::Awake();
}

void EarnedCoinsEffect::Play(std::function<void()> onComplete, int goldaBefore, int addGold_forFX,
                             bool playText) {
    PlayItems(std::move(onComplete), goldaBefore, addGold_forFX, playText);
}

void EarnedCoinsEffect::ShowCounter(int quantity) {
    if (GoldaGUI::inst) GoldaGUI::inst->UpdateGoldaText(quantity, true);
}

engine::Vector3 EarnedCoinsEffect::TargetPos() const {
    const GoldaGUI* counter = GoldaGUI::inst.Get();
    // Without a counter or its icon the coins fly to the zero point, so the landings and the
    // completion do not depend on it.
    return counter && counter->rt_img ? engine::GetCanvasPoint(*counter->rt_img) : engine::Vector3{};
}

std::string EarnedCoinsEffect::AmountText(int amount) const {
    return std::to_string(amount) + " $";
}

void EarnedCoinsEffect::PlayStartSound() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoinsSplashSound(1.0f);
}

}  // namespace game

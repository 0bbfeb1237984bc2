/*
 * Fits the shared currency effect to cores by naming their counter, landing point, amount text and
 * start sound. Play only forwards to the base class, which runs the flight and calls back into
 * these overrides.
 */
#include "game/ui/EarnedCoresEffect.h"

#include <utility>

#include "engine/ui/CanvasPoint.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/CoresGUI.h"

namespace game {

void EarnedCoresEffect::Awake() {
    inst = this;
    EarnedCurrencyEffect::Awake();
}

void EarnedCoresEffect::Play(std::function<void()> onComplete, int coresBefore, int addCores_forFX,
                             bool playText) {
    PlayItems(std::move(onComplete), coresBefore, addCores_forFX, playText);
}

void EarnedCoresEffect::ShowCounter(int quantity) {
    // A quantity of 0 passes straight through, and the counter reads it as the stored cores.
    if (CoresGUI::inst) CoresGUI::inst->UpdateText(quantity, true);
}

engine::Vector3 EarnedCoresEffect::TargetPos() const {
    const CoresGUI* counter = CoresGUI::inst.Get();
    return counter && counter->rt_img ? engine::GetCanvasPoint(*counter->rt_img) : engine::Vector3{};
}

std::string EarnedCoresEffect::AmountText(int amount) const {
    return "x" + std::to_string(amount);
}

void EarnedCoresEffect::PlayStartSound() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoriumSound();
}

}  // namespace game

/*
 * Fits the shared pool effect to skip-it tickets, supplying their component, counter, target and
 * sound. Awake registers the instance and the template before Play can forward an amount to
 * PlayItems, which calls back into SetShare for the launched tickets.
 */
#include "game/ui/EarnedSkipitsEffect.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/SkipitsGUI.h"

namespace game {

void EarnedSkipitsEffect::Awake() {
    inst = this;
    MakePool(skipit.Get(), POOL_SIZE);
}

void EarnedSkipitsEffect::Play(int skipitsBefore, int addSkipits_forFXint, std::function<void()> onComplete) {
    PlayItems(skipitsBefore, addSkipits_forFXint, std::move(onComplete));
}

EarnedFlyingItem& EarnedSkipitsEffect::AddItemTo(engine::GameObject& copy) {
    return copy.AddComponent<EarnedSkipit>();
}

// Copies the share onto the ticket itself; the landing count reads the base's shares, not
// addPoints.
void EarnedSkipitsEffect::SetShare(int item, int share) {
    if (auto* s = dynamic_cast<EarnedSkipit*>(items[item].Get())) s->addPoints = share;
}

void EarnedSkipitsEffect::ShowCounter(int quantity) {
    if (SkipitsGUI::inst) SkipitsGUI::inst->UpdateText(quantity, true);
}

engine::Vector3 EarnedSkipitsEffect::TargetPos() const {
    const SkipitsGUI* counter = SkipitsGUI::inst.Get();
    // Without a counter or its image the tickets fly to the zero point.
    return counter && counter->rt_img ? engine::GetCanvasPoint(*counter->rt_img) : engine::Vector3{};
}

void EarnedSkipitsEffect::PlayStartSound() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySkipIt();
}

}  // namespace game

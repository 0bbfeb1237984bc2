/*
 * Fits the shared pool effect to medals by supplying the item component, the counter, the target
 * and the start sound. Awake registers the instance and hands over the template, so it has to run
 * before Play, which just forwards to PlayItems.
 */
#include "game/ui/EarnedMedalsEffect.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/planets/NextWorldHintPP.h"

namespace game {

void EarnedMedalsEffect::Awake() {
    inst = this;
    MakePool(medal.Get(), POOL_SIZE);
}

void EarnedMedalsEffect::Play(int medalsBefore, int addMedals_forFXint, std::function<void()> onComplete) {
    PlayItems(medalsBefore, addMedals_forFXint, std::move(onComplete));
}

EarnedFlyingItem& EarnedMedalsEffect::AddItemTo(engine::GameObject& copy) {
    return copy.AddComponent<EarnedMedal>();
}

void EarnedMedalsEffect::ShowCounter(int quantity) {
    if (NextWorldHintPP* hint = NextWorldHintPP::inst.Get()) hint->UpdateText(quantity, true);
}

// With no hint bar the flight ends at the zero point, and landings still run their callbacks.
engine::Vector3 EarnedMedalsEffect::TargetPos() const {
    const NextWorldHintPP* hint = NextWorldHintPP::inst.Get();
    return hint ? hint->GetMedalPos() : engine::Vector3::Zero();
}

void EarnedMedalsEffect::PlayStartSound() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(sfx, 1.0f, uint8_t{1}, 1.0f);
}

}  // namespace game

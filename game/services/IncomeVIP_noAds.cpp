/*
 * Supplies the tab button and the sound that the flight asks for; a null button makes the card
 * shrink in place.
 */
#include "game/services/IncomeVIP_noAds.h"

#include "game/core/SoundPlayer.h"
#include "game/ui/MM_Btn_IAP.h"

namespace game {

MM_Btn* IncomeVIP_noAds::TargetTab() const {
    return MM_Btn_IAP::inst.Get();
}

void IncomeVIP_noAds::PlayShowUpSound() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayIncomeReceive1();
}

}  // namespace game

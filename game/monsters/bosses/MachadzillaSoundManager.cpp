/*
 * Forwards the boss's sound events to audio sources, one source per event, through PlaySource and
 * StopSource. The fire breath has its own source, which StopLoops stops as well.
 */
#include "game/monsters/bosses/MachadzillaSoundManager.h"

#include "engine/resources/Prefabs.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"MachadzillaSoundManager", engine::Prefabs::AddAs<MachadzillaSoundManager>};
}  // namespace

void MachadzillaSoundManager::Tease() { PlaySource(_teasingSound.Get()); }
void MachadzillaSoundManager::StartPlayContinuingSound() { PlaySource(_continuingSound.Get()); }
void MachadzillaSoundManager::StopPlayContinuingSound() { StopSource(_continuingSound.Get()); }
void MachadzillaSoundManager::StartPlayChargingSound() { PlaySource(_chargeSound.Get()); }
void MachadzillaSoundManager::StopPlayChargingSound() { StopSource(_chargeSound.Get()); }
void MachadzillaSoundManager::UnavoidableSound() { PlaySource(_unavoidableSound.Get()); }
void MachadzillaSoundManager::PlayFireBreathe() { PlaySource(_fireBreatheSound.Get()); }

void MachadzillaSoundManager::StopLoops() {
    // The fire breath's source belongs to this class, so it is stopped here in addition to what
    // the base stops.
    EnemySoundManagerAbstract::StopLoops();
    StopSource(_fireBreatheSound.Get());
}

}  // namespace game

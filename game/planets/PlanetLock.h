#pragma once
// The lock over a planet not yet unlocked. So far it is shown while the planet is locked and
// goes when it is unlocked; its price label and animations come with the planet lock itself.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "game/lootboxes/LootBoxType.h"

namespace game {

class PlanetScene;

class PlanetLock : public engine::Behaviour {
public:
    void Init(bool unlocked, PlanetScene* planet);
    // The carousel opens on a locked planet.
    void Prepare(bool onPrepare);
    void Show();
    // The planet was unlocked, or turned out of the front.
    void StartHide();

    engine::Ref<PlanetScene> parentPlanet;
    // The boxes paid once for the unlock: ADVANCED or ULTRA.
    LootBoxType lootBoxForUnlock_type = LootBoxType::ADVANCED;
    int lootBoxForUnlock_quantity = 1;
};

}  // namespace game

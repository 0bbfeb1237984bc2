#pragma once
// Shows one cosmetic attachment at a time on the robot. So far only the selected outfit id,
// which the win-pose double reads to pick its back accessory.
#include "engine/scene/Behaviour.h"

namespace game {

class ModuleEquipper : public engine::Behaviour {
public:
    int selectedOutfitID = -1;  // -1 until the first equip
};

}  // namespace game

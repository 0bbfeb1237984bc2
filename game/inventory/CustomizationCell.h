#pragma once
// One outfit of the customization menu's tabs. So far the outfit id it stands for, which also
// indexes the customizer's textures and attachments.
#include "engine/scene/Behaviour.h"

namespace game {

class CustomizationCell : public engine::Behaviour {
public:
    int outfitID = 0;
};

}  // namespace game

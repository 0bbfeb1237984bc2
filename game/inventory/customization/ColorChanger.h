#pragma once
// Swaps the body texture of the shared body material (main and emission maps alike), so the
// preview, the robot and the win-pose double change together.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class ColorChanger : public engine::Behaviour {
public:
    // Applies the saved colour quietly.
    void Init();
    // False when the id is already selected.
    bool SetColor(int newOutfitID, bool quiet);

    std::shared_ptr<engine::Material> robotMaterial;
    std::vector<std::string> robotTextures;  // by colour id
    std::vector<engine::Ref<engine::ParticleSystem>> _colorPoofEffects;  // by colour id
    int selectedOutfitID = -1;  // -1 until the first change
};

}  // namespace game

#pragma once
// Swaps the face texture of the shared face material, so the preview, the robot and the
// win-pose double change together.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class FaceChanger : public engine::Behaviour {
public:
    // Applies the saved face quietly.
    void Init();
    // False when the id is already selected.
    bool SetFace(int newOutfitID, bool quiet);

    std::shared_ptr<engine::Material> faceMaterial;
    std::vector<std::string> faceTextures;  // by face id
    engine::Ref<engine::ParticleSystem> _changeEffect;
    int selectedOutfitID = -1;  // -1 until the first change
};

}  // namespace game

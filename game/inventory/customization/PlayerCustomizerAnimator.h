#pragma once
// The preview robot's poses and body mesh. Admiring alternates between the first admire pose
// and a random one of the others, so two changes in a row never look the same.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class PlayerCustomizerAnimator : public engine::Behaviour {
public:
    // Reads the trigger ids from the animator's first six parameters, in order.
    void Init();
    void Admire();
    void PlayGoPrepare();
    // Body 1 wears bodyMaterial, body 0 faceMaterial in slot 1; other bodies keep their materials.
    void SetCustomRobotBody(int bodyID);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SkinnedMeshRenderer> robotBodySmr;
    std::shared_ptr<engine::Material> bodyMaterial;
    std::shared_ptr<engine::Material> faceMaterial;
    std::vector<std::shared_ptr<engine::Mesh>> robotCustomBodies;  // by body id
    int _lastAdmireNumber = 0;
    int admire1 = 0;
    int admire2 = 0;
    int admire3 = 0;
    int admire4 = 0;
    int admire5 = 0;
    int goPrepare = 0;
};

}  // namespace game

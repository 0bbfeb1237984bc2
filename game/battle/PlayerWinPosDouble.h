#pragma once
// The third-person double of the player's robot at a win, shown once the first-person robot
// is hidden: it wears the chosen back accessory and the equipped armour's materials and grows
// from behind into place at the world origin.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class PlayerEnemyBackModule;

class PlayerWinPosDouble : public engine::Behaviour {
public:
    // Once, from the player controller's start-up; leaves the double hidden.
    void Init();
    void Disable();
    void Show();
    // 1: the body material in slot 1, 0: the face material; other ids change only the mesh.
    void SetBodyID(int bodyID);

    static inline engine::Ref<PlayerWinPosDouble> inst;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<PlayerEnemyBackModule>> backAccessories;  // by attachment outfit id
    engine::Ref<PlayerEnemyBackModule> backAccessoryCurr;
    std::vector<engine::Ref<engine::GameObject>> armourTopObjs;
    std::vector<engine::Ref<engine::GameObject>> armourBottomObjs;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> armourTopRenderers;  // same order as the objects
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> armourBottomRenderers;
    TweenValue tweenShow;
    engine::Vector3 posHidden{0.0f, 0.0f, -2.5f};  // world position where the appearance starts
    engine::Ref<engine::SkinnedMeshRenderer> bodySMR;
    std::shared_ptr<engine::Material> bodyMaterial;
    std::shared_ptr<engine::Material> faceMaterial;
    std::vector<std::shared_ptr<engine::Mesh>> bodyMeshes;

    static constexpr float showTime = 0.7f;

private:
    static void DressArmour(const std::vector<engine::Ref<engine::GameObject>>& objs,
                            const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& renderers,
                            const std::shared_ptr<engine::Material>* material);
};

}  // namespace game

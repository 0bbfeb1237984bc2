// Accessories that an attachment of the outfit menu carries beyond its own mesh, each an object
// kind that the attachment's entry names, built on the attachment so that wearing it (the
// attachment switched on) is what sets the accessory off.
#include <string>

#include "content/inventory/CustomizationContent.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/monsters/AngryRidodev/RidodevPlayerAccessory.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrefabArgs;
using engine::Transform;
using engine::World;

// The Ridodev theme's pieces, hidden until they pop in, and the burst that marks them; the
// robot's paint takes the theme's texture each time the attachment is worn.
GameObject& BuildRidodevAccessory(World& world, Transform* parent, const PrefabArgs& prefabArgs) {
    const auto& args = static_cast<const OutfitAccessoryArgs&>(prefabArgs);
    GameObject& root = world.CreateObject("RidodevAccessory", parent);
    auto& accessory = root.AddComponent<game::RidodevPlayerAccessory>();
    for (const CustomizationTable::Accessory::Piece& p : args.accessory.pieces) {
        GameObject& piece = world.CreateObject(p.name, &root.GetTransform());
        piece.GetTransform().localPosition = p.position;
        piece.GetTransform().localScale = {};
        auto& renderer = piece.AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::make_shared<engine::Mesh>("outfit_" + args.outfitName + "_" + p.name);
        if (args.playerMaterial) renderer.SetSharedMaterials({args.playerMaterial});
        accessory.transforms.emplace_back(&piece.GetTransform());
    }
    auto& burst = world.CreateObject("PopFX", &root.GetTransform()).AddComponent<engine::ParticleSystem>();
    burst.main.playOnAwake = false;
    burst.main.loop = false;
    burst.main.duration = 0.3f;
    burst.main.startLifetime = 0.5f;
    accessory.pe = burst;
    accessory.playerMaterial = args.playerMaterial;
    accessory.playerTexture = args.accessory.texture;
    return root;
}

const engine::Prefabs::Kind kRidodevAccessory{"RidodevPlayerAccessory", BuildRidodevAccessory};

}  // namespace

}  // namespace content

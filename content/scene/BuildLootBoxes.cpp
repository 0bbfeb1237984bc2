#include <cmath>
#include <memory>
#include <string>

#include "content/lootboxes/LootBoxesContent.h"
#include "content/scene/Builders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/lootboxes/LootBox.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxesMenuController.h"

namespace content {

namespace {

// The turntable with its three boxes a third of a turn apart; each box is a chest of its type's
// colours (props.json) with a lid on a hinge along its back, a light and a name label above it.
// The box faces -z, toward the camera's pose at the boxes.
void BuildLootBoxStage(engine::World& world, game::LootBoxSceneController& scene) {
    engine::GameObject& rotator = world.CreateObject("Rotator", &scene.GetTransform());
    scene.rotatorTransform = rotator.GetTransform();
    const char* names[3] = {"LootBoxSimple", "LootBoxAdvanced", "LootBoxUltra"};
    const float sizes[3] = {0.8f, 0.9f, 1.0f};
    const engine::AnimationCurve lidOpen = LootBoxLidOpenCurve();
    // The shapes carry the colours of each kind; the material leaves them as they are.
    auto plain = std::make_shared<engine::Material>("LootBox");
    plain->color = engine::Color::White();
    // Drops from above with an overshoot, lands at half time, settles by three quarters.
    const engine::AnimationCurve pos = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 4.0f, 0.0f}, {0.62f, 0.97f, 0.0f, 0.0f},
                                        {0.75f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    const engine::AnimationCurve squashXZ = {{0.0f, 0.9f, 0.0f, 0.0f}, {0.5f, 0.95f, 0.0f, 0.0f},
                                             {0.58f, 1.2f, 0.0f, 0.0f}, {0.75f, 1.0f, 0.0f, 0.0f},
                                             {1.0f, 1.0f, 0.0f, 0.0f}};
    const engine::AnimationCurve squashY = {{0.0f, 1.15f, 0.0f, 0.0f}, {0.5f, 1.1f, 0.0f, 0.0f},
                                            {0.58f, 0.75f, 0.0f, 0.0f}, {0.75f, 1.0f, 0.0f, 0.0f},
                                            {1.0f, 1.0f, 0.0f, 0.0f}};
    const engine::AnimationCurve hopPos = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    const engine::AnimationCurve hopXZ = {{0.0f, 1.0f, 0.0f, 0.0f}, {0.15f, 1.08f, 0.0f, 0.0f},
                                          {0.5f, 0.97f, 0.0f, 0.0f}, {0.9f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    const engine::AnimationCurve hopY = {{0.0f, 1.0f, 0.0f, 0.0f}, {0.15f, 0.9f, 0.0f, 0.0f},
                                         {0.5f, 1.05f, 0.0f, 0.0f}, {0.9f, 0.92f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // A springy return that overshoots once.
    const engine::AnimationCurve openScale = {{0.0f, 0.0f, 0.0f, 4.0f}, {0.4f, 1.15f, 0.0f, 0.0f},
                                              {0.7f, 0.95f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        const float angle = 120.0f * static_cast<float>(i);
        engine::GameObject& go = world.CreateObject(names[i], &rotator.GetTransform());
        const float rad = angle * 3.14159265f / 180.0f;
        go.GetTransform().localPosition = {1.6f * std::sin(rad), 0.0f, -1.6f * std::cos(rad)};
        go.GetTransform().localScale = {sizes[i], sizes[i], sizes[i]};
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::make_shared<engine::Mesh>("lootbox_" + std::to_string(i));
        renderer.mesh->bounds = engine::Bounds({0.0f, 0.55f, 0.0f}, {1.26f, 1.1f, 0.96f});
        renderer.SetSharedMaterial(plain);
        auto& collider = go.AddComponent<engine::BoxCollider>();
        collider.center = renderer.mesh->bounds.center;
        collider.size = renderer.mesh->bounds.Size();
        // The hinge runs along the body's top back edge.
        engine::GameObject& lid = world.CreateObject("Lid", &go.GetTransform());
        lid.GetTransform().localPosition = {0.0f, 0.8f, 0.45f};
        auto& lidRenderer = lid.AddComponent<engine::MeshRenderer>();
        lidRenderer.mesh = std::make_shared<engine::Mesh>("lootbox_lid_" + std::to_string(i));
        lidRenderer.mesh->bounds = engine::Bounds({0.0f, 0.15f, -0.45f}, {1.26f, 0.3f, 0.96f});
        lidRenderer.SetSharedMaterial(plain);
        engine::GameObject& lightGo = world.CreateObject("Light", &go.GetTransform());
        lightGo.GetTransform().localPosition = {0.0f, 1.5f, 0.5f};
        lightGo.AddComponent<engine::Light>().intensity = 8.0f;
        engine::GameObject& label = world.CreateObject("Name", &go.GetTransform());
        label.GetTransform().localPosition = {0.0f, 1.2f, 0.0f};
        auto& box = go.AddComponent<game::LootBox>();
        box.lootBoxType = static_cast<game::LootBoxType>(i);
        box.lootboxName = label.GetTransform();
        box.rotatorRotOnThis = {0.0f, angle, 0.0f};  // turns this box to the front, toward -z
        box.posCurve = pos;
        box.scaleXZ_curve = squashXZ;
        box.scaleY_curve = squashY;
        box.hopPosCurve = hopPos;
        box.hopScaleXZ_curve = hopXZ;
        box.hopScaleY_curve = hopY;
        box.openScale_curve = openScale;
        box.lid = lid.GetTransform();
        box.lidOpenCurve = lidOpen;
        scene.lootBoxes[static_cast<size_t>(i)] = box;
    }
}

}  // namespace

// Authored inactive: the start-up switches it on.
void BuildLootBoxes(engine::World& world, game::GameManager& manager) {
    engine::GameObject& lootBoxes = world.CreateObject("LootBoxesMenu");
    lootBoxes.SetActive(false);
    auto& rect = lootBoxes.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    lootBoxes.AddComponent<engine::Canvas>();
    auto& menu =
        AddOn<game::LootBoxesMenuController>(world, "LootBoxesMenuController", &lootBoxes.GetTransform());
    // Degrees: a quick tilt one way, a smaller one back, at rest by the end.
    menu.curve_btnsShake_fx = {{0.0f, 0.0f, 0.0f, 0.0f},
                               {0.2f, 9.0f, 0.0f, 0.0f},
                               {0.45f, -6.0f, 0.0f, 0.0f},
                               {0.7f, 3.0f, 0.0f, 0.0f},
                               {1.0f, 0.0f, 0.0f, 0.0f}};
    manager.lootBoxesMenuController = menu;
    BuildLootBoxPanels(world, &lootBoxes.GetTransform(), menu);
    manager.go_lootBoxesMenu = lootBoxes;

    // The boxes' stage behind the garage, on open ground, so nothing of the garage stands
    // between the camera's pose at the boxes and the box it presents. The scene's own depth on
    // its stage is how far the aim pivot steps forward in the camera's poses at the boxes.
    engine::GameObject& stage = world.CreateObject("LootBoxStage");
    stage.GetTransform().localPosition = {0.0f, 0.0f, -16.0f};
    auto& scene = AddOn<game::LootBoxSceneController>(world, "LootBoxScene", &stage.GetTransform());
    scene.GetTransform().localPosition = {0.0f, 0.0f, 3.0f};
    BuildLootBoxStage(world, scene);
}

}  // namespace content

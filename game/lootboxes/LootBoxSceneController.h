#pragma once
// The loot-box scene in front of the garage: three boxes on a turntable. It turns the table to
// the chosen box, drops boxes in, lands, hops, opens and hides them, and relays every moment
// the loot-box screen waits for. It only moves, lights and animates; the screen decides.
#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class LootBox;

class LootBoxSceneController : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // Runs once the boxes are wired: builds the turntable tween and every box.
    void Init();
    void GoCameraPosAndShow(LootBoxType lootBoxTypeAwaited);
    // The camera stands at the boxes.
    void OnPosPrepareReached();
    void CheckShowBox();
    void CameraExit();
    // With a type only the current box goes; without, all three and nothing comes back.
    void HideBox(std::optional<LootBoxType> lootBoxTypeAwaited);
    // The camera is back at the garage pose.
    void OnCameraReturnedToPreparePos();
    void OnBoxTouchesFloor(LootBoxType lootBoxType);
    void OnBoxShown(LootBoxType boxType);
    void OpenBox();
    void OnBoxOpened();
    void SelectBox(LootBoxType lootBoxType, bool click);
    void OnBoxHidden();

    static void ResetStatics();
    // An angle folded into -180..180.
    static float Fold(float degrees);

    static inline engine::Ref<LootBoxSceneController> inst;
    bool cameraAtLootPos = false;
    std::array<engine::Ref<LootBox>, 3> lootBoxes;
    engine::Ref<LootBox> currBox;
    engine::Ref<LootBox> lastBox;
    engine::Ref<engine::ParticleSystem> landingFX;
    engine::Ref<engine::ParticleSystem> starsFX;
    engine::Ref<engine::ParticleSystem> trailsFX;
    std::vector<engine::Ref<engine::ParticleSystem>> openBoxPEs;
    std::vector<engine::Ref<engine::ParticleSystem>> landedBoxPEs;
    std::optional<LootBoxType> nextBoxTypeToShow;
    engine::Ref<engine::Transform> rotatorTransform;
    engine::Vector3 rotatorRotFrom;
    engine::Vector3 rotatorRotDiff;
    float rotatorTime = 0.3f;
    TweenValue tweenRotator;

    static constexpr float SHOW_STAGGER = 0.15f;
};

}  // namespace game

#pragma once
// The preview robot of the customization menu and the owner of the three outfit kinds. While
// the menu is open the real robot steps aside and this preview stands in its place, wearing
// the same attachment objects; at start-up it applies the saved outfits, so the robot wears
// them in battle.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/core/save/CustomizationType.h"
#include "game/inventory/ModuleEquipper.h"

namespace game {

class ColorChanger;
class CustomizationCell;
class FaceChanger;
class PlayerCustomizerAnimator;

class PlayerCustomizer : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the combat controller's start-up.
    void Init();
    void Enable();
    void Hide(bool muteOnHide);
    void Disable();
    // Applies and saves the cell's outfit; the same outfit again does nothing.
    void Equip(CustomizationCell& clickedCustomizationCell, bool fromOutsideTheMenu);
    int GetSelectedOutfitIdOfType(CustomizationType customizationType) const;
    void SetCustomRobotBody(int bodyID);

    static inline engine::Ref<PlayerCustomizer> inst;
    engine::Ref<ModuleEquipper> _equipper;
    engine::Ref<FaceChanger> _faceChanger;
    engine::Ref<ColorChanger> _colorChanger;
    engine::Ref<PlayerCustomizerAnimator> _robotAnimator;
    engine::Ref<engine::ParticleSystem> particlesVortex;
    engine::Ref<engine::ParticleSystem> particlesPoof;
    bool active = false;
    float rotFrom = 0.0f;
    TweenValue tweenHide;
    int robotBodyID = 0;
    bool muteOnHide = false;

    static constexpr float hideTime = 0.5f;
};

}  // namespace game

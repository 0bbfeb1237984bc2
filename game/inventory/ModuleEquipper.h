#pragma once
// Shows one cosmetic attachment at a time. The same attachment objects are worn by the preview
// while customizing and by the real robot otherwise; the win-pose double reads
// selectedOutfitID to pick its back accessory.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ModuleOutfit;

class ModuleEquipper : public engine::Behaviour {
public:
    // Equips the saved attachment quietly and puts it on the robot.
    void Init();
    // False when the id is already selected.
    bool EquipModule(int newOutfitID, bool quiet);
    void OnCustomizationModeEnter();
    void OnCustomizationModeExit();

    std::vector<engine::Ref<ModuleOutfit>> _modules;  // by attachment id; an empty entry wears nothing
    engine::Ref<engine::Transform> parentBoneInCustomizer;
    engine::Ref<engine::Transform> modulesContainer;  // the parent of every attachment object
    engine::Ref<ModuleOutfit> currentModule;
    int selectedOutfitID = -1;  // -1 until the first equip

    static constexpr float scaleOnPreview = 0.03f;
};

}  // namespace game

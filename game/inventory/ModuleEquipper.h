#pragma once
// Shows one cosmetic attachment at a time. The same attachment objects are worn by the preview
// while customizing and by the real robot otherwise; the win-pose double reads
// selectedOutfitID to pick its back accessory. Most start-ups wear one attachment or none, so
// each attachment's objects are built the first time it is worn or previewed.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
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
    // The attachment under the id, built on its first need; null for an id that wears nothing.
    ModuleOutfit* Module(int outfitID);
    // Whether the id wears objects, as the table says, without building them.
    bool HasModule(int outfitID) const;

    // By attachment id, both: an id that wears nothing has no part, and its entry stays empty.
    std::vector<std::unique_ptr<engine::DeferredPart>> moduleParts;
    std::vector<engine::Ref<ModuleOutfit>> _modules;  // an entry fills when its part is built
    engine::Ref<engine::Transform> parentBoneInCustomizer;
    engine::Ref<engine::Transform> modulesContainer;  // the parent of every attachment object
    engine::Ref<ModuleOutfit> currentModule;
    int selectedOutfitID = -1;  // -1 until the first equip

    static constexpr float scaleOnPreview = 0.03f;
};

}  // namespace game

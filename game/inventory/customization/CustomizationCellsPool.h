#pragma once
// The scrollable cells of one outfit kind. Hiding it counts its outfits as seen.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/save/CustomizationType.h"

namespace engine {
class RectTransform;
}

namespace game {

class CustomizationCell;

class CustomizationCellsPool : public engine::Behaviour {
public:
    // Finds its active cells, initialises them with its kind and switches itself off.
    void Init();
    void Show();
    void Hide();
    void MarkAllSeen();
    void CheckSkipitsIcon(bool hasSkipits);

    CustomizationType customizationType = CustomizationType::ATTACH;
    engine::Ref<engine::RectTransform> scroller;  // the scroll view's viewport
    engine::Ref<engine::RectTransform> rt;         // the content the cells sit in
    std::vector<engine::Ref<CustomizationCell>> cells;

private:
    engine::Routine FitContentAfterLayout();
};

}  // namespace game

#pragma once
// The scene's pressable elements by name, for the program's input scripts. An element is a
// pointer target (a button) with a rect transform under a canvas, active or not: a panel that
// only opens later in the fight is named in the script before it is shown. It goes by its
// object's name, or by its parent's when the object is only called "Button", and with or
// without the leading "Button": "ButtonPlay", "Play", "ButtonAttackRight", "AttackRight".
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}

namespace content {

class SceneButtons : public engine::InputScript::ButtonFinder {
public:
    // Indexes the buttons of `world` as built; call it once the scene is complete.
    explicit SceneButtons(engine::World& world);

    int Find(std::string_view name) const override;
    // Where the button is now. Of several with one name, the one shown wins; a button
    // destroyed since keeps the place it had when indexed.
    engine::Vector2 Centre(int id) const override;
    // One button of that name is active in the hierarchy.
    bool Shown(int id) const;
    // A point of the button that a touch reaches, its centre when nothing lies over it there:
    // a neighbour's button may cover part of it. False when no point of it is reached.
    bool ReachablePoint(int id, engine::Vector2& point) const;

private:
    struct Entry {
        std::string name;
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 indexedCentre;
    };
    std::vector<Entry> entries;
};

}  // namespace content

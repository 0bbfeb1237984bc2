#pragma once
// A tab of the outfit menu: pressing it shows its pool and releases the tab pressed before.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

namespace game {

class CustomizationCellsPool;

class CustomizeButtonBase : public engine::Behaviour {
public:
    void Init(CustomizationCellsPool* pool);
    void Press(bool mute);
    void Release();

    std::string _unPressedSprite;
    std::string _pressedSprite;
    engine::Ref<engine::AudioSource> _clickSound;
    engine::Ref<CustomizationCellsPool> cellsPool;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
};

}  // namespace game

#pragma once
// The player's name field of the outfit menu. While typing, the screen darkens and the panel
// rises above the on-screen keyboard; the name is taken when the edit ends.
#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class NameChanger : public engine::Behaviour {
public:
    void Init();
    // On opening the menu: the saved name, the panel at rest, no darkening.
    void Prepare();
    // Selecting the field.
    void ToggleInputOn();
    // Ending the edit, or closing the menu.
    void ToggleInputOff();
    // What the player typed; the field keeps it until the edit ends.
    void SetTypedText(const std::string& typed);

    // The first units of a UTF-8 text, counted as 16-bit units, never splitting a character.
    static std::string CutToUtf16Units(const std::string& text, size_t maxUnits);

    engine::Ref<engine::Image> img_darken;
    engine::Color colorStd_darken{0.0f, 0.0f, 0.0f, 0.6f};
    engine::Ref<engine::Text> inputField;
    float posY_top = 260.0f;
    float posY_rest = 0.0f;
    engine::Ref<engine::RectTransform> rt;
    TweenValue tween_toggleInput;
    FlowChecker inputStateChecker;
    bool toggledOffNotInTime = false;

    static constexpr size_t maxNameUnits = 35;
    static constexpr float toggleTime = 0.2f;
    static constexpr const char* defaultName = "你";

private:
    void ApplyToggle(float t);
    void OnToggleComplete();
};

}  // namespace game

/*
 * Edits the player's name through a four-state flow driven by one tween that runs both ways.
 * ToggleInputOn plays it forward to raise the panel and darken the screen, ToggleInputOff stores
 * the name and plays it back, and OnToggleComplete settles the state at either end. Init comes
 * first, as it records the rest height and builds the tween; Prepare then resets everything
 * without animation.
 */
#include "game/inventory/customization/NameChanger.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsSettings.h"
#include "game/inventory/CustomizationMenu.h"

namespace game {

namespace {

// Bytes of the UTF-8 sequence that starts at pos, or 1 for a byte that starts none.
size_t SequenceLength(const std::string& text, size_t pos) {
    // Unsigned, because where char is signed, bytes from 0x80 up would be negative and fail the
    // range tests below.
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xC0 && lead < 0xE0)
        length = 2;
    // A sequence cut short by the end of the text counts as a single byte, so the loop below never
    // reads past the end.
    if (pos + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    return length;
}

}  // namespace

std::string NameChanger::CutToUtf16Units(const std::string& text, size_t maxUnits) {
    size_t units = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t length = SequenceLength(text, pos);
        // Characters beyond the basic plane take a surrogate pair: both units or neither.
        const size_t width = length == 4 ? 2 : 1;
        // With a limit of 35 and 34 units used, an emoji of width 2 would make 36, so it is left
        // out whole.
        if (units + width > maxUnits) break;
        units += width;
        pos += length;
    }
    return text.substr(0, pos);
}

void NameChanger::Init() {
    if (!rt) rt = GetComponent<engine::RectTransform>();
    // Taken as the base for all later movement, so Init has to run while the panel is at rest.
    if (rt) posY_rest = rt->anchoredPosition.y;
    tween_toggleInput = TweenValue(toggleTime, [this](float t) { ApplyToggle(t); }, &Easing::InOutQuad::inst);
    tween_toggleInput.onComplete = [this] { OnToggleComplete(); };
    inputStateChecker.currState = FlowChecker::FlowState::OFF;
}

void NameChanger::Prepare() {
    // Stopped first, so that a toggle still running cannot move the panel after the reset.
    tween_toggleInput.Break();
    inputStateChecker.currState = FlowChecker::FlowState::OFF;
    toggledOffNotInTime = false;
    if (inputField) inputField->text = PrefsSettings::playerName;
    ApplyToggle(0.0f);
    if (img_darken) img_darken->GetGameObject().SetActive(false);
}

void NameChanger::ApplyToggle(float t) {
    // With rest 0 and top 260, t = 0.5 puts the panel at 130 and the default darkening at alpha
    // 0.3.
    if (rt) rt->anchoredPosition = {rt->anchoredPosition.x, posY_rest + (posY_top - posY_rest) * t};
    if (img_darken) {
        engine::Color c = colorStd_darken;
        c.a *= t;
        img_darken->color = c;
    }
}

void NameChanger::SetTypedText(const std::string& typed) {
    if (inputField) inputField->text = typed;
}

void NameChanger::ToggleInputOn() {
    if (inputStateChecker.currState != FlowChecker::FlowState::OFF) return;
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    if (!menu || menu->flowChecker.currState != FlowChecker::FlowState::ON) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    if (img_darken) img_darken->GetGameObject().SetActive(true);
    toggledOffNotInTime = false;
    inputStateChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    tween_toggleInput.direction = Tween::Direction::FORWARD;
    tween_toggleInput.Start();
}

void NameChanger::ToggleInputOff() {
    if (inputStateChecker.currState == FlowChecker::FlowState::FLOW_TO_ON) {
        // The edit ended while the panel was still rising; the request is remembered and carried
        // out when the rise completes.
        toggledOffNotInTime = true;
        return;
    }
    if (inputStateChecker.currState != FlowChecker::FlowState::ON) return;
    std::string name = inputField ? inputField->text : std::string();
    if (name.empty()) name = defaultName;
    name = CutToUtf16Units(name, maxNameUnits);
    if (inputField) inputField->text = name;
    PrefsSettings::WritePlayerName(name);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    inputStateChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tween_toggleInput.direction = Tween::Direction::BACKWARD;
    tween_toggleInput.Start();
}

void NameChanger::OnToggleComplete() {
    if (inputStateChecker.currState == FlowChecker::FlowState::FLOW_TO_ON) {
        inputStateChecker.currState = FlowChecker::FlowState::ON;
        if (toggledOffNotInTime) {
            // The state is already ON and the flag cleared here, so ToggleInputOff goes through
            // instead of postponing itself again.
            toggledOffNotInTime = false;
            ToggleInputOff();
        }
        return;
    }
    inputStateChecker.currState = FlowChecker::FlowState::OFF;
    if (img_darken) img_darken->GetGameObject().SetActive(false);
}

}  // namespace game

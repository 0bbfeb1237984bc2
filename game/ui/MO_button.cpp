/*
 * Slides and fades a two-state button between a hidden place and its laid-out one. Awake measures
 * the path and leaves the button inactive and not clickable; callers then drive SetDiffering,
 * SetBtnEnabled and ShowState.
 */
#include "game/ui/MO_button.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/MyButton.h"

namespace game {

void MO_button::Awake() {
    rt = GetComponent<engine::RectTransform>();
    button = GetComponent<MyButton>();
    image = GetComponent<engine::Image>();
    // The position set in the layout is taken as the shown one, so it must not have been moved
    // before this.
    if (rt) posDelta = rt->anchoredPosition - posHided;
    if (button) button->onClick = [this] { OnClick(); };
    SetBtnEnabled(false);
    GetGameObject().SetActive(false);
}

// 0 is hidden, 1 is shown. Values beyond 1 carry the position past its goal, while the alpha stays
// clamped.
void MO_button::SetDiffering(float percent) {
    if (rt) rt->anchoredPosition = posHided + posDelta * percent;
    if (image) image->color.a = std::clamp(percent, 0.0f, 1.0f);
}

void MO_button::SetBtnEnabled(bool enabled) {
    if (button) button->interactable = enabled;
}

void MO_button::ShowState(bool on) {
    shownOn = on;
    if (!image) return;
    image->sprite = on ? spr_on : spr_off;
    const engine::Color tint = on ? color_on : color_off;
    // Keeps the current alpha, which belongs to SetDiffering, so a state change mid-fade does not
    // make the button jump in opacity.
    image->color = {tint.r, tint.g, tint.b, image->color.a};
}

}  // namespace game

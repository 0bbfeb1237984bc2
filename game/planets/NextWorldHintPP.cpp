#include "game/planets/NextWorldHintPP.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"

namespace game {

void NextWorldHintPP::Awake() {
    inst = this;
    // Up and back in one cycle: the sine's half wave.
    tween_medalPulse = TweenValue(0.2f, [this](float p) {
        if (!rt_medal) return;
        const float s = 1.0f + 0.25f * (p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f);
        rt_medal->GetTransform().localScale = {s, s, 1.0f};
    });
}

engine::Vector3 NextWorldHintPP::GetMedalPos() {
    NextWorldHintPP* bar = inst.Get();
    if (!bar) return {};
    if (bar->rt_medal) return engine::GetCanvasPoint(*bar->rt_medal);
    if (auto* rt = bar->GetComponent<engine::RectTransform>()) return engine::GetCanvasPoint(*rt);
    return {};
}

void NextWorldHintPP::UpdateText(int amountToShow, bool withFX) {
    NextWorldHintPP* bar = inst.Get();
    if (!bar) return;
    const std::string text = std::to_string(amountToShow);
    if (bar->txt_pp) bar->txt_pp->text = text;
    if (bar->txt_ppShadow) bar->txt_ppShadow->text = text;
    if (withFX) bar->tween_medalPulse.Start();
}

}  // namespace game

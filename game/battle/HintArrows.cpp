/*
 * Runs one repeating tween whose events start each arrow's own blink in turn. Init must come
 * first, as it builds the arrow components and the events; Prepare then poses, shows and starts
 * the set, and Disable stops it.
 */
#include "game/battle/HintArrows.h"

#include "game/battle/HintArrowParent.h"
#include "game/core/Tween.h"

namespace game {

void HintArrows::Init() {
    // Kept before Prepare can overwrite the authored rotation.
    rotStd = Tween::GetRotation(GetTransform());
    for (int i = 0; i < kArrows; ++i) {
        engine::Transform* arrow = arrowParents[static_cast<size_t>(i)].Get();
        if (!arrow) continue;
        HintArrowParent& parent = arrow->GetGameObject().AddComponent<HintArrowParent>();
        parent.Init();
        hintArrowParents[static_cast<size_t>(i)] = parent;
    }
    tweenArrowsBlink = TweenValue(0.55f, nullptr);
    tweenArrowsBlink.looping = Tween::Looping::REPEAT;
    tweenArrowsBlink.SetDelay(1.0f);
    tweenArrowsBlink.startState = Tween::State::DELAY;
    tweenArrowsBlink.unscaledDeltaTime = true;
    tweenArrowsBlink.tweenEvents.reserve(kArrows);
    for (int i = 0; i < kArrows; ++i) {
        const engine::Ref<HintArrowParent> parent = hintArrowParents[static_cast<size_t>(i)];
        // Arrow i starts at i/8 of the 0.55 second cycle, so arrow 4 starts at 0.5, or 0.275
        // seconds in. An empty slot leaves a gap and does not shift the others.
        tweenArrowsBlink.tweenEvents.emplace_back(
            [parent] {
                if (HintArrowParent* p = parent.Get()) p->tweenArrowBlink.Start();
            },
            static_cast<float>(i) / kArrows);
    }
    Disable();
}

void HintArrows::Prepare(ControlButtonPresentationMode mode) {
    const bool alt = mode == ControlButtonPresentationMode::ALTERNATIVE_1;
    GetTransform().SetLocalEulerAngles(alt ? rotAlt : rotStd);
    for (const auto& go : arrowsToHide)
        if (engine::GameObject* g = go.Get()) g->SetActive(alt);
    Show();
    tweenArrowsBlink.Start();
}

void HintArrows::Show() {
    SetVisible(true);
}

void HintArrows::Hide() {
    SetVisible(false);
}

// Hide alone leaves the blink cycle running behind the hidden arrows; this ends it as well.
void HintArrows::Disable() {
    Hide();
    tweenArrowsBlink.Break();
}

void HintArrows::SetVisible(bool value) {
    if (visible == value) return;
    visible = value;
    for (const auto& parent : hintArrowParents)
        if (HintArrowParent* p = parent.Get())
            if (engine::Renderer* r = p->arrowRenderer.Get()) r->SetEnabled(value);
}

}  // namespace game

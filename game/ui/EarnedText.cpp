/*
 * Fades a text by driving its alpha from one tween, built in Awake, whose completion switches the
 * object off.
 */
#include "game/ui/EarnedText.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"

namespace game {

void EarnedText::Awake() {
    inst = this;
    if (!txt) txt = GetComponent<engine::Text>();
    tween_fade = TweenValue(
        0.5f,
        [this](float a) {
            if (txt) txt->color = Tween::GetColorWithAlpha(engine::Color::White(), a);
        },
        &Easing::InOutQuad::inst);
    tween_fade.onComplete = [this] { GetGameObject().SetActive(false); };
}

void EarnedText::Start() {
    GetGameObject().SetActive(false);
}

void EarnedText::Hide() {
    showing = false;
    // A missing text counts as fully transparent. Starting from the alpha now shown lets a second
    // Hide during a fade go on without a jump.
    const float alpha = txt ? txt->color.a : 0.0f;
    if (alpha <= 0.0f) {
        tween_fade.Break();
        return;
    }
    tween_fade.SetFrom(alpha);
    tween_fade.SetTo(0.0f);
    tween_fade.Start();
}

}  // namespace game

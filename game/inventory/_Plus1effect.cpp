/*
 * Moves one shared text with its particles under a target and plays a rising, fading run there.
 * Init finds the parts, records the text's x position and builds the tween, so it has to come
 * before the Fire calls. Each call reuses the same text, so a new one takes it away from the
 * previous target.
 */
#include "game/inventory/_Plus1effect.h"

#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"

namespace game {

void _Plus1effect::Awake() {
    inst = this;
}

void _Plus1effect::OnDestroy() {
    if (inst == this) inst = nullptr;
}

float _Plus1effect::AlphaAt(float v) {
    const _Plus1effect* e = inst.Get();
    // Without an instance or an authored curve the fade is linear: at v 0.25 the alpha is 0.75.
    if (!e || e->curve_alpha.Length() == 0) return 1.0f - v;
    return e->curve_alpha.Evaluate(v);
}

void _Plus1effect::Init() {
    inst = this;
    if (!txt) txt = GetComponentInChildren<engine::Text>(true);
    if (!particles) particles = GetComponentInChildren<engine::ParticleSystem>(true);
    if (txt) {
        txtColor = txt->color;
        txt_rt = txt->GetComponent<engine::RectTransform>();
        txt->GetGameObject().SetActive(false);
    }
    if (txt_rt) posX = txt_rt->anchoredPosition.x;
    tweenTxtEffect = TweenValue(effectTime, [this](float v) {
        if (txt) {
            engine::Color c = txt->color;
            // Only the alpha is replaced, so the colour given to Fire lasts through the run.
            c.a = AlphaAt(v);
            txt->color = c;
        }
        if (txt_rt) txt_rt->anchoredPosition = {posX, startY + deltaY * Easing::OutQuad::inst.Evaluate(v)};
    });
    tweenTxtEffect.onComplete = [this] {
        if (txt) txt->GetGameObject().SetActive(false);
    };
}

void _Plus1effect::Fire(engine::Transform* t, float x, float y, float s, const std::string& text,
                        engine::Color color, float time, bool withSound) {
    if (!t) return;
    engine::Transform& self = GetTransform();
    self.SetParent(t, false);
    self.SetAsLastSibling();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = {x, y};
    // Place and scale are set on each call, since the last target may have used others.
    self.localPosition = {x, y, 0.0f};
    self.localScale = {s, s, s};
    if (txt) {
        txt->text = text;
        txt->color = color;
        txt->GetGameObject().SetActive(true);
    }
    // The duration is set per run, so a custom time does not carry over to the next "+1".
    tweenTxtEffect.SetTime(time);
    tweenTxtEffect.Start();
    if (particles) particles->Play();
    if (withSound && sound && SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(sound, 1.5f);
}

void _Plus1effect::Fire_Plus1(engine::Transform* t) {
    Fire(t, 0.0f, 0.0f, scale, "+1", engine::Color::White(), effectTime, true);
}

void _Plus1effect::Fire_Custom(engine::Transform* t, engine::Color color, bool withSound, float time, float s,
                               float offsetX, float offsetY, const std::string& customStr) {
    Fire(t, offsetX, offsetY, s, customStr, color, time, withSound);
}

}  // namespace game

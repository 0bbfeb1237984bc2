/*
 * Animates an attachment in and out with one scale tween shared by Show and Hide. Each sets the
 * start and span of the scale, the easing, the duration and the completion handler before starting
 * it, so Init, which builds the tween, has to run first.
 */
#include "game/inventory/customization/ModuleOutfit.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Easing.h"
#include "game/inventory/PlayerCustomizer.h"

namespace game {

void ModuleOutfit::Init() {
    tweenScale = TweenValue(1.0f, [this](float t) { SetScale(t); });
    audioSources.clear();
    for (engine::AudioSource* source : GetGameObject().GetComponentsInChildren<engine::AudioSource>(true)) {
        source->playOnAwake = false;
        audioSources.emplace_back(source);
    }
    isActive = false;
    GetGameObject().SetActive(false);
}

void ModuleOutfit::SetScale(float t) {
    const float s = scaleFrom + scaleDiff * t;
    GetTransform().localScale = {s, s, s};
}

void ModuleOutfit::Show(bool quiet) {
    isActive = true;
    GetGameObject().SetActive(true);
    scaleFrom = 0.0f;
    scaleDiff = 1.0f;
    // Zeroed at once, so that the attachment isn't seen at its old size before the tween's first
    // step.
    SetScale(0.0f);
    tweenScale.easing = &Easing::InQuad::inst;
    tweenScale.SetTime(_enabledDuration);
    tweenScale.onComplete = [this] { OnShown(); };
    tweenScale.Start();
    if (!quiet)
        for (const engine::Ref<engine::AudioSource>& source : audioSources)
            if (source) source->Play();
    if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get()) customizer->SetCustomRobotBody(robotBodyID);
}

void ModuleOutfit::Hide() {
    isActive = false;
    // Shrinks from whatever size it has now: hidden at 0.6 while still growing, it runs from 0.6
    // down to 0.6 - 0.6 * 1 = 0.
    scaleFrom = GetTransform().localScale.x;
    scaleDiff = -scaleFrom;
    tweenScale.easing = nullptr;
    tweenScale.SetTime(_disabledDuration);
    tweenScale.onComplete = [this] { Disable(); };
    tweenScale.Start();
}

void ModuleOutfit::Disable() {
    isActive = false;
    GetGameObject().SetActive(false);
}

void ModuleOutfit::OnShown() {
    if (_sparksEffect) _sparksEffect->Play(true);
}

}  // namespace game

/*
 * Fades, flashes and shatters an energy shield through two tweens that Init sets up, so Init has
 * to run first. Show, Hide and OnBlocked each set a starting opacity and a change, and FadeTo
 * starts the one alpha tween over them, so the latest call wins. Break switches the mesh off and
 * hands over to the parts tween, which tosses the debris, scales it and puts it away.
 */
#include "game/enemies/league/PlayerEnemyShield.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/EnergyShieldPart.h"
#include "game/core/SoundPlayer.h"

namespace game {

void PlayerEnemyShield::Init() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (meshRenderer) material = meshRenderer->GetSharedMaterial();
    easingOnHit = std::make_unique<Easing::Curve>(curveOnHit);
    tweenAlpha = TweenValue(1.0f, [this](float v) { SetAlpha(alphaFrom + alphaDiff * v); });
    tweenAlpha.onComplete = [this] {
        // A finished fade leaves the mesh drawn unless Hide was the last request, which is why
        // OnBlocked sets showing too.
        if (!showing && meshRenderer) meshRenderer->SetEnabled(false);
    };
    engine::Transform& t = GetTransform();
    partsParent = t.ChildCount() > 0 ? &t.GetChild(0)->GetGameObject() : nullptr;
    parts.clear();
    GetComponentsInChildren(parts, true);
    for (EnergyShieldPart* part : parts) part->Init();
    tweenParts = TweenValue(1.0f, 0.0f, 1.0f, [this](float v) {
        for (EnergyShieldPart* part : parts) part->SetScale(v);
    }, &Easing::InQuad::inst);
    tweenParts.onStart = [this] {
        if (partsParent) partsParent->SetActive(true);
        for (EnergyShieldPart* part : parts) part->Toss();
    };
    tweenParts.onComplete = [this] {
        for (EnergyShieldPart* part : parts) part->Disable();
        if (partsParent) partsParent->SetActive(false);
    };
    Disable();
}

void PlayerEnemyShield::Enable() {
    GetGameObject().SetActive(true);
    if (partsParent) partsParent->SetActive(false);
}

void PlayerEnemyShield::Disable() {
    GetGameObject().SetActive(false);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    tweenAlpha.Break();
}

void PlayerEnemyShield::Show() {
    showing = true;
    if (meshRenderer) meshRenderer->SetEnabled(true);
    alphaFrom = 0.0f;
    alphaDiff = alphaShown;
    FadeTo(timeShow, nullptr);
}

void PlayerEnemyShield::Hide() {
    showing = false;
    // Starts from the opacity of the moment, so hiding during an unfinished fade does not jump: at
    // 0.3 the change is -0.3, ending at 0.
    alphaFrom = material ? material->color.a : 0.0f;
    alphaDiff = -alphaFrom;
    FadeTo(timeShow, nullptr);
}

void PlayerEnemyShield::OnBlocked() {
    showing = true;
    alphaFrom = alphaShown;
    // With alphaShown at 0.5, a curve value of 1 gives full opacity and a value of 0 gives 0.5
    // again.
    alphaDiff = 1.0f - alphaShown;
    FadeTo(timeFlash, easingOnHit.get());
}

void PlayerEnemyShield::FadeTo(float time, const Easing* easing) {
    tweenAlpha.easing = easing;
    tweenAlpha.SetTime(time);
    tweenAlpha.Start();
}

void PlayerEnemyShield::Break() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    tweenParts.Start();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnergyShieldBroken(true);
}

void PlayerEnemyShield::UpdateColor(float percent) {
    if (!material) return;
    const engine::Color c = energyGradient.Evaluate(percent);
    material->color = {c.r, c.g, c.b, material->color.a};
}

void PlayerEnemyShield::SetAlpha(float alpha) {
    if (material) material->color.a = alpha;
}

void PlayerEnemyShield::Update() {
    if (!slideTexture) return;
    // The offset advances even while the mesh is off; only the write to the material waits for it
    // to be visible.
    offsetVal.x += engine::Time::DeltaTime() * textureSlideOffsetSpeed;
    if (material && meshRenderer && meshRenderer->Enabled()) material->mainTextureOffset = offsetVal;
}

}  // namespace game

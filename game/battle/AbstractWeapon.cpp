/*
 * Prepares the outline flash that is drawn through the renderer's material, and lets another path
 * cut a running reload short.
 */
#include "game/battle/AbstractWeapon.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void AbstractWeapon::Init() {
    if (!outline) outline = GetComponent<engine::Renderer>();
    tweenOutline = TweenValue(
        20.0f, 0.0f, 1.05f,
        [this](float v) {
            // Looked up on each step, so a renderer that has gone makes the callback do nothing.
            engine::Renderer* renderer = outline.Get();
            if (!renderer) return;
            if (const auto& material = renderer->GetSharedMaterial()) material->SetFloat(kOutlineWidth, v);
        },
        &Easing::InQuad::inst);
}

void AbstractWeapon::CheckBreakReloadTween() {
    if (tweenReload.IsActive()) tweenReload.Break();
}

}  // namespace game

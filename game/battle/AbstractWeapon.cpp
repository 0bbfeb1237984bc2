#include "game/battle/AbstractWeapon.h"

#include "engine/render/Outline.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"

namespace game {

void AbstractWeapon::Init() {
    if (!outline) outline = GetComponent<engine::Outline>();
    tweenOutline = TweenValue(
        20.0f, 0.0f, 1.05f,
        [this](float width) {
            if (outline) outline->outlineWidth = width;
        },
        &Easing::InQuad::inst);
}

void AbstractWeapon::CheckBreakReloadTween() {
    if (tweenReload.IsActive()) tweenReload.Break();
}

}  // namespace game

/*
 * Hangs a helmet on a given transform in its authored local pose, or switches it off while leaving
 * its parent as it is.
 */
#include "game/battle/StickmanHat.h"

#include "engine/scene/GameObject.h"

namespace game {

void StickmanHat::Wear(engine::Transform& target) {
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    t.SetParent(&target, false);
    t.localPosition = transformValues.position;
    t.SetLocalEulerAngles(transformValues.rotation);
    t.localScale = transformValues.scale;
}

void StickmanHat::Disable() {
    GetGameObject().SetActive(false);
}

}  // namespace game

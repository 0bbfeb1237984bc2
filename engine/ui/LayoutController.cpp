/*
 * Ensures the object has a rectangle, marks the layout dirty on each enable, and in LateUpdate
 * rebuilds from the layout root instead of from this component alone.
 */
#include "engine/ui/LayoutController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutController::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void LayoutController::OnEnable() {
    SetDirty();
}

RectTransform* LayoutController::Rect() const {
    return GetGameObject().GetComponent<RectTransform>();
}

void LayoutController::LateUpdate() {
    // The flag is tested first, sparing a dirty controller the hash.
    if (!dirty && LayoutInputsHash() == laidOutHash) return;
    if (RectTransform* rt = Rect())
        LayoutRebuilder::ForceRebuildLayoutImmediate(LayoutRebuilder::LayoutRoot(*rt));
}

}  // namespace engine

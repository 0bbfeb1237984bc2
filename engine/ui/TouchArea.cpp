/*
 * Keeps one static list of the enabled touch areas, appended on enable and erased on disable, so
 * its last entry is the newest.
 */
#include "engine/ui/TouchArea.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void TouchArea::OnEnable() {
    EventSystem::Install();
    areas.push_back(this);
}

void TouchArea::OnDisable() {
    std::erase(areas, this);
}

bool TouchArea::ContainsScreenPoint(Vector2 p) const {
    const auto* box = GetGameObject().GetComponent<BoxCollider2D>();
    if (!box) return true;
    // A disabled box matches no point; only a missing one means the whole screen.
    return box->IsActiveAndEnabled() && box->GetScreenRect().Contains(p);
}

}  // namespace engine

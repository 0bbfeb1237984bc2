/*
 * Places a marker piece at posDiff × 0.125 × val, so 0 puts it at its parent's origin.
 */
#include "game/enemies/CoreTargetHintSegment.h"

namespace game {

void CoreTargetHintSegment::Init() {
    transform = &GetTransform();
}

void CoreTargetHintSegment::OnHopUpdate(float val) {
    if (engine::Transform* t = transform.Get()) t->localPosition = posDiff * (0.125f * val);
}

}  // namespace game

/*
 * Keeps one planet's arrows in two lists and moves each arrow between them. Init fills the free
 * list, GetArrow and Reclaim move an arrow to the list in use, and Prepare moves them all back.
 * Prepare has to come before a new round of requests: only an arrow on the free list can be
 * claimed back by the slot that held it.
 */
#include "game/planets/SequenceArrowsPool.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/planets/ArrowRenderer.h"

namespace game {

void SequenceArrowsPool::Init() {
    std::vector<ArrowRenderer*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    freeArrows.Drop();
    arrowsInUse.Drop();
    freeArrows = MyList<ArrowRenderer*>(static_cast<int>(found.size()));
    arrowsInUse = MyList<ArrowRenderer*>(static_cast<int>(found.size()));
    for (ArrowRenderer* arrow : found) {
        arrow->Init();
        freeArrows.Add(arrow);
    }
    if (!arrowTemplate && !freeArrows.IsEmpty()) arrowTemplate = freeArrows[0];
}

void SequenceArrowsPool::Prepare() {
    for (int i = 0; i < arrowsInUse.Count(); ++i) {
        ArrowRenderer* arrow = arrowsInUse[i];
        if (!arrow) continue;
        // Switched off here because a slot takes its old arrow back only if it is inactive.
        arrow->GetGameObject().SetActive(false);
        freeArrows.Add(arrow);
    }
    arrowsInUse.Drop();
}

ArrowRenderer* SequenceArrowsPool::GetArrow() {
    ArrowRenderer* arrow = nullptr;
    if (freeArrows.IsEmpty()) {
        // The shared template may belong to another planet's pool; the copy is this pool's.
        const ArrowRenderer* original = arrowTemplate.Get();
        arrow = original ? &original->CopyUnder(&GetTransform())
                         : &GetGameObject().GetWorld().CreateObject("Arrow", &GetTransform()).AddComponent<ArrowRenderer>();
        arrow->Init();
        arrow->GetTransform().localScale = engine::Vector3::One();
    } else {
        arrow = freeArrows[freeArrows.LastID()];
        freeArrows.RemoveAt(freeArrows.LastID());
    }
    arrowsInUse.Add(arrow);
    return arrow;
}

// A move between the lists, with nothing done to the arrow itself; null gives false.
bool SequenceArrowsPool::Reclaim(ArrowRenderer* arrow) {
    if (!arrow || !freeArrows.Contains(arrow)) return false;
    freeArrows.Remove(arrow);
    arrowsInUse.Add(arrow);
    return true;
}

}  // namespace game

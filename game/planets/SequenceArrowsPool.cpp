#include "game/planets/SequenceArrowsPool.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/planets/ArrowRenderer.h"

namespace game {

void SequenceArrowsPool::Init() {
    std::vector<ArrowRenderer*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    freeArrows.Drop();
    arrowsInUse.Drop();
    for (ArrowRenderer* arrow : found) {
        arrow->Init();
        freeArrows.Add(arrow);
    }
}

void SequenceArrowsPool::Prepare() {
    for (int i = 0; i < arrowsInUse.Count(); ++i) {
        ArrowRenderer* arrow = arrowsInUse[i];
        if (!arrow) continue;
        arrow->GetGameObject().SetActive(false);
        freeArrows.Add(arrow);
    }
    arrowsInUse.Drop();
}

ArrowRenderer* SequenceArrowsPool::GetArrow() {
    ArrowRenderer* arrow = nullptr;
    if (freeArrows.IsEmpty()) {
        engine::GameObject& copy = GetGameObject().GetWorld().CreateObject("Arrow", &GetTransform());
        arrow = &copy.AddComponent<ArrowRenderer>();
        arrow->Init();
    } else {
        arrow = freeArrows[freeArrows.LastID()];
        freeArrows.RemoveAt(freeArrows.LastID());
    }
    arrowsInUse.Add(arrow);
    return arrow;
}

bool SequenceArrowsPool::Reclaim(ArrowRenderer* arrow) {
    if (!arrow || !freeArrows.Contains(arrow)) return false;
    freeArrows.Remove(arrow);
    arrowsInUse.Add(arrow);
    return true;
}

}  // namespace game

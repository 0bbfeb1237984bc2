#include "game/inventory/customization/CustomizationCellsPool.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenController.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/customization/CustomizationCell.h"

namespace game {

void CustomizationCellsPool::Init() {
    cells.clear();
    engine::GameObject& host = rt ? rt->GetGameObject() : GetGameObject();
    // Inactive ones too: the menu's panel is built switched off.
    const std::vector<CustomizationCell*> shown = host.GetComponentsInChildren<CustomizationCell>(true);
    // Hidden before the cells make their buttons, so that the copies first wake when the pool
    // is shown rather than at start-up.
    GetGameObject().SetActive(false);
    for (CustomizationCell* cell : shown) {
        cell->Init(customizationType);
        cells.emplace_back(cell);
    }
}

void CustomizationCellsPool::Show() {
    GetGameObject().SetActive(true);
    for (const engine::Ref<CustomizationCell>& cell : cells)
        if (cell) cell->Prepare();
    // The layout places the cells during the frame; the content is fitted once it has.
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(FitContentAfterLayout());
}

engine::Routine CustomizationCellsPool::FitContentAfterLayout() {
    engine::Ref<CustomizationCellsPool> self(this);
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    CustomizationCellsPool* pool = self.Get();
    if (!pool || !pool->rt || pool->cells.empty() || !pool->cells.front() || !pool->cells.back()) co_return;
    const float first = pool->cells.front()->GetTransform().localPosition.y;
    const float last = pool->cells.back()->GetTransform().localPosition.y;
    engine::RectTransform& content = *pool->rt;
    content.sizeDelta = {content.sizeDelta.x, std::fabs(std::fabs(last) - std::fabs(first))};
    content.anchoredPosition = {0.0f, 0.0f};
}

void CustomizationCellsPool::Hide() {
    GetGameObject().SetActive(false);
    MarkAllSeen();
}

void CustomizationCellsPool::MarkAllSeen() {
    for (size_t i = 0; i < cells.size(); ++i)
        if (const CustomizationCell* cell = cells[i].Get())
            PrefsInventory::SetOutfitUnseenState(customizationType, cell->outfitID, false,
                                                 i + 1 == cells.size());
}

void CustomizationCellsPool::CheckSkipitsIcon(bool hasSkipits) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    for (const engine::Ref<CustomizationCell>& cell : cells)
        if (cell) cell->CheckSkipitsIcon(hasSkipits);
}

}  // namespace game

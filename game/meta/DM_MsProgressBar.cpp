/*
 * Shows the week's count as lit divisions and sweeps a flare across them on request. Init measures
 * the flare's path and builds its tween, so it must run before SetProgress asks for the effect.
 */
#include "game/meta/DM_MsProgressBar.h"

#include <algorithm>

#include "game/ui/MenuGamover_Win_New.h"

namespace game {

void DM_MsProgressBar::Init() {
    imgs_flares.clear();
    if (rt_flareFX) {
        std::vector<engine::Image*> found;
        rt_flareFX->GetGameObject().GetComponentsInChildren(found, true);
        for (engine::Image* img : found)
            imgs_flares.emplace_back(img);
        flareFX_startPos = rt_flareFX->anchoredPosition;
    }
    // The sweep ends at the mirror image of its start: from x = -120 the delta is 240, so it stops
    // at 120.
    flateFX_deltaX = -2.0f * flareFX_startPos.x;
    tween_flareFX = TweenValue(0.44f, [this](float p) {
        if (rt_flareFX) rt_flareFX->anchoredPosition = {flareFX_startPos.x + flateFX_deltaX * p, flareFX_startPos.y};
        const MenuGamover_Win_New* win = MenuGamover_Win_New::inst.Get();
        // The fade uses the win menu's ray curve. Without that menu alpha is 0 and the flare moves
        // unseen.
        const engine::Color c{1.0f, 1.0f, 1.0f, win ? win->curve_rayAlpha.Evaluate(p) : 0.0f};
        for (const auto& img : imgs_flares)
            if (img) img->color = c;
    });
    tween_flareFX.onComplete = [this] {
        if (rt_flareFX) rt_flareFX->GetGameObject().SetActive(false);
    };
}

void DM_MsProgressBar::Prepare() {
    tween_flareFX.Break();
    if (rt_flareFX) rt_flareFX->GetGameObject().SetActive(false);
}

void DM_MsProgressBar::SetProgress(int count, bool withFX) {
    // With 7 divisions a count of 9 lights all seven, and a count of 3 lights indices 0 to 2.
    count = std::min(count, Divisions());
    for (int i = 0; i < Divisions(); ++i)
        if (divisions[i]) divisions[i]->SetActive(i < count);
    if (!withFX || !rt_flareFX) return;
    rt_flareFX->GetGameObject().SetActive(true);
    tween_flareFX.Start();
}

}  // namespace game

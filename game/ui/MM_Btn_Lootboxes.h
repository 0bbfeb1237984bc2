#pragma once
// The main menu's loot-box tab, open from level 2. Its badge counts the unopened boxes; while
// there are any the icon pulses in a rhythm (three pulses, then a rest) and the badge's
// decoration spins. A tooltip invites a player who has not opened a box for ten levels. Reward
// boxes land on its glow.
#include <string>
#include "engine/scene/Signal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_Lootboxes : public MM_Btn {
public:
    void Awake() override;
    void Update() override;

    void Init() override;
    bool CanShowUpThisMenu() override;
    bool CanHideDownThisMenu() override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;
    // Offers the tooltip after `delay` seconds when the player has long not opened a box.
    void CheckShowToolTip(float delay);
    void HideToolTip();

    static constexpr int NEXT_TIME_TOOL_TIP_OFFSET = 10;
    static inline engine::Ref<MM_Btn_Lootboxes> inst;
    engine::Subscription lootBoxesListener;  // connected where inst is set

    engine::Ref<engine::GameObject> go_notif_hasLootboxesQuantity;
    engine::Ref<engine::Text> text_notifQuantity;
    engine::Ref<engine::RectTransform> rt_notifQuantityDeco;
    engine::Ref<engine::GameObject> go_notif_canGetLootboxesForRV;
    int notifCounter = 0;
    int notifCounter_limit_actiive = 6;
    int notifCounter_limit_inactive = 8;
    float decoRotation = 0.0f;
    engine::Ref<engine::RectTransform> rt_openBoxesToolTip;
    FlowChecker fch_toolTip;
    TweenValue tween_showHideToolTip;
    engine::AnimationCurve curve_elasticIn;
    const engine::AnimationCurve* curve_toolTip_curr = nullptr;
    bool toolTipHideCallNotInTime = false;

private:
    bool ToolTipAllowed();
    void OnPulseTurn();
    void OnToolTipDelayEnded();
    void OnToolTipTweenComplete();
    int shownCount = -1;
    std::string countText;
};

}  // namespace game

#pragma once
// The main menu's inventory tab, open from level 3. Its new-item badge calls the player back to
// unseen items, a merge or a new outfit; its level-up badge to an item that can be upgraded now,
// and only then does that badge pulse. The icon wiggles while either badge is on. Reward
// upgrade cards land on its glow, enabled or not.
#include "engine/scene/GameObject.h"
#include "engine/scene/Signal.h"
#include "game/ui/MM_Btn.h"

namespace game {

class MM_Btn_Inventory : public MM_Btn {
public:
    void Awake() override;

    void Init() override;
    bool CanShowUpThisMenu() override;
    bool CanHideDownThisMenu() override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;
    // The item screen's own answer after an upgrade; refreshes even on a disabled tab.
    void CheckAndStartNotif_afterUpgrade(bool canUpgrade);
    // The merge system's own answer after a merge; refreshes even on a disabled tab.
    void CheckAndStartNotif_afterMerge(bool canMerge);
    // A skin was granted: the new-item badge goes on without a scan.
    void CheckAndStartNotif_onNewSkinAdded();

    static inline engine::Ref<MM_Btn_Inventory> inst;

    engine::Subscription goldaListener;  // connected where inst is set
    engine::Ref<engine::GameObject> go_mainBtnNotification_newEquip;
    engine::Ref<engine::GameObject> go_mainBtnNotification_levelUp;
    float time_mainBtn_notification = 0.75f;
    float time_mainBtn_notification_delay = 3.0f;
    TweenValue tween_mainBtn_notification_rotation;
    float upgradeNotif_scaleFrom = 0.92f;
    float upgradeNotif_scaleDiff = 0.44f;
    engine::Ref<engine::RectTransform> rt_mainBtn_canUpgrade;
    TweenValue tween_mainBtn_notification_canUpgrade;
    bool mainBtnHasNotification_canUpgrade = false;

protected:
    bool GlowsWhileDisabled() const override { return true; }

private:
    // The full refresh; a given answer replaces the question it stands for.
    void Refresh(int canMerge, int canUpgrade);
    static bool AnyUnseenItem();
    void ApplyCanUpgrade(bool canUpgrade);
    void StartWiggleIfIdle();
    void ApplyPulse(bool canUpgrade);
    void SetBadgeScale(float x, float y);
};

}  // namespace game

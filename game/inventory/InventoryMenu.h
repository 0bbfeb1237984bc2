#pragma once
// The inventory panel of the main menu: it slides up from the bottom over the robot with the
// card list, the robot's five slots, the item screen and the merge panel, and initialises
// those parts at start-up. The inventory tab opens and closes it; the customization menu
// switches to and from it without moving the camera.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class EquipItemScreen;
class EquipSlotsController;
class EquipTypePoolsController;
class FlaskBtn;
class ItemsScrollListController;
class MergeSystem;
class OopsMsg;
class _Plus1effect;
class _UnlockEffect;

class InventoryMenu : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // Once, from the game manager's start-up; its root object is activated just before.
    void Init();
    void ShowUp(bool ignoreCamera);
    // Only while ON; false otherwise.
    bool HideDown(bool ignoreCamera);
    void setComponentsEnabled(bool enabled);

    static inline engine::Ref<InventoryMenu> inst;

    float hiddenY = -590.0f;
    float showUpTime = 0.23f;
    float hideDownTime = 0.23f;
    float deltaY = 0.0f;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::GameObject> go_outline;
    engine::Ref<engine::GameObject> go_innerWrapper;
    TweenValue tween_showUp;
    FlowChecker flowChecker;
    engine::Ref<EquipTypePoolsController> equipTypePoolsController;
    engine::Ref<EquipSlotsController> equipSlotsController;
    engine::Ref<EquipItemScreen> eqItemScreen;
    engine::Ref<ItemsScrollListController> itemsScrollListController;
    engine::Ref<_UnlockEffect> _unlockEffect;
    engine::Ref<_Plus1effect> _plus1effect;
    engine::Ref<OopsMsg> oopsMsg;
    engine::Ref<MergeSystem> mergeSystem;
    engine::Ref<FlaskBtn> flaskBtn;
    engine::Ref<engine::GameObject> go_scrollListCollider;
    // The item list's decorated frame, which the merge lesson points at.
    engine::Ref<engine::RectTransform> rt_decoParent;
    std::vector<engine::Ref<engine::RectTransform>> rts_upgradeNotifs;
    // A badge built after the start-up joins the pulse at the scale the others have.
    void AddUpgradeBadge(engine::RectTransform* badge);
    float upgradeNotif_scaleFrom = 0.92f;
    float upgradeNotif_scaleDiff = 0.44f;
    TweenValue tween_upgradeNotifications;

private:
    engine::Vector3 badgeScale = engine::Vector3::One();  // the scale last given to every badge
    void OnSlideComplete();
    void PulseBadges(float v);
    void ResetBadgeScales();
};

}  // namespace game

#pragma once
// The outfit menu: one tab and one pool of cells per outfit kind, and the name field. It
// slides up over the inventory while the camera turns to the preview robot, and closing it
// counts every outfit as seen. Its panel (tabs, pools, cells, name field) is built the first
// time something needs it; the outfit ids the badges ask about are known from the start.
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/core/save/CustomizationType.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class CustomizationCell;
class CustomizationCellsPool;
class CustomizeButtonBase;
class NameChanger;
class PlayerCustomizerRotator;
class SprayBtn;

class CustomizationMenu : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void ShowUp();
    // Closes the screen when it is open; returnToInvMenu reopens the inventory.
    void HideDown(bool returnToInvMenu);
    // The menu is open and the inventory panel is fully closed.
    bool CanClick() const;
    // A negative id picks a random cell of that kind; an id no cell has gives null.
    CustomizationCell* GetCell(CustomizationType customizationType, int outfitID) const;
    const std::vector<engine::Ref<CustomizationCell>>* GetCellsOfType(CustomizationType customizationType) const;
    // The attachments 11 to 13 replace the robot's body.
    static bool IsDefaultRobotBody(int attachID);
    bool HasAtLeastOneUnseenSkin() const;
    // While shown, its rewarded-video buttons show the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    void MarkAllSeen();

    static inline engine::Ref<CustomizationMenu> inst;

    engine::Subscription skipitsListener;  // connected where inst is set
    engine::DeferredPart panel{"the outfit panel"};  // every entry point that reaches it asks
    // Each pool's outfit ids, in the pools' and the cells' order, for the questions that need
    // no cell.
    std::vector<std::pair<CustomizationType, std::vector<int>>> outfitIDsByPool;
    engine::Ref<engine::RectTransform> rt;
    FlowChecker flowChecker;
    std::vector<engine::Ref<CustomizeButtonBase>> tabsButtons;  // tab k belongs to pool k
    std::vector<engine::Ref<CustomizationCellsPool>> cellsPools;
    engine::Ref<CustomizeButtonBase> currTab;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<SprayBtn> sprayBtn;
    engine::Ref<PlayerCustomizerRotator> rotator;
    engine::Ref<NameChanger> nameChanger;
    engine::Color color_cell_locked{0.45f, 0.45f, 0.5f, 1.0f};
    engine::Color color_cell_unlocked_unselected{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_cell_unlocked_selected{1.0f, 0.8f, 0.1f, 1.0f};
    engine::Ref<engine::GameObject> tmpl_btnSelect;
    engine::Ref<engine::GameObject> tmpl_bgOutline;
    engine::Ref<engine::GameObject> tmpl_unlockCoins;
    engine::Ref<engine::GameObject> tmpl_unlockAds;
    engine::Ref<engine::GameObject> tmpl_unlockCores;
    engine::Ref<engine::GameObject> tmpl_unlockSubscription;
    engine::Ref<engine::GameObject> tmpl_notification;
    TweenValue tween_showHide;
    bool showsSkipitsIcon = false;

    static constexpr float POS_Y_HIDDEN = -510.0f;
    static constexpr float POS_Y_DELTA = 510.0f;
    static constexpr float showDelay = 0.08f;
    static constexpr float showTime = 0.3f;
    static constexpr float hideTime = 0.18f;
    static constexpr float cameraBackTime = 0.681f;

private:
    void InitPanel();
    void OnSlideComplete();
    CustomizationCellsPool* PoolOfType(CustomizationType customizationType) const;
};

}  // namespace game

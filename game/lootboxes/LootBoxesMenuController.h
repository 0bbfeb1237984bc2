#pragma once
// The loot-box screen: which panel is current, when a box opens, when its loot is rolled (by
// the current panel) and revealed, and when input is accepted. It is the one owner of the
// flags that make the screen refuse taps while anything moves. Its root object is activated
// just before its Init. The reveal's cells, rows and cards, most of the screen's objects, are
// built when the screen first shows or a reveal first needs them.
#include <array>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CollectedLootHolder;
class ConfettiFullscreen;
class GridLootCollector;
class Loot;
class LootBoxSM_NOKO;
class LootBoxSM_buyTutorial;
class LootBoxSubMenu;
class LootGuarantee;
class Swipe;
class TotalLootCollector;

class LootBoxesMenuController : public engine::Behaviour {
public:
    LootBoxesMenuController();
    // Once, from the game manager's start-up.
    void Init();
    // False unless fully hidden.
    bool ShowUp();
    void HideDown();
    bool CanClick() const;
    // The unopened boxes of all kinds.
    static int HasLootboxes();
    // The player level at which a box was last opened (0 on a new game).
    static int lastTimeOpenedLb();
    int CurrBoxesQuantity() const;
    bool CanChangeBoxType() const;
    void OnTapComplete();
    static bool CanBuyLootboxForCores(LootBoxType type);
    void SwitchPos_main();
    void OnLootboxesOfTypeAddedFromOutside(LootBoxType type);
    LootBoxSubMenu* GetModuleBtType(LootBoxType type) const;

    // From the panels.
    void OpenCurrentLootBox();
    void PrepareLootHolders(MyList<Loot*>& loot);
    // From the box scene.
    void OnCamera_LootPosReached();
    void OnCamera_ExitComplete();
    void OnLootBoxTouchesFloor();
    void OnLootBoxArrived(LootBoxType type);
    void OnLootBoxOpened();
    // From the reveal.
    void OnLootShowUpComplete();
    void OnLootHoldersHideDownComplete();
    void PlayShowLootSound();
    void OnNewLootItemClicked(bool fromLootHolder);
    void ToggleDarkenScreen(bool on);
    // From the block and the switcher.
    void On_Next_Open_Pressed();
    void HideThisBoxAndShowNextBox(bool okPressed);
    void SwitchToSubMenu(LootBoxSubMenu* newModule);

    static void ResetStatics();

    static inline engine::Ref<LootBoxesMenuController> inst;
    static constexpr float btns_showHide_time = 0.28f;
    static constexpr float btnsShake_fx_time = 0.4f;
    static constexpr float MODULES_SHOWUP_DELAY = 0.5f;
    static constexpr float RESTORE_CAN_CLICK_DELAY = 1.4f;

    FlowChecker flowChecker;
    std::array<engine::Ref<LootBoxSubMenu>, 3> sm_modules_buy;
    engine::Ref<LootBoxSM_buyTutorial> module_buyTutorial;
    engine::Ref<LootBoxSM_NOKO> module_NOKO;
    engine::Ref<LootBoxSubMenu> currBuyModule;
    engine::Ref<LootGuarantee> lootGuarantee;
    engine::Ref<TotalLootCollector> totalLootCollector;
    engine::Ref<GridLootCollector> gridLootCollector;
    engine::Ref<ConfettiFullscreen> confettiFullscreen;
    // The lesson's four loot cards, two to a row; the rows move by the number of cards.
    std::array<engine::Ref<CollectedLootHolder>, 4> collectedLootHolders;
    // What fills collectedLootHolders, when the scene leaves them to the first need.
    engine::DeferredPart lootHolderCards{"the lesson's loot cards"};  // readied by Init
    // Whatever of the reveal is not built yet (the grid's cells, the list's rows, the lesson's
    // cards, the guarantee's card): the screen builds it while it slides in.
    engine::DeferredPart lootReveal{"the loot reveal"};
    engine::Ref<engine::RectTransform> rt_lootHoldersRow1;
    engine::Ref<engine::RectTransform> rt_lootHoldersRow2;
    float lootHolders_startDelayStep = 0.15f;
    engine::Ref<Swipe> swipeBoxesController;
    engine::Ref<engine::Image> img_darken;
    engine::AudioClipRef lootBoxHideSnd;
    engine::Ref<LootBoxSubMenu> subMenuToShowUp;
    int boxesInAnimatoin = 0;
    bool animation_cameraTransition_active = false;
    bool animation_lootHolders_active = false;
    bool animation_receiveLoot_active = false;
    int openNextBoxes = -1;
    bool cameraExited = false;
    int soundCounter = 0;
    int lastTimeOpenedLbCached = 0;
    // The lesson's loot cards laid out for the last opening (1 to 4).
    int lootHoldersShown = 0;
    // A short back-and-forth in degrees over 0..1, shared with other buttons' wiggles.
    engine::AnimationCurve curve_btnsShake_fx;
    TweenValue tweenShowHide;
    TweenValue tweenDarken;

private:
    void CheckAndShowCurrModuleAfterOk();
    void RecordLevel();
    engine::Routine RestoreCanClick();
    LootBoxSubMenu* ChooseFirstPanel();
    void HideLootHolders();
};

}  // namespace game

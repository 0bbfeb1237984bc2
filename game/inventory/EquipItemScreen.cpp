/*
 * Runs the item card as a small state machine: ShowUp and HideDown set flowChecker to a FLOW_TO
 * state and start tweenShowUp, and OnShowHideComplete settles it to ON or OFF.
 * CheckUpgradeCapability works out price, affordability and which spec groups can still grow for
 * shownItem, and the buttons, level text and badge checks read those cached results, so it has to
 * run after a change of item, level, coins or cards. An upgrade goes from a button through
 * UpgradeItemLevel to ShareLevels, then payment, then a refresh of the card and the badges.
 * Equipping and removing go through EquipSlotsController and end in PrepareBtnEquip and
 * CompareRowsWith. The static rules at the top of the upgrade path work without an open card.
 */
#include "game/inventory/EquipItemScreen.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/SpecUpgradeController.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/inventory/_Plus1effect.h"
#include "game/meta/DailyMissionsController.h"
#include "game/services/AdsController.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/TutorialController.h"
#include "game/ui/OopsMsg.h"

namespace game {

namespace {

// Green marks a stock that covers the price, the level of an item with no growth left, and the
// flying "+N"; red marks a stock that is too small.
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void PlayClick() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A curve without keys yields the fallback. Callers pass the value that leaves their effect
// neutral: 0 where the curve is an offset or an angle, 1 where it is the scale itself.
float CurveAt(const engine::AnimationCurve& curve, float v, float fallback) {
    return curve.Length() == 0 ? fallback : curve.Evaluate(v);
}

void SetUniformScale(engine::RectTransform* rect, float s) {
    if (rect) rect->GetTransform().localScale = {s, s, s};
}

// Asks the live cards controller first and falls back to the saved count, so affordability can be
// checked even when that controller does not exist.
int CardsHeld(EquipType type) {
    if (const UpgradeCardsController* cards = UpgradeCardsController::inst.Get())
        return cards->GetUpCardsAmount(type);
    return PlayerPrefsController::GetUpgradeCardsOfEquipType(UpgradeCardsController::CardKind(type));
}

bool AnySpecCanGrow(const EquipItem& item) {
    for (const EquipmentSpec& spec : item.upgradeableSpecs)
        if (spec.canUpgrade) return true;
    return false;
}

}  // namespace

void EquipItemScreen::Awake() {
    inst = this;
    skipitsListener = PlayerPrefsController::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PlayerPrefsController::skipits > 0); });
}

// Clears the static only if it still points here, so destroying an old screen does not wipe out a
// newer one that has taken its place.
void EquipItemScreen::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void EquipItemScreen::ResetStatics() {
    inst = nullptr;
    SpecUpgradeController::ResetStatics();
}

// Sets up what must exist before the card is built: tweens, the background button and the OFF
// state. Tween callbacks look up their targets through members when they run, so they can be
// created while those references are still empty.
void EquipItemScreen::Init() {
    inst = this;
    skipitsListener = PlayerPrefsController::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PlayerPrefsController::skipits > 0); });
    flowChecker = FlowChecker();

    tweenShowUp = TweenValue(
        time_showUp, [this](float v) { SetUniformScale(rtMain.Get(), v); }, &Easing::OutCirc::inst);
    tweenShowUp.onComplete = [this] { OnShowHideComplete(); };

    // Swells the card picture and tilts it. With the curve at 1 the scale is 1 + 0.8 = 1.8, and
    // with the curve at 0 it is back to 1.
    tween_upgradeTypeHint = TweenValue(time_upgradeTypeHint, [this](float v) {
        if (!rt_upgradeCardImg) return;
        SetUniformScale(rt_upgradeCardImg.Get(), 1.0f + 0.8f * CurveAt(curveScale_upgradeTypeHint, v, 0.0f));
        rt_upgradeCardImg->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, CurveAt(curveRotation_upgradeTypeHint, v, 0.0f)});
    });

    // Has no per-frame callback; only the repeats matter. Each one flips the flag and rewrites the
    // level text, so the trailing underscore blinks, on for one period of time_lvlUnderscore and
    // off for the next.
    tween_lvlUnderscore = TweenValue(time_lvlUnderscore, nullptr);
    tween_lvlUnderscore.looping = Tween::Looping::REPEAT;
    tween_lvlUnderscore.onRepeat = [this] {
        tween_lvlUnderscore_direction = !tween_lvlUnderscore_direction;
        UpdateItemLvlText();
    };

    // Reads rays_startPos and rays_deltaPos on every step, so both must be filled before the tween
    // starts; OnShowHideComplete does that.
    tween_raysEffect = TweenValue(rt_raysEffectTime, [this](float v) {
        if (rt_raysEffect) rt_raysEffect->GetTransform().localPosition = rays_startPos + rays_deltaPos * v;
    });
    tween_raysEffect.looping = Tween::Looping::REPEAT;
    tween_raysEffect.SetDelay(3.0f);

    // Stretches the level label together with the fields collected in rts_upgradedSpecs, so
    // UpgradeItemLevel must fill that list before it starts this tween.
    tween_itemLvlUpgrade = TweenValue(0.45f, [this](float v) {
        const float y = CurveAt(curve_itemLvlScale, v, 1.0f);
        SetScaleY(rt_itemLvl.Get(), y);
        for (int i = 0; i <= rts_upgradedSpecs.LastID(); ++i)
            SetScaleY(rts_upgradedSpecs[i], y);
    });

    // The factor runs from 0.87 with the curve at 0 to 1.27 with the curve at 1, applied to the
    // rows of the item now shown.
    tween_specArrowsFX = TweenValue(0.6f, [this](float v) {
        const float m = 0.87f + 0.4f * CurveAt(curve_fastIn_easedOut, v, 0.0f);
        for (int i = 0; i <= itemUpgradeableSpecs_curr.LastID(); ++i)
            itemUpgradeableSpecs_curr[i]->MultiplySpecArrowScaleY(m);
    });
    tween_specArrowsFX.looping = Tween::Looping::REPEAT;
    tween_specArrowsFX.SetDelay(0.8f);

    tween_btnAds = TweenValue(2.0f, [this](float v) {
        if (!rt_btnUpgrade_imgParent) return;
        SetUniformScale(rt_btnUpgrade_imgParent.Get(), 1.0f + 0.154f * CurveAt(curveScale_btnAds, v, 0.0f));
        rt_btnUpgrade_imgParent->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, CurveAt(curveRotation_btnAdsImgs, v, 0.0f)});
    });
    tween_btnAds.looping = Tween::Looping::REPEAT;

    // Pulses around the buttons' own base scale, not around 1. PrepareBtnEquip decides which
    // buttons are in the list; with a base of 1 the peak at curve value 1 is 1.15.
    tween_equipBtnsScaleFX = TweenValue(2.0f, [this](float v) {
        const float s = equipBtnsScaleStd + 0.15f * CurveAt(curveScale_btnAds, v, 0.0f);
        for (int i = 0; i <= list_equipBtnsToScale.LastID(); ++i)
            SetUniformScale(list_equipBtnsToScale[i], s);
    });
    tween_equipBtnsScaleFX.looping = Tween::Looping::REPEAT;
    tween_equipBtnsScaleFX.SetDelay(0.3f);
    tween_equipBtnsScaleFX.startState = Tween::State::DELAY;

    // HideDown refuses while the card is moving or the lesson holds it, so the click sounds only
    // when a press really closes the card.
    if (go_mainBgBtnBck)
        if (auto* b = go_mainBgBtnBck->GetComponent<engine::Button>())
            b->onPointerUp = [this](const engine::PointerEventData&) {
                if (HideDown()) PlayClick();
            };
    // Wiring of the card's own buttons and rows waits until the part is built, which ShowUp forces
    // with Ensure.
    main.WhenBuilt([this] { InitMain(); });
    SetActive(go_mainBgBtnBck, false);
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

// Runs once the card's objects exist: connects the buttons, prepares the spec rows, sizes the row
// lists and hides the card until ShowUp activates it.
void EquipItemScreen::InitMain() {
    if (btnClose) btnClose->onPointerUp = [this](const engine::PointerEventData&) {
        if (HideDown()) PlayClick();
    };
    if (btnUpgrade_std) btnUpgrade_std->onClick = [this] { OnBtnUpgradeStd(); };
    if (btnUpgrade_ads) btnUpgrade_ads->onPointerDown = [this](const engine::PointerEventData&) { OnBtnUpgradeAds(); };
    // A missing object or one without a Button is skipped, so a partly filled layout still wires
    // the rest.
    auto wire = [](const engine::Ref<engine::GameObject>& go, std::function<void()> action) {
        if (!go) return;
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick = std::move(action);
    };
    // The single button passes no hand, leaving the choice of slot to the slots controller; the
    // other two name their hand explicitly.
    wire(go_btnSingle_equip, [this] { OnBtnEquip(std::nullopt); });
    wire(go_btnLeft_equip, [this] { OnBtnEquip(static_cast<int>(EquipSlotType::HAND_L)); });
    wire(go_btnRight_equip, [this] { OnBtnEquip(static_cast<int>(EquipSlotType::HAND_R)); });
    for (const engine::Ref<engine::GameObject>* go : {&go_btnSingle_remove, &go_btnLeft_remove, &go_btnRight_remove})
        wire(*go, [this] { OnItemRemoveClicked(); });

    for (const engine::Ref<SpecUpgradeController>& row : itemSpecsControllers)
        if (row) row->Init();
    const int rows = static_cast<int>(itemSpecsControllers.size());
    // Both lists hold at most one entry per row; the capacity is kept at 1 or more even with no
    // rows.
    itemUpgradeableSpecs_curr = MyList<SpecUpgradeController*>(rows > 0 ? rows : 1);
    rts_upgradedSpecs = MyList<engine::RectTransform*>(rows > 0 ? rows : 1);
    // The single button's scale in the layout is taken as the resting scale of all three equip
    // buttons, so it must be read before any pulse changes it.
    if (rt_equipBtn_single) equipBtnsScaleStd = rt_equipBtn_single->GetTransform().localScale.x;
    SetActive(goMain, false);
    // Built after the inventory's start-up, which lists the badges it pulses.
    if (main.SettingUpLate() && go_upgradeNotification)
        if (InventoryMenu* menu = InventoryMenu::inst.Get())
            menu->AddUpgradeBadge(go_upgradeNotification->GetComponent<engine::RectTransform>());
}

void EquipItemScreen::SetScaleY(engine::RectTransform* rect, float y) {
    if (!rect) return;
    engine::Vector3 s = rect->GetTransform().localScale;
    rect->GetTransform().localScale = {s.x, y, s.z};
}

// Price grows in steps. With start_amount 100, increase_every_x_levels 5 and level 12, q is 2, so
// the cost is 100 * 3 = 300 coins and 2 + 1 = 3 cards. A step size of 0 keeps q at 0 instead of
// dividing by it.
EquipItemScreen::Price EquipItemScreen::PriceForLevel(int level) {
    const UpgradeCosts& costs = MyFirebaseRemoteConfig::upgrade_costs;
    const int q = costs.increase_every_x_levels == 0 ? 0 : level / costs.increase_every_x_levels;
    // Multiplied in 64 bits and capped at maximum_amount before narrowing, so a high level cannot
    // overflow int. The cap covers coins only; cards keep rising with q.
    const long long coins = static_cast<long long>(costs.start_amount) * (1 + static_cast<long long>(q));
    Price p;
    p.coins = static_cast<int>(coins > costs.maximum_amount ? costs.maximum_amount : coins);
    p.cards = q + UPGRADE_PRICE_CARDS_MIN;
    return p;
}

// Specs form two groups by the parity of itemSpecID, and levels alternate between them: an even
// level feeds the odd group, an odd level the even group. Every growing spec of a group gets the
// group's full share, not a part of it. A lone spec takes all n levels whatever its ID.
void EquipItemScreen::ShareLevels(EquipItem& item, int n, int L, const std::function<void(int, int)>& give) {
    std::vector<EquipmentSpec>& specs = item.upgradeableSpecs;
    if (n <= 0 || specs.empty()) return;
    if (specs.size() == 1) {
        if (specs[0].canUpgrade) give(0, n);
        return;
    }
    // Which groups can grow is settled before the first call to give, so changes that give makes
    // to a spec cannot alter the shares halfway through.
    bool oddCan = false;
    bool evenCan = false;
    for (const EquipmentSpec& spec : specs) {
        if (!spec.canUpgrade) continue;
        (spec.itemSpecID % 2 != 0 ? oddCan : evenCan) = true;
    }
    // Half goes to each group and the odd level out follows the parity of L. From L = 4 with n =
    // 5, h is 2, so odd specs get 3 and even specs 2; from L = 5 with n = 1, odd specs get 0 and
    // even specs 1. If only one group can grow, it takes all n.
    const int h = n / 2;
    const bool nOdd = n % 2 != 0;
    const int oddShare = !evenCan ? n : h + (nOdd && L % 2 == 0 ? 1 : 0);
    const int evenShare = !oddCan ? n : h + (nOdd && L % 2 != 0 ? 1 : 0);
    for (size_t i = 0; i < specs.size(); ++i) {
        if (!specs[i].canUpgrade) continue;
        const int k = specs[i].itemSpecID % 2 != 0 ? oddShare : evenShare;
        if (k > 0) give(static_cast<int>(i), k);
    }
}

// The shares are computed from the item's present level, so the new level is written afterwards.
// When newLvl does not exceed minLevel no spec grows, but the level is still set.
void EquipItemScreen::UpgradeNewItem(EquipItem* newItem, int newLvl, int minLevel) {
    if (!newItem) return;
    ShareLevels(*newItem, newLvl - minLevel, newItem->currUpgradeLevel(),
                [newItem](int i, int k) { newItem->upgradeableSpecs[static_cast<size_t>(i)].Upgrade(k); });
    newItem->SetCurrUpgradeLevel(newLvl);
}

// For the item on the card the answer comes from the flags CheckUpgradeCapability cached, so they
// must be fresh. For other items the price, cards, coins and specs are looked up on the spot.
bool EquipItemScreen::CheckCanUpgradeItem(const EquipItem* itemToCheck) {
    if (!itemToCheck) return false;
    if (const EquipItemScreen* screen = inst.Get(); screen && itemToCheck->Equals(screen->shownItem.Get()))
        return screen->CanUpgradeShown() && screen->hasEnoughCoins && screen->hasEnoughCards;
    const Price p = PriceForLevel(itemToCheck->currUpgradeLevel());
    return CardsHeld(itemToCheck->equipType) >= p.cards && PlayerPrefsController::golda >= p.coins &&
           AnySpecCanGrow(*itemToCheck);
}

// Locked items and empty entries are skipped. A full pass writes the badge of each unlocked item;
// the early return leaves the badges from the found item onwards as they were, so pass false when
// they must all be refreshed.
bool EquipItemScreen::CheckCanUpgradeItems(bool checkHasAtLeastOne) {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return false;
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    bool any = false;
    for (const auto& [id, list] : pools->instances_primID_rarLvl) {
        for (int i = 0; i <= list.LastID(); ++i) {
            EquipItem* item = list[i];
            if (!item || !item->IsUnlocked()) continue;
            const bool can = CheckCanUpgradeItem(item);
            if (can && checkHasAtLeastOne) return true;
            any = any || can;
            SetActive(item->go_notificationUpgradeAvailable, can);
            if (!slots || !item->selectedInSlot) continue;
            // Does not stop at the first match, so every slot that holds the item gets the same
            // badge.
            for (const engine::Ref<EquipSlot>& slot : slots->equipSlots)
                if (slot && slot->selectedItem.Get() == item) SetActive(slot->go_notification_lvlUp, can);
        }
    }
    return any;
}

// The lesson keeps the card on the item it points at until its upgrade button is pressed.
bool EquipItemScreen::UpgradeLessonRuns() {
    const TutorialController* tutorial = TutorialController::inst.Get();
    return tutorial && tutorial->itemUpgradeTutorialActive;
}

// Opens the card from OFF or switches it to another item while ON; both cases go through the same
// full refill, so nothing of the previous item may be left behind. A false result means nothing
// was changed.
bool EquipItemScreen::ShowUp(EquipItem* item) {
    if (!item) return false;
    const FlowChecker::FlowState s = flowChecker.currState;
    if (s == FlowChecker::FlowState::FLOW_TO_ON || s == FlowChecker::FlowState::FLOW_TO_OFF) return false;
    if (s == FlowChecker::FlowState::ON && item->Equals(shownItem.Get())) return false;
    if (s == FlowChecker::FlowState::ON && UpgradeLessonRuns()) return false;

    // Must come before the first use of the card's objects, and before goMain is activated below,
    // because InitMain ends by hiding goMain.
    main.Ensure();
    // Leaving OFF here matters for CheckSkipitsIcon further down, which returns early while the
    // state is OFF.
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    shownItem = item;
    SetActive(go_mainBgBtnBck, true);
    // Opening the card counts as seeing the item: the saved flag, the badge on its cell and the
    // one on its slot are cleared together.
    PlayerPrefsController::SetEquipItemUnseenState(item->itemID_tuple, false);
    SetActive(item->go_notificationNewItem, false);
    if (item->selectedInSlot) item->selectedInSlot->DisableNewItemNotification();
    SetActive(go_equipped, item->selectedInSlot != nullptr);

    SwitchPos_main();
    CheckSkipitsIcon(PlayerPrefsController::skipits > 0);
    SetActive(goMain, true);
    ResetSpecIcons();

    if (itemBg) itemBg->sprite = item->GetRaritySprite(false);
    if (itemRender && item->img_equip) itemRender->sprite = item->img_equip->sprite;
    if (itemName) itemName->text = item->itemName;
    if (rarityLvl) rarityLvl->text = "(" + item->GetRarityLvlName(false) + ")";
    if (img_upgradeCardImg) {
        if (const UpgradeCardsController* cards = UpgradeCardsController::inst.Get())
            if (const engine::Image* card = cards->GetUpCardImg(item->equipType)) img_upgradeCardImg->sprite = card->sprite;
    }
    if (rt_upgradeCardImg) {
        SetUniformScale(rt_upgradeCardImg.Get(), 1.0f);
        rt_upgradeCardImg->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
    }
    // Has to follow the change of shownItem and precede everything below that calls
    // CanUpgradeShown, since it fills the flags that call reads.
    CheckUpgradeCapability();
    if (CanUpgradeShown()) {
        if (itemLvl_text) itemLvl_text->color = engine::Color::White();
        // True means no underscore, so the level text starts plain and the first repeat adds it.
        tween_lvlUnderscore_direction = true;
        tween_lvlUnderscore.Start();
    }
    // Also handles a switch from an item that can grow to one that cannot: it turns the text green
    // and stops the blink left running.
    UpdateItemLvlText();

    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    // Only an item that is not worn is compared; for a worn one, compare stays null and the rows
    // are prepared without a counterpart.
    EquipItem* compare = (!item->selectedInSlot && slots) ? slots->FindItemInSlotToCompareSpecs(item) : nullptr;
    // The row list and the two spec pointers describe one item only, so they are emptied before
    // being filled for the new one.
    itemUpgradeableSpecs_curr.Drop();
    spec_damage = spec_rounds = nullptr;
    const size_t count = item->upgradeableSpecs.size();
    for (size_t i = 0; i < itemSpecsControllers.size(); ++i) {
        SpecUpgradeController* row = itemSpecsControllers[i].Get();
        if (!row) continue;
        // Rows beyond the item's specs are hidden, because a previous item with more specs may
        // have left them visible.
        if (i >= count) {
            row->GetGameObject().SetActive(false);
            continue;
        }
        EquipmentSpec& spec = item->upgradeableSpecs[i];
        row->GetGameObject().SetActive(true);
        const bool damage = spec.typeName == EquipmentSpec::CompareType::Damage;
        // A damage row also receives the other item's rounds, since damage is shown multiplied by
        // rounds and the comparison needs both figures.
        row->Prepare(item->SpecRef(i), compare ? compare->GetSpecRef(spec.typeName) : nullptr,
                     compare && damage ? compare->GetSpecRef(EquipmentSpec::CompareType::Rounds) : nullptr);
        if (damage) spec_damage = row;
        if (spec.typeName == EquipmentSpec::CompareType::Rounds) spec_rounds = row;
        itemUpgradeableSpecs_curr.Add(row);
    }
    if (count > itemSpecsControllers.size())
        engine::Log::Warning("EquipItemScreen: " + item->itemName + " has more specs than the card has rows");
    // Waits until the loop ends because the damage and rounds rows may come in either order.
    SyncDmgToRounds();

    tween_specArrowsFX.Start();
    // A level pulse may still be running when the card switches items, so the label's height is
    // put back to 1 and the pulse is stopped.
    SetScaleY(rt_itemLvl.Get(), 1.0f);
    tween_itemLvlUpgrade.Break();
    PrepareBtnEquip(true);
    // HideDown leaves the direction at BACKWARD, so it is set again on each show;
    // OnShowHideComplete tells showing from hiding by it.
    tweenShowUp.direction = Tween::Direction::FORWARD;
    tweenShowUp.Start();
    if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif();
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnEquipItemScreenShowUp();
    return true;
}

// End of both animations. After hiding, shownItem is dropped only now, so the card keeps its
// content while it shrinks, and the repeating tweens are stopped because they would otherwise go
// on running for a hidden card.
void EquipItemScreen::OnShowHideComplete() {
    if (tweenShowUp.direction == Tween::Direction::BACKWARD) {
        shownItem = nullptr;
        tween_lvlUnderscore.Break();
        tween_raysEffect.Break();
        tween_specArrowsFX.Break();
        tween_btnAds.Break();
        tween_equipBtnsScaleFX.Break();
        flowChecker.currState = FlowChecker::FlowState::OFF;
        SetActive(goMain, false);
        return;
    }
    flowChecker.currState = FlowChecker::FlowState::ON;
    // The swelling card picture hints that an upgrade is possible right now, so it plays only if
    // the item can grow and both coins and cards suffice.
    if (CanUpgradeShown() && hasEnoughCoins && hasEnoughCards) tween_upgradeTypeHint.Start();
    if (rt_raysStartPoint && rt_raysFinishPoint) {
        rays_startPos = rt_raysStartPoint->GetTransform().localPosition;
        rays_deltaPos = rt_raysFinishPoint->GetTransform().localPosition - rays_startPos;
        tween_raysEffect.Start(0.1f);
    }
}

// The background button goes at once, while the card itself stays active until the tween
// completes. In between, IsOn is false, so the card's buttons do nothing.
bool EquipItemScreen::HideDown() {
    if (!IsOn() || UpgradeLessonRuns()) return false;
    SetActive(go_mainBgBtnBck, false);
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tweenShowUp.direction = Tween::Direction::BACKWARD;
    tweenShowUp.Start();
    return true;
}

// The card sits at stdPosY_ads only when a banner is showing and ads have not been removed; in
// every other case it uses stdPosY_noAds.
void EquipItemScreen::SwitchPos_main() {
    const bool banner = AdsController::inst && AdsController::inst->IsBannerActive();
    if (rtMain)
        rtMain->anchoredPosition = {0.0f, PlayerPrefsController::noAds() || !banner ? stdPosY_noAds : stdPosY_ads};
    if (rt_raysStartPoint && rt_raysFinishPoint) {
        rays_startPos = rt_raysStartPoint->GetTransform().localPosition;
        rays_deltaPos = rt_raysFinishPoint->GetTransform().localPosition - rays_startPos;
    }
}

// The value is stored even while OFF, but the icons are left alone then; ShowUp calls this again
// with the current count.
void EquipItemScreen::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    SetActive(go_btnUpgrade_skipitsIcon, hasSkipits);
    SetActive(go_btnUpgrade_adsIcon, !hasSkipits);
}

// Recomputes everything that depends on level, coins and cards. Without a shown item it returns
// early and the cached values stay as they were.
void EquipItemScreen::CheckUpgradeCapability() {
    const EquipItem* item = shownItem.Get();
    if (!item) return;
    const Price p = PriceForLevel(item->currUpgradeLevel());
    upgrade_price_coins_curr = p.coins;
    upgrade_price_cards_curr = p.cards;
    const int cards = CardsHeld(item->equipType);
    hasEnoughCoins = PlayerPrefsController::golda >= p.coins;
    hasEnoughCards = cards >= p.cards;
    if (coins_inStock) {
        coins_inStock->text = GoldaGUI::inst ? GoldaGUI::inst->GetCurrGoldaText()
                                             : std::to_string(PlayerPrefsController::golda);
        coins_inStock->color = hasEnoughCoins ? kGreen : kRed;
    }
    // The leading slash joins the two labels into one reading, such as 350 in stock followed by
    // "/300".
    if (coins_price) coins_price->text = "/" + std::to_string(p.coins);
    if (cards_inStock) {
        cards_inStock->text = std::to_string(cards);
        cards_inStock->color = hasEnoughCards ? kGreen : kRed;
    }
    if (cards_price) cards_price->text = "/" + std::to_string(p.cards);

    hasUpgradeableOdd = hasUpgradeableEven = false;
    for (const EquipmentSpec& spec : item->upgradeableSpecs)
        if (spec.canUpgrade) (spec.itemSpecID % 2 != 0 ? hasUpgradeableOdd : hasUpgradeableEven) = true;

    // Three outcomes: an item that cannot grow shows the normal button greyed and disabled; one
    // that can grow and is affordable shows it lit, with the badge; one that can grow but lacks
    // coins or cards shows the video button instead.
    const bool grow = CanUpgradeShown();
    const bool affordable = hasEnoughCoins && hasEnoughCards;
    SetActive(go_btnUpgrade_std, !grow || affordable);
    SetActive(go_upgradeNotification, grow && affordable);
    if (btnUpgrade_std) btnUpgrade_std->interactable = grow && affordable;
    if (!grow || affordable) {
        if (btnUpgradeBg) btnUpgradeBg->color = grow ? colorBntUpgrade_on : colorBntUpgrade_off;
        if (btnUpgradeUnderlay) btnUpgradeUnderlay->color = grow ? colorBntUpgrade_underlay_on : colorBntUpgrade_underlay_off;
        if (btnUpgradeTxt) btnUpgradeTxt->color = grow ? engine::Color::White() : colorBntUpgradeTxt_off;
    }
    const bool offerVideo = grow && !affordable;
    SetActive(go_btnUpgrade_ads, offerVideo);
    if (offerVideo) {
        // This method runs again after each upgrade, so a pulse already running is left alone
        // rather than restarted.
        if (!tween_btnAds.IsActive()) tween_btnAds.Start();
    } else {
        tween_btnAds.Break();
    }
}

// The batch covers both the upgrade and the tracked count, and closes before the tutorial is told.
void EquipItemScreen::OnBtnUpgradeStd() {
    if (!IsOn() || !CanUpgradeShown() || !hasEnoughCards) return;
    if (hasEnoughCoins) {
        const engine::PlayerPrefs::SaveBatch batch;
        UpgradeItemLevel(1, false);
        PlayerPrefsController::AddTrackedUpgradesQuantity(1, true);
    }
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnClickUpgradeItemButton();
}

void EquipItemScreen::OnBtnUpgradeAds() {
    if (!IsOn() || !CanUpgradeShown()) return;
    PlayClick();
    AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->IsRVready()) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, 0.0f, -420.0f);
        return;
    }
    // Holds its own reference to the item, because shownItem can change before the reward callback
    // runs.
    const engine::Ref<EquipItem> item = shownItem;
    ads->ShowRewardedAd([this, item] {
        AdsController* a = AdsController::inst.Get();
        if (!a || !a->CheckRvReallyWatched("RV_upgrade")) return;
        // The card may have closed or switched while the video ran: only the item it was
        // watched for takes the level.
        if (!item || !item->Equals(shownItem.Get())) return;
        UpgradeItemLevel(1, true);
        PlayerPrefsController::AddTrackedUpgradesQuantity(1, true);
    });
}

// Levels, payment, effects and refresh happen in this order on purpose: the refresh at the end
// reads the new level and the remaining coins and cards.
void EquipItemScreen::UpgradeItemLevel(int addLevels, bool free) {
    EquipItem* item = shownItem.Get();
    if (addLevels <= 0 || !item) return;
    // The new level and specs and the coins and cards paid for them: one save, or none.
    const engine::PlayerPrefs::SaveBatch batch;
    const int L = item->currUpgradeLevel();
    // Taken before the level changes, and charged once: adding 3 levels from L costs the price of
    // L, not the sum of three prices.
    const Price price = PriceForLevel(L);

    // Mission progress goes up by 1 per call, however many levels are added, and free upgrades
    // count as well.
    if (DailyMissionsController* dm = DailyMissionsController::inst.Get()) {
        switch (item->equipType) {
            case EquipType::WEAPON_MEELE:
            case EquipType::WEAPON_GUN: dm->dm_upgradeWeapon.AddProgress(1, false); break;
            case EquipType::ARMOUR_TOP:
            case EquipType::ARMOUR_BOTTOM: dm->dm_upgradeArmour.AddProgress(1, false); break;
            case EquipType::SHIELD: dm->dm_upgradeShield.AddProgress(1, false); break;
        }
    }

    // Fields from the last upgrade go back to full height before they leave the list; otherwise a
    // pulse cut short would leave them stretched.
    for (int i = 0; i <= rts_upgradedSpecs.LastID(); ++i)
        SetScaleY(rts_upgradedSpecs[i], 1.0f);
    rts_upgradedSpecs.Drop();
    ShareLevels(*item, addLevels, L, [this](int i, int k) {
        if (i > itemUpgradeableSpecs_curr.LastID()) return;
        if (engine::RectTransform* field = itemUpgradeableSpecs_curr[i]->ApplyUpgradeToSpec(k))
            rts_upgradedSpecs.Add(field);
    });
    // The rows have just changed their own figures, so the shown damage is combined with rounds
    // again once all shares are given.
    SyncDmgToRounds();
    item->SetCurrUpgradeLevel(L + addLevels);

    if (!free) {
        PlayerPrefsController::AddGolda(-price.coins, true, false);
        if (UpgradeCardsController* cards = UpgradeCardsController::inst.Get())
            cards->AddUpCards(item->equipType, -price.cards);
    }

    // A worn item also has to be refreshed in its slots, and only then does the player character
    // play the level-up particles.
    if (item->selectedInSlot) {
        if (const EquipSlotsController* slots = EquipSlotsController::inst.Get())
            for (const engine::Ref<EquipSlot>& slot : slots->equipSlots)
                if (slot && slot->selectedItem.Get() == item) slot->OnItemUpgrade();
        if (PlayerController::inst) PlayerController::inst->PlayLvlUpParticles();
    }

    if (_Plus1effect* plus = _Plus1effect::inst.Get(); plus && rt_itemLvl)
        plus->Fire_Custom(&rt_itemLvl->GetTransform(), kGreen, false, 0.55f, 16.0f, 60.0f, 20.0f,
                          "+" + std::to_string(addLevels));
    tween_itemLvlUpgrade.Start();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) {
        sound->PlayCoinsSplashSound(0.5f);
        if (itemUpgradeSnd) sound->PlaySoundFX(itemUpgradeSnd, 1.0f);
    }
    if (upgradePE) upgradePE->Play();

    // Comes before the text and badge updates, which both rely on the flags it sets for the shown
    // item.
    CheckUpgradeCapability();
    UpdateItemLvlText();
    // Spending coins and cards can make other items unaffordable, so this is a full pass over all
    // badges, not the early-stopping form.
    const bool canUpgrade = CheckCanUpgradeItems(false);
    if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif_afterUpgrade(canUpgrade);

    PlayerPrefsController::SetTutorialUpgradeComplete();
    if (EnemyController::inst) EnemyController::inst->CheckAddWeakenBonus(UpgradeWeakenBonusType::UPGRADE);
}

// Builds the text from scratch each time, so underscores never pile up. An item that cannot grow
// gets green text without an underscore, and its blink stops.
void EquipItemScreen::UpdateItemLvlText() {
    const EquipItem* item = shownItem.Get();
    if (!itemLvl_text || !item) return;
    itemLvl_text->text = kLevelPrefix + std::to_string(item->currUpgradeLevel());
    if (!CanUpgradeShown()) {
        itemLvl_text->color = kGreen;
        tween_lvlUnderscore.Break();
        return;
    }
    if (!tween_lvlUnderscore_direction) itemLvl_text->text += "_";
}

// Does nothing unless the item has both a damage and a rounds row.
void EquipItemScreen::SyncDmgToRounds() {
    if (!spec_damage || !spec_rounds) return;
    spec_damage->MultiplyVisualBy(spec_rounds);
    spec_damage->UpdateColors();
}

// Gathers the icons back under the pool and hides them; ShowUp does this before it prepares the
// rows for the next item.
void EquipItemScreen::ResetSpecIcons() {
    for (const engine::Ref<engine::GameObject>& icon : gos_specIcons) {
        if (!icon) continue;
        if (transSpecIconsPool) icon->GetTransform().SetParent(transSpecIconsPool.Get(), false);
        icon->SetActive(false);
    }
}

// The layout depends on the item alone, so ShowUp passes true to choose it and the equip and
// remove paths pass false to keep it. One-handed weapons get a pair of buttons per hand;
// everything else gets the single pair.
void EquipItemScreen::PrepareBtnEquip(bool checkBtnsVar) {
    const EquipItem* item = shownItem.Get();
    if (!item) return;
    if (checkBtnsVar) btnsEquipVar_single = !item->isWeapon() || item->twoHandsWeapon;
    // A button that drops out of the list is no longer touched by the pulse, so all three return
    // to the resting scale first.
    list_equipBtnsToScale.Drop();
    for (const engine::Ref<engine::RectTransform>* rt : {&rt_equipBtn_single, &rt_equipBtn_left, &rt_equipBtn_right})
        SetUniformScale(rt->Get(), equipBtnsScaleStd);

    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    const EquipSlot* worn = item->selectedInSlot.Get();
    // Without a slots controller no hand counts as empty, so nothing pulses.
    auto handEmpty = [slots](EquipSlotType hand) { return slots && !slots->CheckSlotNotEmpty(hand); };
    if (btnsEquipVar_single) {
        SetActive(go_btnLeft_equip, false);
        SetActive(go_btnLeft_remove, false);
        SetActive(go_btnRight_equip, false);
        SetActive(go_btnRight_remove, false);
        SetActive(go_btnSingle_equip, !worn);
        SetActive(go_btnSingle_remove, worn != nullptr);
        if (!worn && slots && slots->CheckEmptySlotForItem(item) && rt_equipBtn_single)
            list_equipBtnsToScale.Add(rt_equipBtn_single.Get());
    } else {
        SetActive(go_btnSingle_equip, false);
        SetActive(go_btnSingle_remove, false);
        // A one-handed weapon worn in the left hand shows remove on the left and equip on the
        // right. The right button pulses only if that hand is empty, so equipping there would
        // replace nothing.
        const bool inRight = worn && worn->equipSlotType == EquipSlotType::HAND_R;
        const bool inLeft = worn && worn->equipSlotType == EquipSlotType::HAND_L;
        SetActive(go_btnLeft_equip, !inLeft);
        SetActive(go_btnLeft_remove, inLeft);
        SetActive(go_btnRight_equip, !inRight);
        SetActive(go_btnRight_remove, inRight);
        if (!inLeft && handEmpty(EquipSlotType::HAND_L) && rt_equipBtn_left)
            list_equipBtnsToScale.Add(rt_equipBtn_left.Get());
        if (!inRight && handEmpty(EquipSlotType::HAND_R) && rt_equipBtn_right)
            list_equipBtnsToScale.Add(rt_equipBtn_right.Get());
    }
    if (list_equipBtnsToScale.IsEmpty()) {
        tween_equipBtnsScaleFX.Break();
    } else if (!tween_equipBtnsScaleFX.IsActive()) {
        tween_equipBtnsScaleFX.Start();
    }
}

void EquipItemScreen::OnBtnEquip(std::optional<int> handSlot) {
    EquipItem* item = shownItem.Get();
    EquipSlotsController* slots = EquipSlotsController::inst.Get();
    if (!IsOn() || !item || !slots) return;
    if (!handSlot) {
        slots->FindAndUseSlotForItem(item, true);
    } else {
        // The item leaves its current slots first, so moving it from one hand to the other does
        // not leave it in both.
        slots->DeselectThisItemFromAllSlots(item, false);
        slots->FindAndUseSlotForItem(item, true, static_cast<EquipSlotType>(*handSlot));
    }
    AfterItemEquipped();
}

void EquipItemScreen::AfterItemEquipped() {
    SetActive(go_equipped, true);
    PrepareBtnEquip(false);
    // The item is now worn itself, so there is nothing left to compare it with.
    CompareRowsWith(nullptr);
    PlayClick();
}

void EquipItemScreen::OnItemRemoveClicked() {
    EquipItem* item = shownItem.Get();
    EquipSlotsController* slots = EquipSlotsController::inst.Get();
    if (!IsOn() || !item || !slots) return;
    PlayClick();
    slots->DeselectThisItemFromAllSlots(item, true);
    SetActive(go_equipped, false);
    PrepareBtnEquip(false);
    // Looked up after the item has left its slots, matching ShowUp, where only an unworn item is
    // compared.
    CompareRowsWith(slots->FindItemInSlotToCompareSpecs(item));
}

// Repeats the comparison part of ShowUp for the rows already filled, without preparing them anew.
// A null item clears the comparison, and rows without a spec are skipped.
void EquipItemScreen::CompareRowsWith(EquipItem* other) {
    for (int i = 0; i <= itemUpgradeableSpecs_curr.LastID(); ++i) {
        SpecUpgradeController* row = itemUpgradeableSpecs_curr[i];
        if (!row->maintainedSpec) continue;
        const EquipmentSpec::CompareType type = row->maintainedSpec->typeName;
        if (!other) {
            row->CompareTo(nullptr, nullptr);
            continue;
        }
        row->CompareTo(other->GetSpecRef(type), type == EquipmentSpec::CompareType::Damage
                                                    ? other->GetSpecRef(EquipmentSpec::CompareType::Rounds)
                                                    : nullptr);
    }
}

}  // namespace game

/*
 * Builds one outfit cell from the menu's templates, keeps its look in step with what is paid and
 * worn, and turns taps into unlocking and equipping. For coins, cores and adverts, paidAmount
 * against price decides ownership; a subscription outfit follows the VIP state instead. Init has
 * to run first, since it sets the kind, reads the stored amount and makes the parts that Prepare
 * then recolours and toggles. Coin, core and advert unlocks all end in SetAsUnlocked followed by
 * EquipModule, which hands the cell to PlayerCustomizer.
 */
#include "game/inventory/customization/CustomizationCell.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCopy.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/_Plus1effect.h"
#include "game/inventory/_UnlockEffect.h"
#include "game/inventory/customization/Btn_BuyForAds.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/VipPack.h"
#include "game/ui/OopsMsg.h"

namespace game {

namespace {

bool MenuCanClick() {
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    return menu && menu->CanClick();
}

bool MenuIsOn() {
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    return menu && menu->flowChecker.currState == FlowChecker::FlowState::ON;
}

engine::Text* FirstText(engine::GameObject& go) {
    std::vector<engine::Text*> texts = go.GetComponentsInChildren<engine::Text>(true);
    return texts.empty() ? nullptr : texts.front();
}

}  // namespace

const char* CustomizationCell::PlacementKindWord(CustomizationType type) {
    switch (type) {
        case CustomizationType::ATTACH: return "_module_";
        case CustomizationType::FACE: return "_face_";
        case CustomizationType::COLOR: return "_color_";
    }
    // A value that matches no case reads as an attachment, so the caller can append the result
    // without a null check.
    return "_module_";
}

// Copies a template under this cell, before or after its siblings as first says. A null template
// gives null, so without a menu the cell simply lacks that part and callers test the result.
engine::GameObject* CustomizationCell::MakeFromTemplate(const engine::GameObject* part, bool first) {
    if (!part) return nullptr;
    engine::GameObject& copy = engine::CopyUiObject(*part, &GetTransform());
    engine::Transform& t = copy.GetTransform();
    t.localPosition = {part->GetTransform().localPosition.x, part->GetTransform().localPosition.y, 0.0f};
    t.localScale = part->GetTransform().localScale;
    if (first)
        t.SetAsFirstSibling();
    else
        t.SetAsLastSibling();
    copy.SetActive(true);
    return &copy;
}

void CustomizationCell::Init(CustomizationType type) {
    customizationType = type;
    trans = GetTransform();
    rt = GetComponent<engine::RectTransform>();
    engine::GameObject& go = GetGameObject();
    // The picture and caption are authored before the made parts, so the first ones are ours.
    if (engine::Image* picture = go.GetComponentInChildren<engine::Image>(true)) sprite = picture->sprite;
    text = go.GetComponentInChildren<engine::Text>(true);
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();

    if (engine::GameObject* select = MakeFromTemplate(menu ? menu->tmpl_btnSelect.Get() : nullptr, true)) {
        btn_select = select->GetComponentInChildren<engine::Button>(true);
        if (btn_select) btn_select->onClick = [this] { EquipModule(false); };
    }
    // Both this and the select button go in as first sibling, so the outline, made second, ends up
    // ahead of the button.
    if (engine::GameObject* outline = MakeFromTemplate(menu ? menu->tmpl_bgOutline.Get() : nullptr, true)) {
        rt_bgOutline = outline->GetComponent<engine::RectTransform>();
        img_bgOutline = outline->GetComponent<engine::Image>();
    }
    // Has to be read before MakeUnlockButton, whose IsUnlocked test compares it with price; left
    // at 0, it would give an owned outfit an unlock button.
    paidAmount = PrefsInventory::GetOutfitPaidAmount(customizationType, outfitID);
    MakeUnlockButton();
    // Moved to the end once the unlock button exists; the mark is added afterwards, so the order
    // finishes with button, caption, mark.
    if (text) text->GetTransform().SetAsLastSibling();
    go_notification = MakeFromTemplate(menu ? menu->tmpl_notification.Get() : nullptr, false);
}

void CustomizationCell::MakeUnlockButton() {
    const bool subscription = unlockType == ItemUnlockType::SUBSCRIPTION;
    // A paid outfit needs no button again, but a subscription can start or lapse while the cell
    // lives, so its button is made even when unlocked and Prepare switches it on or off.
    if (IsUnlocked() && !subscription) return;
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    if (!menu) return;
    const engine::GameObject* part = nullptr;
    switch (unlockType) {
        case ItemUnlockType::COINS: part = menu->tmpl_unlockCoins.Get(); break;
        case ItemUnlockType::ADS: part = menu->tmpl_unlockAds.Get(); break;
        case ItemUnlockType::CORES: part = menu->tmpl_unlockCores.Get(); break;
        case ItemUnlockType::SUBSCRIPTION: part = menu->tmpl_unlockSubscription.Get(); break;
    }
    engine::GameObject* button = MakeFromTemplate(part, false);
    if (!button) return;
    go_unlockBtn = button;
    engine::Button* press = button->GetComponentInChildren<engine::Button>(true);
    if (!subscription) {
        text_unlockPrice = FirstText(*button);
        // For an advert outfit this is only the starting text; Prepare replaces it with the
        // progress count while the outfit is locked.
        if (text_unlockPrice) text_unlockPrice->text = std::to_string(price);
    }
    if (unlockType == ItemUnlockType::ADS) {
        Btn_BuyForAds& ads = button->AddComponent<Btn_BuyForAds>();
        ads.button = press;
        // The icons are looked up by name, so renaming these children in the template leaves the
        // references unset.
        if (engine::Transform* icon = button->GetTransform().Find("AdsIcon")) ads.go_adsIcon = icon->GetGameObject();
        if (engine::Transform* icon = button->GetTransform().Find("SkipitsIcon"))
            ads.go_skipitsIcon = icon->GetGameObject();
        btn_buyForAds = ads;
    }
    if (!press) return;
    switch (unlockType) {
        case ItemUnlockType::COINS: press->onClick = [this] { OnUnlockForCoins(); }; break;
        case ItemUnlockType::ADS: press->onClick = [this] { OnUnlockForAds(); }; break;
        case ItemUnlockType::CORES: press->onClick = [this] { OnUnlockForCores(); }; break;
        case ItemUnlockType::SUBSCRIPTION: press->onClick = [this] { OnUnlockForSubscription(); }; break;
    }
}

void CustomizationCell::Prepare() {
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    const engine::Color locked = menu ? menu->color_cell_locked : engine::Color::White();
    const engine::Color unselected = menu ? menu->color_cell_unlocked_unselected : engine::Color::White();
    const engine::Color selected = menu ? menu->color_cell_unlocked_selected : engine::Color::White();
    const bool unlocked = IsUnlocked();
    // Being selected counts only while unlocked, so an outfit whose subscription has lapsed is
    // drawn as locked even if it is still the selected one.
    const bool equipped = unlocked && IsEquipped();
    const float scale = equipped ? 1.05f : 1.0f;
    if (rt_bgOutline) rt_bgOutline->GetTransform().localScale = {scale, scale, 1.0f};
    if (img_bgOutline) img_bgOutline->color = !unlocked ? locked : equipped ? selected : unselected;
    if (text) text->color = equipped ? selected : unselected;
    // The worn outfit cannot be pressed again, and a locked one can only be reached through its
    // unlock button.
    if (btn_select) btn_select->interactable = unlocked && !equipped;
    if (go_notification)
        go_notification->SetActive(unlocked && PrefsInventory::CheckIfOutfitIsUnseen(customizationType, outfitID));
    if (go_unlockBtn) go_unlockBtn->SetActive(!unlocked);
    if (!unlocked && unlockType == ItemUnlockType::ADS) ShowAdsProgress();
    CheckSkipitsIcon(PrefsCurrencies::skipits > 0);
}

void CustomizationCell::ShowAdsProgress() {
    // With 2 of 5 adverts watched the label reads 2/5.
    if (text_unlockPrice) text_unlockPrice->text = std::to_string(paidAmount) + "/" + std::to_string(price);
}

void CustomizationCell::CheckSkipitsIcon(bool hasSkipits) {
    // Only advert cells that got their button hold this reference; for others the call does
    // nothing, so the pool can send it to all its cells.
    if (btn_buyForAds) btn_buyForAds->checkSkipits(hasSkipits);
}

bool CustomizationCell::IsUnlocked() const {
    if (unlockType == ItemUnlockType::SUBSCRIPTION)
        return VipPack::inst && VipPack::inst->CheckSubscriptionAlive(false);
    // Reaching the price is enough: 3 paid of 3 unlocks, and an outfit priced 0 is unlocked with
    // nothing paid.
    return paidAmount >= price;
}

bool CustomizationCell::IsEquipped() const {
    const PlayerCustomizer* customizer = PlayerCustomizer::inst.Get();
    // The customizer's current selection goes first; the stored one stands in when there is no
    // customizer.
    const int selected = customizer ? customizer->GetSelectedOutfitIdOfType(customizationType)
                                    : PrefsInventory::GetSelectedOutfitIdOfType(customizationType);
    return selected == outfitID;
}

void CustomizationCell::SetAsUnlocked(bool withFX, bool writeData) {
    // The largest int meets any price, so the outfit stays unlocked even if its price is raised
    // later.
    paidAmount = unlockedAmount;
    // Passes false and leaves writeData to the next call, so one unlock asks for at most one save.
    PrefsInventory::SetOutfitPaidAmount(customizationType, outfitID, paidAmount, false);
    PrefsInventory::SetOutfitUnseenState(customizationType, outfitID, true, writeData);
    if (withFX && _UnlockEffect::inst) _UnlockEffect::inst->Fire(&GetTransform());
}

void CustomizationCell::SetAsLocked(bool writeData) {
    paidAmount = 0;
    PrefsInventory::SetOutfitPaidAmount(customizationType, outfitID, paidAmount, false);
    PrefsInventory::SetOutfitUnseenState(customizationType, outfitID, false, writeData);
}

void CustomizationCell::EquipModule(bool quiet) {
    if (!quiet && _clickSound) _clickSound->Play();
    const bool menuOn = MenuIsOn();
    // With the menu not fully on, the change is passed as quiet whatever the caller asked for.
    if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get()) customizer->Equip(*this, !menuOn || quiet);
    // Outside the open menu the new-outfit mark and the look stay untouched; the pool calls
    // Prepare when it is next shown.
    if (!menuOn) return;
    PrefsInventory::SetOutfitUnseenState(customizationType, outfitID, false, true);
    Prepare();
}

void CustomizationCell::PayWithCurrency(bool cores) {
    if (!MenuCanClick()) return;
    const int held = cores ? PrefsCurrencies::cores : PrefsCurrencies::golda;
    // Holding exactly the price suffices: 300 held buys an outfit priced 300 and leaves 0.
    if (held < price) {
        // The shop sells what is missing; without one the toast says so and nothing changes.
        if (IAP_Controller* shop = IAP_Controller::inst.Get(); shop && shop->ShowUp(true, nullptr, nullptr, nullptr))
            return;
        if (OopsMsg* toast = OopsMsg::inst.Get())
            toast->ShowUp(cores ? toast->CORES_OOPS : toast->COINS_OOPS, 0.0f, -520.0f);
        return;
    }
    // Unlocking comes before EquipModule because the Prepare in there reads paidAmount; in the
    // other order the cell would still be drawn as locked. The new-outfit mark set here is cleared
    // again by EquipModule while the menu is on.
    SetAsUnlocked(true, false);
    if (cores)
        PrefsCurrencies::AddCores(-price);
    else
        PrefsCurrencies::AddGolda(-price);
    EquipModule(false);
}

void CustomizationCell::OnUnlockForCoins() {
    PayWithCurrency(false);
}

void CustomizationCell::OnUnlockForCores() {
    PayWithCurrency(true);
}

void CustomizationCell::OnUnlockForAds() {
    if (!MenuCanClick()) return;
    AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->IsRVready()) {
        if (OopsMsg* oops = OopsMsg::inst.Get()) oops->ShowUp(oops->ADS_OOPS, 0.0f, toastY);
        return;
    }
    // The advert ends later, when the cell may already be gone. The Ref lets the callback find
    // that out, where a captured this would dangle.
    engine::Ref<CustomizationCell> self(this);
    ads->ShowRewardedAd([self] {
        if (CustomizationCell* cell = self.Get()) cell->OnAdWatched();
    });
}

void CustomizationCell::OnAdWatched() {
    AdsController* ads = AdsController::inst.Get();
    // For a colour outfit with itemName Red this gives RV_customization_unlock_color_Red.
    const std::string placement =
        std::string("RV_customization_unlock") + PlacementKindWord(customizationType) + itemName;
    // An advert counts only once the controller confirms this placement, so otherwise the progress
    // stays as it was.
    if (!ads || !ads->CheckRvReallyWatched(placement)) return;
    // With price 3, the first two adverts store 1 and 2 and the toast counts 2 and then 1 left;
    // the third skips that branch, and SetAsUnlocked lifts the amount to unlockedAmount.
    ++paidAmount;
    if (paidAmount < price) {
        // Partial progress is stored after each advert with the last flag true, unlike in
        // SetAsUnlocked, because no later call here would carry it.
        PrefsInventory::SetOutfitPaidAmount(customizationType, outfitID, paidAmount, true);
        if (OopsMsg* oops = OopsMsg::inst.Get())
            oops->ShowUp(std::to_string(price - paidAmount) + " 还差 " + "广告" + "解锁！", progressToastTime, toastY);
        if (_Plus1effect::inst) _Plus1effect::inst->Fire_Plus1(&GetTransform());
        ShowAdsProgress();
        return;
    }
    SetAsUnlocked(true, true);
    EquipModule(false);
}

void CustomizationCell::OnUnlockForSubscription() {
    if (!MenuCanClick()) return;
    // With a live subscription there is nothing to offer, so the press ends without a sound or a
    // window.
    if (VipPack::inst && VipPack::inst->CheckSubscriptionAlive(false)) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    if (VipPack::inst) VipPack::inst->TryToShowUp(false, false, true);
}

}  // namespace game

/*
 * Shows one looted item as a card that pops in, idles with looping effects and turns away as it
 * shrinks. Init builds the tweens; PrepareLoot then fills the card and sets placed, ShowUp reveals
 * it and HideDown removes it, both doing nothing unless placed is set. One tween serves reveal and
 * exit, and its direction tells the shared handlers which of the two is running. The card marked
 * as last in the queue reports the end of either phase to the loot box menu, and a tap on an
 * equipment card passes its item to the equip slots.
 */
#include "game/lootboxes/CollectedLootHolder.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/lootboxes/Loot.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Assigned in place: a conditional with a literal would copy the sprite name first.
void SetItemSprite(engine::Image* img, const EquipItem* item) {
    if (!img) return;
    if (item && item->img_equip)
        img->sprite = item->img_equip->sprite;
    else
        img->sprite.clear();
}
}  // namespace

void CollectedLootHolder::Init() {
    // Read before PrepareLoot sets this scale to 0, since the pop-in of the hint multiplies by it.
    if (rt_tapToEquip) scaleStd_tapToEquip = rt_tapToEquip->GetTransform().localScale.x;
    tween_showHide = TweenValue(time_showUp, [this](float t) {
        const bool leaving = tween_showHide.direction == Tween::Direction::BACKWARD;
        const float s = currScaleStd * t;
        if (engine::RectTransform* w = rt_posWrapper.Get()) {
            w->GetTransform().localScale = {s, s, 1.0f};
            // On the way out t falls from 1 to 0, so the added turn grows: with currRot 3 and
            // hideDownRotDiff 40 the card stands at 3, then at 23 when t = 0.5, and at 43 in the
            // end.
            if (leaving) w->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, currRot + hideDownRotDiff * (1.0f - t)});
        }
    }, &Easing::OutBack::inst);
    // The sound waits for the card's own delay, so it plays as the card appears and not when
    // ShowUp is called; the exit plays none.
    tween_showHide.onStartDelayComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD)
            if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->PlayShowLootSound();
    };
    tween_showHide.onComplete = [this] {
        LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
        if (tween_showHide.direction == Tween::Direction::BACKWARD) {
            // Done before the callback, so that a card the menu refills from there isn't cleared
            // again afterwards.
            DeactInner();
            if (lastInQueue && menu) menu->OnLootHoldersHideDownComplete();
            return;
        }
        tween_raysFX.Start();
        tween_awaitingFX_scale.Start();
        tween_awaitingFX_rot.Start();
        if (showTapToEquip) tween_tapToEquipScale.Start();
        if (lastInQueue && menu) menu->OnLootShowUpComplete();
    };
    tween_awaitingFX_scale = TweenValue(time_awaitingFX_scale_randMin, time_awaitingFX_scale_randMax, [this](float t) {
        const float s = fxScale_from + fxScale_diff * t;
        if (engine::RectTransform* fx = rt_fxWrapper.Get()) fx->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_awaitingFX_scale.looping = Tween::Looping::PING_PONG;
    tween_awaitingFX_rot = TweenValue(time_awaitingFX_rot_randMin, time_awaitingFX_rot_randMax, [this](float t) {
        if (engine::RectTransform* fx = rt_fxWrapper.Get())
            fx->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotFX_from + rotFX_diff * t});
    }, &Easing::InOutQuad::inst);
    tween_awaitingFX_rot.looping = Tween::Looping::PING_PONG;
    tween_raysFX = TweenValue(time_raysFX, [this](float t) {
        if (engine::RectTransform* rays = rt_rays.Get()) rays->anchoredPosition.x = rays_fromX + rays_diffX * t;
    });
    tween_raysFX.looping = Tween::Looping::REPEAT;
    tween_raysFX.SetDelay(time_raysDelay);
    tween_tapToEquipScale = TweenValue(0.27f, [this](float t) {
        const float s = scaleStd_tapToEquip * t;
        if (engine::RectTransform* r = rt_tapToEquip.Get()) r->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::OutBack::inst);
    if (engine::Button* b = btn_tapToEquip.Get()) b->onClick = [this] { OnTap(); };
    // Both have to be undone before a card shows again: PrepareLoot switches the wrapper back on
    // and ShowUp the holder itself.
    DeactInner();
    DeactOuter();
}

void CollectedLootHolder::PlaySparkle(bool on) {
    for (const auto& ref : pe_itemLooted)
        if (engine::ParticleSystem* p = ref.Get()) {
            if (on)
                p->Play();
            else
                p->Stop();
        }
}

// Fills the card without revealing it. Equipment gets its rarity colour, level and tap hint; other
// loot, and an equipment entry without an item, falls back to the loot's own picture and name and
// can't be tapped.
void CollectedLootHolder::PrepareLoot(const Loot& loot, float stdScale, float delay, bool last) {
    if (engine::RectTransform* w = rt_posWrapper.Get()) w->GetGameObject().SetActive(true);
    lastInQueue = last;
    currScaleStd = stdScale;
    showDelay = delay;
    placed = true;
    lootedItem = loot.lootedItem;
    const EquipItem* item = loot.lootType == LootType::EQUIP ? lootedItem.Get() : nullptr;
    showTapToEquip = item != nullptr;
    if (item) {
        SetItemSprite(img_item.Get(), item);
        if (engine::Image* bg = img_bg.Get()) bg->color = item->GetRarityColor(false);
        if (engine::Text* d = txt_description.Get())
            d->text = item->itemName + "\n(" + item->GetRarityLvlName(false) + ")";
        if (engine::Text* l = text_itemLvl.Get()) {
            l->fontSize = item->currUpgradeLevel() > 9 ? 17.0f : 20.0f;
            l->text = std::to_string(item->currUpgradeLevel());
        }
    } else {
        if (engine::Image* pic = img_item.Get()) pic->sprite = loot.itemImg;
        if (engine::Image* bg = img_bg.Get()) bg->color = colorStd;
        if (engine::Text* d = txt_description.Get()) d->text = loot.itemName;
    }
    if (engine::GameObject* lvl = go_itemLvl.Get()) lvl->SetActive(item != nullptr);
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = item != nullptr;
    if (engine::GameObject* tap = go_tapToEquip.Get()) tap->SetActive(item != nullptr);
    // Kept at 0 until the reveal is over, when tween_tapToEquipScale brings the hint up.
    if (engine::RectTransform* r = rt_tapToEquip.Get()) r->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    if (engine::RectTransform* pic = rt_itemImg.Get()) pic->sizeDelta = {width_imgItem, width_imgItem};
    if (engine::GameObject* q = go_quantity.Get()) q->SetActive(loot.quantity > 1);
    if (engine::Text* q = txt_quantity.Get(); q && loot.quantity > 1) q->text = "x" + std::to_string(loot.quantity);
}

void CollectedLootHolder::ShowUp() {
    if (!placed) return;
    GetGameObject().SetActive(true);
    currRot = Tween::RandomRange(rot_rand_min, rot_rand_max);
    if (engine::RectTransform* w = rt_posWrapper.Get()) {
        w->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
        w->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, currRot});
    }
    tween_awaitingFX_scale.SetTime(Tween::RandomRange(time_awaitingFX_scale_randMin, time_awaitingFX_scale_randMax));
    tween_awaitingFX_rot.SetTime(Tween::RandomRange(time_awaitingFX_rot_randMin, time_awaitingFX_rot_randMax));
    // Each loop starts at a random end and with a random duration, so cards shown together needn't
    // move in step.
    const bool scaleUp = Tween::RandomBoolean();
    const bool rotUp = Tween::RandomBoolean();
    tween_awaitingFX_scale.direction = scaleUp ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween_awaitingFX_rot.direction = rotUp ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) {
        // Set to where the loop will begin, the low end for forward and from + diff for backward,
        // so that the wrapper doesn't jump when the loop starts after the reveal.
        const float s = scaleUp ? fxScale_from : fxScale_from + fxScale_diff;
        fx->GetTransform().localScale = {s, s, 1.0f};
        fx->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotUp ? rotFX_from : rotFX_from + rotFX_diff});
    }
    const EquipItem* item = lootedItem.Get();
    if (item && item->currRarityLevel() > 1) PlaySparkle(true);
    // Set again each time, as HideDown leaves its own duration, easing and direction in the shared
    // tween.
    tween_showHide.SetTime(time_showUp);
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.Start(showDelay);
}

// Returns false when there is no card to remove, in which case no exit is started and no
// completion follows from this call.
bool CollectedLootHolder::HideDown() {
    if (!placed) return false;
    const float turn = Tween::RandomRange(deltaRot_hideDown_rand_min, deltaRot_hideDown_rand_max);
    hideDownRotDiff = Tween::RandomBoolean() ? turn : -turn;
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = false;
    // The rays tween isn't stopped here; it runs on until DeactInner at the end of the exit.
    tween_awaitingFX_scale.Break();
    tween_awaitingFX_rot.Break();
    tween_tapToEquipScale.Break();
    tween_showHide.SetTime(time_hideDown);
    tween_showHide.easing = &Easing::InOutQuad::inst;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.Start(0.0f);
    return true;
}

// Clears placed, so that ShowUp and HideDown do nothing until the next PrepareLoot, and breaks the
// tweens, as the looping ones would otherwise keep running behind a hidden card.
void CollectedLootHolder::DeactInner() {
    placed = false;
    tween_showHide.Break();
    tween_awaitingFX_scale.Break();
    tween_awaitingFX_rot.Break();
    tween_raysFX.Break();
    tween_tapToEquipScale.Break();
    PlaySparkle(false);
    if (engine::RectTransform* w = rt_posWrapper.Get()) w->GetGameObject().SetActive(false);
}

void CollectedLootHolder::DeactOuter() {
    GetGameObject().SetActive(false);
}

// Blocks further taps without equipping the item; the card itself stays in view until HideDown.
void CollectedLootHolder::OnNewEquipItemClicked() {
    PlaySparkle(false);
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = false;
}

void CollectedLootHolder::OnTap() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    EquipItem* item = lootedItem.Get();
    if (!menu || !menu->CanClick() || !item) return;
    PlaySparkle(false);
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->FindAndUseSlotForItem(item, false);
    // With no boxes left, the tutorial check runs here, after the item has gone to the slots and
    // before the menu is told of the tap.
    if (menu->CurrBoxesQuantity() <= 0)
        if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStartItemUpgradeTurorial();
    menu->OnNewLootItemClicked(true);
    // Off after the first tap, so that the same item isn't sent to the slots twice.
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = false;
}

}  // namespace game

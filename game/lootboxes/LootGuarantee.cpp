/*
 * Runs the guarantee banner through one show/hide tween and three looping effects, with
 * flowChecker as the state they share. Init builds the tweens and callbacks and has to run before
 * the rest. ShowUp follows the menu's current panel to its guarantee, fills the pictures and
 * count, and starts the opening; HideDown plays the same tween backwards. The tween's completion
 * then settles the state at ON or OFF. The detail card is reached through itemScreenPart, so code
 * that needs the card calls Ensure first.
 */
#include "game/lootboxes/LootGuarantee.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/Easing.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/core/SoundPlayer.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuarantee_ItemScreen.h"
#include "game/lootboxes/LootGuaranteeItem.h"

namespace game {

void LootGuarantee::Init() {
    tween_showHide = TweenValue(0.27f, [this](float v) {
        if (engine::RectTransform* rt = rt_banner.Get()) rt->GetTransform().localScale = {v, v, 1.0f};
    }, &Easing::InOutQuad::inst);
    // One completion handler serves both runs, so the direction set by ShowUp or HideDown decides
    // which end was reached.
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) {
            if (engine::ParticleSystem* p = pe_box.Get()) p->Play();
            // The caption starts to bob only once the banner is fully open, and then waits
            // FX_DELAY more; ShowUp starts the star and the count itself.
            tween_guaranteeTxt_posY_fx.Start(FX_DELAY);
            flowChecker.currState = FlowChecker::FlowState::ON;
        } else {
            SetEnabled_banner(false);
            if (itemScreen) itemScreen->GetGameObject().SetActive(false);
            flowChecker.currState = FlowChecker::FlowState::OFF;
        }
    };
    // The caption's rest position is taken before the bob can move it. Each step adds its offset
    // to this fixed value, so offsets do not pile up.
    if (engine::RectTransform* txt = rt_guaranteeTxt.Get()) posStd_guaranteeTxt = txt->anchoredPosition;
    if (!rt_boxQuantLeft && tmp_boxQuantLeft)
        rt_boxQuantLeft = tmp_boxQuantLeft->GetGameObject().GetComponent<engine::RectTransform>();
    // The bob borrows the equip slots' curve and falls back to a straight line without them. At c
    // = 0.5 the caption stands 4 * 0.5 = 2 units above its rest.
    tween_guaranteeTxt_posY_fx = TweenValue(TIME_CAPTION_BOB, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const float c = slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
        if (engine::RectTransform* txt = rt_guaranteeTxt.Get())
            txt->anchoredPosition = {posStd_guaranteeTxt.x, posStd_guaranteeTxt.y + POS_Y_ELASTIC_DELTA * c};
    });
    tween_guaranteeTxt_posY_fx.looping = Tween::Looping::REPEAT;
    tween_guaranteeTxt_posY_fx.SetDelay(FX_DELAY);
    tween_star_rot_fx = TweenValue(0.0f, 360.0f, TIME_STAR_ROT, [this](float v) {
        if (engine::RectTransform* star = rt_star.Get()) star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, v});
    }, &Easing::InOutQuad::inst);
    tween_star_rot_fx.looping = Tween::Looping::PING_PONG;
    tween_quantLeftScale_fx = TweenValue(1.0f, QUANT_LEFT_SCALE_MAX, TIME_SLACING_BREATHE, [this](float v) {
        if (engine::RectTransform* count = rt_boxQuantLeft.Get()) count->GetTransform().localScale = {v, v, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_quantLeftScale_fx.looping = Tween::Looping::PING_PONG;
    if (engine::Button* b = btn_banner.Get()) b->onClick = [this] { OnClick_banner(); };
    // The card may not exist yet, so its Init is hooked to the moment it is built.
    itemScreenPart.WhenBuilt([this] {
        if (LootGuarantee_ItemScreen* card = itemScreen.Get()) card->Init();
    });
    SetEnabled_banner(false);
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void LootGuarantee::ShowUp() {
    // Ensure comes before the first read of itemScreen, which the deferred part may still have to
    // set.
    itemScreenPart.Ensure();
    if (itemScreen) itemScreen->GetGameObject().SetActive(false);
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    const LootBoxSubMenu* panel = menu ? menu->currBuyModule.Get() : nullptr;
    const LootGuaranteeItem* g = panel ? panel->lootGuaranteeItem.Get() : nullptr;
    // A missing menu, panel or guarantee ends here with the banner off, so g and panel are
    // non-null below.
    if (!g) {
        SetEnabled_banner(false);
        return;
    }
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    // This call breaks the three effect tweens and stops the particles even when enabling, so it
    // must come before the Start calls below.
    SetEnabled_banner(true);
    if (LootGuarantee_ItemScreen* card = itemScreen.Get()) {
        // Hidden at once, so the next tap opens it afresh for this shop's item.
        card->tweenShowHide.Break();
        // Toggle opens the card only from OFF, so the state is set along with the broken tween.
        card->flowChecker.currState = FlowChecker::FlowState::OFF;
        card->Prepare(*panel->lootGuaranteeItem);
    }
    if (engine::Image* bg = img_itemBg.Get())
        if (const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get())
            bg->sprite = pools->Get_Rarity_Sprite(g->rarLvl);
    if (engine::Image* pic = img_itemRender.Get()) pic->sprite = g->itemSprite;
    if (engine::Text* t = tmp_boxQuantLeft.Get()) t->text = std::to_string(g->stepsLeft);
    // The banner is flattened now because the tween starts only after SHOW_UP_DELAY; otherwise it
    // would stand at its old size until then.
    if (engine::RectTransform* rt = rt_banner.Get()) rt->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    // The effects may have been cut off in mid-motion, so caption, star and count go back to rest
    // by hand.
    if (engine::RectTransform* txt = rt_guaranteeTxt.Get()) txt->anchoredPosition = posStd_guaranteeTxt;
    if (engine::RectTransform* star = rt_star.Get()) star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (engine::RectTransform* count = rt_boxQuantLeft.Get()) count->GetTransform().localScale = engine::Vector3::One();
    // Ping-pong tweens keep their last direction: both start from their rest again.
    tween_quantLeftScale_fx.direction = Tween::Direction::FORWARD;
    tween_quantLeftScale_fx.Start();
    tween_star_rot_fx.direction = Tween::Direction::FORWARD;
    tween_star_rot_fx.Start();
    tween_showHide.direction = Tween::Direction::FORWARD;
    // HideDown shortens this shared tween to 0.18, so the opening time is set again on each show.
    tween_showHide.SetTime(0.27f);
    tween_showHide.Start(SHOW_UP_DELAY);
}

void LootGuarantee::HideDown() {
    // A hide may interrupt an opening, but a call while hiding or hidden does nothing, so the
    // closing tween is not restarted.
    if (flowChecker.currState != FlowChecker::FlowState::ON && flowChecker.currState != FlowChecker::FlowState::FLOW_TO_ON)
        return;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.18f);
    tween_showHide.Start(0.0f);
    HideItemScreen();
}

void LootGuarantee::HideItemScreen() {
    if (LootGuarantee_ItemScreen* card = itemScreen.Get()) card->HideDown();
}

// The click sounds only when Toggle reports a change, so a tap during the card's own transition
// stays silent.
void LootGuarantee::OnClick_banner() {
    itemScreenPart.Ensure();
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    LootGuarantee_ItemScreen* card = itemScreen.Get();
    if (!menu || !menu->CanClick() || !card) return;
    if (card->Toggle() && SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

// Stops the effects whichever way the banner is switched, so a caller that enables it has to start
// them again. The show/hide tween is left alone, which lets its completion handler call this.
void LootGuarantee::SetEnabled_banner(bool enabled) {
    tween_guaranteeTxt_posY_fx.Break();
    tween_star_rot_fx.Break();
    tween_quantLeftScale_fx.Break();
    if (engine::ParticleSystem* p = pe_box.Get()) p->Stop();
    if (go_banner) go_banner->SetActive(enabled);
}

}  // namespace game

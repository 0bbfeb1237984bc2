/*
 * Shows the final place of a finished league week and pays its reward. TryToShowUp needs
 * rewardData to be set; it picks the badge and starts the shared panel, whose hooks here move the
 * wings, fade the lines beside the caption and run Pay. Pay credits everything in one save batch,
 * builds a card for each part of the reward and clears rewardData, which marks the popup as paid.
 * When closing starts, the league screen is told to prepare the next week.
 */
#include "game/meta/PvpCongratsWeekly_ok.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/lootboxes/Loot.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpText.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/Income_receivedElement.h"
#include "game/ui/LootBoxStocks.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::RectTransform>& r, bool on) {
    if (engine::RectTransform* rect = r.Get()) rect->GetGameObject().SetActive(on);
}

}  // namespace

// The scene holds the wings' final pose, and the right wing serves as the reference for both. The
// start height lies wings_posY_delta below it: with the default 52, a wing placed at y 100 starts
// at 48 and rises to 100.
void PvpCongratsWeekly_ok::InitExtras() {
    if (rt_wing_r) {
        wings_posX_abs = rt_wing_r->anchoredPosition.x;
        wings_posY_start = rt_wing_r->anchoredPosition.y - wings_posY_delta;
        if (auto* image = rt_wing_r->GetGameObject().GetComponent<engine::Image>()) wingStd = image->color;
    }
    if (img_line_rewards_l) lineStd = img_line_rewards_l->color;
    tween_wings = TweenValue(0.7f, [this](float v) { SetWings(v); });
}

// Poses both wings for progress v from 0 to 1. The left one mirrors the right through a negative x
// position and a negative x scale, so a scale of 0.5 becomes -0.5 by 0.5. Size follows the badge's
// curve, height its own easing, and the alpha is multiplied by v.
void PvpCongratsWeekly_ok::SetWings(float v) {
    const float s = curve_place_scale.Evaluate(v);
    const float y = wings_posY_start + wings_posY_delta * Easing::InOutQuad::inst.Evaluate(v);
    const std::pair<engine::RectTransform*, float> wings[] = {{rt_wing_l.Get(), -1.0f}, {rt_wing_r.Get(), 1.0f}};
    for (const auto& [wing, side] : wings) {
        if (!wing) continue;
        wing->anchoredPosition = {side * wings_posX_abs, y};
        wing->GetTransform().localScale = {side * s, s, 1.0f};
        if (auto* image = wing->GetGameObject().GetComponent<engine::Image>())
            image->color = Tween::GetColorWithAlphaMultiplied(wingStd, v);
    }
}

void PvpCongratsWeekly_ok::TryToShowUp(int place) {
    if (!rewardData) return;
    Show(rt_place_1, place == 1);
    Show(rt_place_2, place == 2);
    Show(rt_place_3, place == 3);
    Show(rt_place_ordinary, place < 1 || place > 3);
    // Badge() returns this reference to the shared panel, so it is chosen before ShowPanel. Places
    // outside 1 to 3 use the ordinary badge.
    placeBadge = place == 1 ? rt_place_1 : place == 2 ? rt_place_2 : place == 3 ? rt_place_3 : rt_place_ordinary;
    ShowPanel(0.0f);
    if (text_st_place) text_st_place->text = Tween::IntToOrdinal(place) + " place";
    if (text_place) text_place->text = std::to_string(place);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayWin();
}

// Both lines fade with the left line's colour, the only one InitExtras stores.
void PvpCongratsWeekly_ok::OnRewardsCaptionStep(float v) {
    for (const engine::Ref<engine::Image>* line : {&img_line_rewards_l, &img_line_rewards_r})
        if (engine::Image* image = line->Get()) image->color = Tween::GetColorWithAlphaMultiplied(lineStd, v);
}

void PvpCongratsWeekly_ok::StartExtras() {
    // Puts the wings in their start pose right away, so they don't keep the last show's final pose
    // until the tween's first step.
    SetWings(0.0f);
    tween_wings.Start(0.4f);
}

void PvpCongratsWeekly_ok::StopExtras() {
    tween_wings.Break();
    if (pe_confetti) pe_confetti->Stop(true);
}

void PvpCongratsWeekly_ok::Pay() {
    if (!rewardData) return;
    // Works from a copy, so the amounts stay the same whatever the calls below do to rewardData.
    const PvpWeeklyReward reward = *rewardData;
    std::string amount;
    list_rewards.Drop();
    {
        // The week's state and everything it pays are made durable together: a kill at any
        // moment leaves the week either unclaimed and unpaid or claimed and paid.
        const engine::PlayerPrefs::SaveBatch batch;
        // Marking the week as collected and crediting each part share this block's batch; a new
        // kind of reward has to be credited inside it too.
        if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->OnWeeklyRewardCollected();
        const int coresBefore = PrefsCurrencies::cores;
        PrefsCurrencies::AddCores(reward.cores, false, false);
        const int goldaBefore = PrefsCurrencies::golda;
        PrefsCurrencies::AddGolda(reward.coins, false, true);
        // The cores' effect alone restarts the closing wait; the coins' effect gets no callback.
        if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get())
            fx->Play([this] { RestartWait(); }, coresBefore, reward.cores, true);
        if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get()) fx->Play(nullptr, goldaBefore, reward.coins, true);
        PvpText::Grouped(reward.coins, amount);
        if (Income_receivedElement* e = MakeElement(tmpl_coins, amount)) list_rewards.Add(e);
        PvpText::Grouped(reward.cores, amount);
        if (Income_receivedElement* e = MakeElement(tmpl_cores, amount)) list_rewards.Add(e);

        const int boxes = reward.lootBoxReward.quantity;
        if (boxes > 0) {
            const bool ultra = reward.lootBoxReward.lootBoxType == LootBoxType::ULTRA;
            LootBoxStocks::Add(reward.lootBoxReward.lootBoxType, boxes, true);
            // The box type picks the colour and the count picks the single or plural picture: 3
            // ULTRA boxes use tmpl_boxesRed with the label "x3", while 1 box of another type uses
            // tmpl_boxBlue with "x1".
            const engine::Ref<engine::GameObject>& tmpl =
                ultra ? (boxes == 1 ? tmpl_boxRed : tmpl_boxesRed) : (boxes == 1 ? tmpl_boxBlue : tmpl_boxesBlue);
            if (Income_receivedElement* e = MakeElement(tmpl, "x" + std::to_string(boxes))) list_rewards.Add(e);
        }
        // A rarity level of 0 means the reward has no item. Otherwise the first loot generated for
        // that level supplies the card's name and picture.
        if (reward.itemOfRarityLvl > 0) {
            EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
            const EquipItem* item = nullptr;
            if (pools) {
                MyList<Loot*>& loot = pools->GenerateLoot(nullptr, reward.itemOfRarityLvl, false);
                if (loot.Count() > 0 && loot[0]) item = loot[0]->lootedItem.Get();
            }
            if (!item) engine::Log::Warning("league: the weekly reward's item could not be made");
            if (Income_receivedElement* e = MakeElement(tmpl_item, item ? item->itemName : std::string())) {
                // The sprite goes only to the card's image objects named "Picture", so renaming
                // that object in the template would leave the template's own picture showing.
                if (item && item->img_equip)
                    for (engine::Image* image : e->GetGameObject().GetComponentsInChildren<engine::Image>(true))
                        if (image->GetGameObject().name == "Picture") image->sprite = item->img_equip->sprite;
                list_rewards.Add(e);
            }
        }
    }
    const int n = list_rewards.Count();
    // The spacing shrinks as cards are added: coins and cores alone get 50, a third card makes it
    // 40, and a fourth 30.
    ShowRewards(n < 3 ? 50.0f : n == 3 ? 40.0f : 30.0f);
    // Confetti depends on the first place of the reward's range: a range starting at 3 plays it,
    // one starting at 4 does not.
    if (reward.placeFrom <= 3 && pe_confetti) pe_confetti->Play(true);
    // Cleared last: from here NothingLeftToPay is true, so a tap can close the panel, and another
    // Pay returns at once.
    rewardData.reset();
}

void PvpCongratsWeekly_ok::OnHideDownStarted() {
    if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->PrepareNewTournament(true);
}

}  // namespace game

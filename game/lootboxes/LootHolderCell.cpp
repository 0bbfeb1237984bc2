/*
 * Presents one looted item or upgrade card as a cell that flies in from the grid's spawn point and
 * later flies off to the inventory button. One of the PrepareUL methods fills it, ShowUp brings it
 * in, HideDown sends it away and Deact resets it for reuse. A single tween serves both flights,
 * and the flow state tells its callbacks which one is running. Items above rarity 3 arrive covered
 * and become usable after UltraScaleReachedZero and UltraScaleComplete; other cells are ready on
 * landing. The grid is told when each flight ends.
 */
#include "game/lootboxes/LootHolderCell.h"

#include <algorithm>

#include <charconv>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Assigned in place: a conditional with a literal would copy the sprite name first.
void SetItemSprite(engine::Image* img, const EquipItem* item) {
    if (!img) return;
    // Without an item or picture the name is cleared, so a recycled cell does not show its
    // previous loot.
    if (item && item->img_equip)
        img->sprite = item->img_equip->sprite;
    else
        img->sprite.clear();
}
// "x" and the count, written in place so a reused text keeps its storage.
void SetTimes(std::string& text, int quantity) {
    // Sixteen bytes hold the "x" and the longest int, eleven characters with its sign. The end
    // pointer marks the length, so no terminating zero is needed: 12 gives "x12".
    char buf[16] = {'x'};
    const auto end = std::to_chars(buf + 1, buf + sizeof buf, quantity).ptr;
    text.assign(buf, end);
}
using FS = FlowChecker::FlowState;

// Appends the item's rarity name without a temporary copy, so a recycled cell's texts keep
// their storage and an opening allocates nothing for them.
void AppendRarityName(std::string& out, const EquipItem& item) {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return;
    const int r = item.currRarityLevel();
    const auto& names = pools->rarityLvlNames;
    // Rarities count from 1 and the names from 0, so rarity 3 reads names[2]. A rarity outside the
    // table falls back to the item's own name lookup.
    if (r >= 1 && r <= static_cast<int>(names.size()))
        out.append(names[static_cast<size_t>(r - 1)]);
    else
        out.append(item.GetRarityLvlName(false));
}

float InOutQuad(float t) {
    return Easing::InOutQuad::inst.Evaluate(t);
}
}  // namespace

// Sets up the tweens once; the later methods just restart them. The halo and the sway go back and
// forth and the rays repeat without end, so they run until something breaks them, while the stars
// turn once by 260 degrees.
void LootHolderCell::Init() {
    tween_showHide = TweenValue(time_showUp, [this](float t) {
        // Anything but FLOW_TO_OFF counts as arrival, so the state must be set before the tween
        // starts: the PrepareUL methods do it for arrival and HideDown for departure.
        if (flowChecker.currState == FS::FLOW_TO_OFF)
            StepDeparture(t);
        else
            StepArrival(t);
    });
    tween_showHide.onStartDelayComplete = [this] {
        if (flowChecker.currState == FS::FLOW_TO_OFF)
            OnDepartureDelayEnded();
        else
            OnArrivalDelayEnded();
    };
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_rotationFX = TweenValue(rotFX_time_randMin, rotFX_time_randMax, [this](float t) {
        if (engine::RectTransform* fx = rt_fxWrapper.Get())
            fx->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotFX_from + rotFX_diff * t});
    }, &Easing::InOutQuad::inst);
    tween_rotationFX.looping = Tween::Looping::PING_PONG;
    tween_raysFX = TweenValue(time_raysFX, [this](float t) {
        if (engine::RectTransform* rays = rt_rays.Get()) rays->anchoredPosition.x = rays_fromX + rays_diffX * t;
    });
    tween_raysFX.looping = Tween::Looping::REPEAT;
    tween_raysFX.SetDelay(time_raysDelay);
    tween_tapToEquipScale = TweenValue(0.27f, [this](float t) {
        if (engine::RectTransform* rt = rt_equip_parent.Get()) rt->GetTransform().localScale = {t, t, 1.0f};
    }, &Easing::OutBack::inst);
    tween_rarLvlHalo = TweenValue(1.6f, [this](float t) {
        if (engine::Image* halo = img_rarLvlHalo.Get())
            halo->color = Tween::GetColorWithAlpha(color_halo, 0.3f + 0.35f * t);
    }, &Easing::InOutQuad::inst);
    tween_rarLvlHalo.looping = Tween::Looping::PING_PONG;
    tween_rotatePEstars = TweenValue(2.0f, [this](float t) {
        if (engine::RectTransform* stars = rt_pe_revealUltra_stars.Get())
            stars->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 260.0f * t});
    });
    if (engine::Button* b = btn_tapToEquip.Get()) b->onClick = [this] { OnTapToEquip(); };
    Deact();
}

// Particles already in the air are cleared along with the emitters, or they would still be there
// when the cell is reused.
void LootHolderCell::StopMotions() {
    tween_showHide.Break();
    tween_rotationFX.Break();
    tween_raysFX.Break();
    tween_tapToEquipScale.Break();
    tween_rarLvlHalo.Break();
    tween_rotatePEstars.Break();
    for (const auto* pe : {&pe_revSide_ultra, &pe_revealUltra, &pe_itemLooted_simple})
        if (engine::ParticleSystem* p = pe->Get()) p->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Returns the cell to its empty state. Dropping lootedItem also keeps a later tap from equipping
// an item the cell no longer shows.
void LootHolderCell::Deact() {
    StopMotions();
    flowChecker.currState = FS::OFF;
    lootedItem = nullptr;
    hasUltraItem = false;
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) fx->GetGameObject().SetActive(false);
    if (engine::TrailRenderer* t = trail.Get()) t->emitting = false;
    GetGameObject().SetActive(false);
}

void LootHolderCell::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void LootHolderCell::SetQuantity(int quantity) {
    // A single piece has no badge; from two up the badge shows the count.
    SetActive(go_quantity, quantity > 1);
    if (quantity <= 1) return;
    if (engine::Text* t = txt_quantity.Get()) {
        // Rebuilt in place, so a recycled cell reuses its text's storage.
        SetTimes(t->text, quantity);
    }
}

void LootHolderCell::FitPicture() {
    // The pictures are square, so the fixed width sets the height too.
    if (engine::RectTransform* rt = rt_itemImg.Get()) rt->sizeDelta = {width_imgItem, width_imgItem};
}

// Rarity decides the look: above 1 the halo glows, above 3 the cell arrives with its reverse side
// up and its description hidden, above 4 the outline changes colour too. A rarity 4 item thus has
// halo and cover but a white outline. A missing item counts as rarity 0.
void LootHolderCell::PrepareUL_equip(const UnitedLoot_EquipItem& ul, float scale) {
    flowChecker.currState = FS::FLOW_TO_ON;
    // The visible part stays off until the start delay ends, when OnArrivalDelayEnded switches it
    // on.
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) fx->GetGameObject().SetActive(false);
    currScale = scale;
    lootedItem = ul.equipItem;
    EquipItem* item = lootedItem.Get();
    const int rarity = item ? item->currRarityLevel() : 0;
    hasUltraItem = rarity > 3;
    SetItemSprite(img_item.Get(), item);
    const engine::Color rarColor = item ? item->GetRarityColor(false) : colorStd;
    if (engine::Image* bg = img_bg.Get()) bg->color = rarColor;
    if (engine::Image* o = img_outline.Get()) o->color = rarity > 4 ? color_outl_ultraPlus : engine::Color::White();
    if (engine::Text* d = txt_description.Get(); d && item) {
        d->text.assign(item->itemName);
        d->text.append("\n(");
        AppendRarityName(d->text, *item);
        d->text.append(")");
    }
    // An upgrade card shown earlier in this cell may have left the button disabled.
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = true;
    SetActive(go_revSide_ultra, hasUltraItem);
    if (hasUltraItem)
        if (engine::Text* r = txt_revSide_rarLvl.Get(); r && item) {
            r->text.clear();
            AppendRarityName(r->text, *item);
            // The lambda takes an unsigned char because toupper is undefined for negative values,
            // which a plain char can hold.
            std::transform(r->text.begin(), r->text.end(), r->text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        }
    SetActive(go_description, !hasUltraItem);
    // Hidden here so that CheckItemIsSelected sees the label as new and plays its pop-up.
    SetActive(go_tapToEquip, false);
    SetActive(go_equipped, false);
    SetActive(go_itemLvl, true);
    if (engine::Text* l = text_itemLvl.Get(); l && item) l->text = std::to_string(item->currUpgradeLevel());
    haloEnabled = rarity > 1;
    // The halo tween builds its colour from this one at each step, changing the alpha between 0.3
    // and 0.65.
    color_halo = rarColor;
    if (engine::Image* halo = img_rarLvlHalo.Get()) {
        halo->SetEnabled(haloEnabled);
        halo->color = rarColor;
    }
    SetQuantity(ul.quantity);
    FitPicture();
}

// Resets whatever an equipment item may have left in a recycled cell: cover, halo, level and equip
// labels. With lootedItem empty, the cell lands without an equip offer and a tap does nothing.
void LootHolderCell::PrepareUL_upCard(const UnitedLoot_UpCard& ul, float scale) {
    flowChecker.currState = FS::FLOW_TO_ON;
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) fx->GetGameObject().SetActive(false);
    currScale = scale;
    lootedItem = nullptr;
    hasUltraItem = false;
    SetActive(go_revSide_ultra, false);
    haloEnabled = false;
    if (engine::Image* halo = img_rarLvlHalo.Get()) halo->SetEnabled(false);
    if (engine::Image* pic = img_item.Get()) pic->sprite = ul.upCardImg;
    if (engine::Image* bg = img_bg.Get()) bg->color = colorStd;
    if (engine::Image* o = img_outline.Get()) o->color = engine::Color::White();
    if (engine::Text* d = txt_description.Get()) d->text = ul.upCardName;
    SetActive(go_description, true);
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = false;
    SetActive(go_tapToEquip, false);
    SetActive(go_equipped, false);
    SetActive(go_itemLvl, false);
    SetQuantity(ul.quantity);
    FitPicture();
}

void LootHolderCell::ShowUp(float delay) {
    if (engine::TrailRenderer* t = trail.Get()) {
        // Emission stops and the old trail is cleared before the cell jumps to the spawn point, or
        // the jump would draw a streak across the screen.
        t->emitting = false;
        t->Clear();
    }
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) {
        fx->anchoredPosition = {0.0f, 0.0f};
        fx->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    }
    spawnPos = {0.0f, 0.0f};
    if (engine::RectTransform* pos = rt_posWrapper.Get()) {
        pos->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        // A departure leaves this wrapper shrunk and far away, so scale and position are restored
        // before a new arrival.
        pos->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
        pos->anchoredPosition = {0.0f, 0.0f};
        const GridLootCollector* grid = GridLootCollector::inst.Get();
        if (grid && grid->spawnPoint) {
            // The wrapper is moved to the spawn point and its anchored position read back, which
            // gives the start as an offset from the resting place at zero. Without a spawn point
            // the offset stays zero and the cell grows in place.
            engine::SetCanvasPoint(*pos, engine::GetCanvasPoint(*grid->spawnPoint));
            spawnPos = pos->anchoredPosition;
        }
    }
    // HideDown sets its own time on this shared tween, so the arrival time is set at each show.
    tween_showHide.SetTime(time_showUp);
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.Start(delay);
}

void LootHolderCell::OnArrivalDelayEnded() {
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) fx->GetGameObject().SetActive(true);
    StartRotationFX();
    if (engine::ParticleSystem* burst = pe_revealUltra.Get())
        burst->GetTransform().localScale = {currScale, currScale, currScale};
    // A covered cell plays just the particles of its reverse side; rays and the loot effect wait
    // for UltraScaleReachedZero, as they belong to the revealed item.
    if (hasUltraItem) {
        if (engine::ParticleSystem* p = pe_revSide_ultra.Get()) p->Play();
    } else {
        StartRaysAndPeFX();
    }
    if (haloEnabled) {
        // Starting the pulse in a random direction keeps the halos of neighbouring cells from all
        // glowing in the same phase.
        tween_rarLvlHalo.direction = Tween::RandomBoolean() ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
        tween_rarLvlHalo.Start();
    }
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->PlayShowLootSound();
}

void LootHolderCell::StepArrival(float t) {
    const GridLootCollector* grid = GridLootCollector::inst.Get();
    if (!grid) return;
    if (engine::RectTransform* fx = rt_fxWrapper.Get()) {
        const float s = currScale * grid->curve_outBack.Evaluate(t);
        fx->GetTransform().localScale = {s, s, 1.0f};
    }
    // The offset from the resting place shrinks by a different curve on each axis, which bends the
    // path. With a spawn x of 200, the cell is at 100 when t is 0.5 and at 25 when t is 0.75.
    if (engine::RectTransform* pos = rt_posWrapper.Get())
        pos->anchoredPosition = {spawnPos.x * InOutQuad(1.0f - t), spawnPos.y * grid->curve_outBack_reversed.Evaluate(t)};
}

// The tween runs forward here as well, since StepDeparture turns t around itself. The sway and the
// label's pop-up are broken so they do not go on during the flight.
void LootHolderCell::HideDown(float delay) {
    flowChecker.currState = FS::FLOW_TO_OFF;
    tween_rotationFX.Break();
    tween_tapToEquipScale.Break();
    tween_showHide.SetTime(time_hideDown);
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.Start(delay);
}

void LootHolderCell::OnDepartureDelayEnded() {
    if (engine::TrailRenderer* t = trail.Get()) {
        t->Clear();
        t->emitting = true;
        t->widthMultiplier = 1.0f;
    }
    engine::RectTransform* pos = rt_posWrapper.Get();
    if (!pos) return;
    // The start is measured after the delay, so it is the cell's place at take-off. If the
    // inventory button is missing, the difference stays zero and the cell shrinks where it is.
    posFrom = engine::GetCanvasPoint(*pos);
    posDiff = {};
    if (const MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get(); tab && tab->rt_btnCenter) {
        const engine::Vector3 target = engine::GetCanvasPoint(*tab->rt_btnCenter);
        posDiff = {target.x - posFrom.x, target.y - posFrom.y, 0.0f};
    }
}

void LootHolderCell::StepDeparture(float t) {
    engine::RectTransform* pos = rt_posWrapper.Get();
    if (!pos) return;
    // The value a falls from 1 to 0 and serves as the scale, while 1 - a is the progress. At t =
    // 0.5 the cell has covered 0.75 of the way in x but 0.25 in y, so it curves towards the
    // button. The scale is then 0.5, unless minScaleMultiplier is larger.
    const float a = InOutQuad(1.0f - t);
    const float x = posFrom.x + posDiff.x * Easing::OutQuad::inst.Evaluate(1.0f - a);
    const float y = posFrom.y + posDiff.y * Easing::InQuad::inst.Evaluate(1.0f - a);
    engine::SetCanvasPoint(*pos, {x, y, 0.0f});
    const float s = std::max(a, minScaleMultiplier);
    pos->GetTransform().localScale = {s, s, 1.0f};
    if (engine::TrailRenderer* tr = trail.Get()) tr->widthMultiplier = s;
}

void LootHolderCell::OnShowHideComplete() {
    GridLootCollector* grid = GridLootCollector::inst.Get();
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        // The cell has reached the inventory button, so the button glows and a sound plays at a
        // random value between 1.2 and 1.7. The state remains FLOW_TO_OFF until Deact sets it to
        // OFF.
        if (MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get()) tab->PlayGlowPE();
        if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(Tween::RandomRange(1.2f, 1.7f));
        if (engine::RectTransform* fx = rt_fxWrapper.Get()) fx->GetGameObject().SetActive(false);
        if (engine::TrailRenderer* tr = trail.Get()) tr->emitting = false;
        if (grid) grid->OnLootHolderHideDownComplete();
        return;
    }
    // A covered cell has landed but stays in FLOW_TO_ON, which blocks taps until
    // UltraScaleComplete. The grid is told of the landing in both cases.
    if (!hasUltraItem) {
        flowChecker.currState = FS::ON;
        if (lootedItem) CheckItemIsSelected();
    }
    if (grid) grid->OnLootHolderShowUpComplete();
}

// Shows either the equipped mark or the equip offer, according to whether the item sits in a slot.
// It can be called again after a change of slots.
void LootHolderCell::CheckItemIsSelected() {
    const EquipItem* item = lootedItem.Get();
    if (!item) return;
    const bool equipped = static_cast<bool>(item->selectedInSlot);
    SetActive(go_equipped, equipped);
    if (engine::Button* b = btn_tapToEquip.Get()) b->interactable = !equipped;
    const bool wasShown = go_tapToEquip && go_tapToEquip->ActiveSelf();
    SetActive(go_tapToEquip, !equipped);
    // The offer pops up just when it was hidden before, so a repeated check does not replay the
    // motion.
    if (!equipped && !wasShown) {
        if (engine::RectTransform* rt = rt_equip_parent.Get()) rt->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
        tween_tapToEquipScale.Start();
    }
}

// Swaps the cover for the revealed item: the reverse side goes, the description appears, and the
// effects held back on arrival start together with the burst.
void LootHolderCell::UltraScaleReachedZero() {
    if (engine::ParticleSystem* p = pe_revSide_ultra.Get())
        p->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    SetActive(go_revSide_ultra, false);
    SetActive(go_description, true);
    StartRaysAndPeFX();
    if (engine::ParticleSystem* burst = pe_revealUltra.Get()) burst->Play();
    tween_rotatePEstars.Start();
}

// From here on the cell accepts taps, because OnTapToEquip requires ON; the equip offer appears at
// the same moment.
void LootHolderCell::UltraScaleComplete() {
    flowChecker.currState = FS::ON;
    CheckItemIsSelected();
}

void LootHolderCell::StartRotationFX() {
    // A random direction keeps cells that arrive together from swaying in step.
    tween_rotationFX.direction = Tween::RandomBoolean() ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween_rotationFX.Start();
}

void LootHolderCell::StartRaysAndPeFX() {
    tween_raysFX.Start();
    const EquipItem* item = lootedItem.Get();
    // Upgrade cards and rarity 1 items get the rays without the particles.
    if (item && item->currRarityLevel() > 1)
        if (engine::ParticleSystem* p = pe_itemLooted_simple.Get()) p->Play();
}

// Acts when the menu accepts clicks and the cell is fully shown, so a tap during a flight or on a
// covered item is ignored.
void LootHolderCell::OnTapToEquip() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    if (!menu || !menu->CanClick() || flowChecker.currState != FS::ON) return;
    EquipItem* item = lootedItem.Get();
    if (!item) return;
    if (engine::ParticleSystem* p = pe_itemLooted_simple.Get()) p->Stop();
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->FindAndUseSlotForItem(item, false);
    // The upgrade lesson is considered once the last box of the current kind is used up, so it
    // does not cut into a run of openings.
    if (menu->CurrBoxesQuantity() <= 0)
        if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStartItemUpgradeTurorial();
    if (GridLootCollector* grid = GridLootCollector::inst.Get()) grid->OnItemClicked();
    // False tells the menu that the tap came from a grid cell and not from a loot holder.
    menu->OnNewLootItemClicked(false);
}

}  // namespace game

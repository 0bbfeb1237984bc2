/*
 * Shows a lock that is wired up only when its planet is locked at Init; trans is set there and
 * nowhere else, so a null trans makes the other public methods do nothing. Prepare chooses between
 * the price and the tap-to-unlock look, Show brings the lock up, and CheckStartFX starts or stops
 * the three looping effects by the current medal count. StartHide shrinks the lock, and the end of
 * that tween stops the loops and switches the object off.
 */
#include "game/planets/PlanetLock.h"

#include <string>

#include "game/battle/MainCamera.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/MM_Btn_Inventory.h"

namespace game {

namespace {

// Gives null both for a missing transform and for one without a Text, so callers need a single
// check.
engine::Text* TextOf(engine::Transform* t) {
    return t ? t->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Reads the player's count anew on each call, so the answer can change between Prepare and Show. A
// count equal to the price is enough.
bool PlanetLock::Enough() const {
    const PlanetScene* planet = planetScene.Get();
    return planet && PrefsCurrencies::planetPoints >= planet->costPlanetPointsToUnlock;
}

void PlanetLock::Init(bool unlocked, PlanetScene* planet, int price) {
    if (!unlocked) {
        trans = &GetTransform();
        planetScene = planet;
        if (engine::GameObject* group = go_pricePP.Get()) {
            engine::Transform& g = group->GetTransform();
            const int n = g.ChildCount();
            // Children are counted from the end: the last holds the player's count and the one
            // before it the price. With three children those are indexes 2 and 1; with a single
            // child there is just the count.
            text_has = n > 0 ? TextOf(g.GetChild(n - 1)) : nullptr;
            if (engine::Text* label = n > 1 ? TextOf(g.GetChild(n - 2)) : nullptr)
                label->text = "/" + std::to_string(price);
        }
        if (go_tapToUnlockTxt) {
            trans_tapToUnlockTxt = &go_tapToUnlockTxt->GetTransform();
            // Recorded before the pulse starts, since the pulse multiplies this scale and
            // CheckStartFX restores it.
            tapToUnlockTxt_stdScale = trans_tapToUnlockTxt->localScale;
        }

        // Tilts the wrapper by up to 16.5 degrees where the curve reaches 1. Without the inventory
        // tab there is no curve and the wrapper stays straight.
        tweenFx_lock = TweenValue(0.5f, [this](float v) {
            const MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get();
            const float c = tab ? tab->curve_notification.Evaluate(v) : 0.0f;
            if (trans_fxWrapper) trans_fxWrapper->SetLocalEulerAngles({0.0f, 0.0f, 16.5f * c});
        });
        tweenFx_lock.looping = Tween::Looping::REPEAT;
        tweenFx_lock.SetDelay(1.1f);

        tweenFx_tapToUnlock = TweenValue(1.22f, [this](float v) {
            if (trans_tapToUnlockTxt) trans_tapToUnlockTxt->localScale = tapToUnlockTxt_stdScale * (1.0f + 0.06f * v);
        }, &Easing::InOutQuad::inst);
        tweenFx_tapToUnlock.looping = Tween::Looping::PING_PONG;

        // The box swings between 1.5 and 1.65 for curve values from 0 to 1, replacing whatever
        // scale it was laid out with.
        tweenFx_lootBoxScale = TweenValue(0.52f, [this](float v) {
            const EquipSlotsController* slots = EquipSlotsController::inst.Get();
            const float s = 1.5f + 0.15f * (slots ? slots->curve_slotApplyItem.Evaluate(v) : v);
            if (trans_lootBox) trans_lootBox->localScale = {s, s, s};
        });
        tweenFx_lootBoxScale.looping = Tween::Looping::REPEAT;
        tweenFx_lootBoxScale.SetDelay(2.3f);

        // Shrinks from 1 to 0 with the overshoot at its start.
        tween_hide = TweenValue(0.2f, [this](float v) {
            const float s = Easing::OutBack::inst.Evaluate(1.0f - v);
            if (trans) trans->localScale = {s, s, s};
        });
        // The loops must end here as well: CheckStartFX starts only those that are inactive, so
        // the next Show begins them afresh.
        tween_hide.onComplete = [this] {
            tweenFx_lock.Break();
            tweenFx_tapToUnlock.Break();
            tweenFx_lootBoxScale.Break();
            GetGameObject().SetActive(false);
        };
    }
    GetGameObject().SetActive(false);
}

// The price group and the tap text exclude each other, so the count is refreshed only while the
// price is shown.
void PlanetLock::Prepare(bool onPrepare) {
    if (!trans) return;  // the planet was open at start
    const bool enough = Enough();
    if (go_tapToUnlockTxt) go_tapToUnlockTxt->SetActive(enough);
    if (go_notificationUnlock) go_notificationUnlock->SetActive(enough);
    if (go_pricePP) go_pricePP->SetActive(!enough);
    if (!enough && text_has) text_has->text = NextWorldHintPP::GetFormattedText(-1);
    if (onPrepare)
        GetGameObject().SetActive(false);
    else
        CheckStartFX();
}

void PlanetLock::Show() {
    if (!trans) return;
    // A hide still running would switch the lock off again at its end. The scale below is reset
    // because that hide has already shrunk it.
    tween_hide.Break();
    GetGameObject().SetActive(true);
    trans->localScale = engine::Vector3::One();
    CheckStartFX();
}

void PlanetLock::CheckStartFX() {
    if (!trans) return;
    if (!Enough()) {
        // Rotation and text scale go back to rest, as a broken loop would otherwise leave them at
        // the angle or size it had reached.
        if (trans_fxWrapper) trans_fxWrapper->SetLocalEulerAngles(engine::Vector3::Zero());
        if (trans_tapToUnlockTxt) trans_tapToUnlockTxt->localScale = tapToUnlockTxt_stdScale;
        tweenFx_lock.Break();
        tweenFx_tapToUnlock.Break();
        tweenFx_lootBoxScale.Break();
        return;
    }
    // The checks let Prepare and Show call this repeatedly without making a running loop jump back
    // to its start.
    if (!tweenFx_lock.IsActive()) tweenFx_lock.Start();
    if (!tweenFx_tapToUnlock.IsActive()) tweenFx_tapToUnlock.Start();
    if (!tweenFx_lootBoxScale.IsActive()) tweenFx_lootBoxScale.Start();
}

void PlanetLock::StartHide() {
    if (!trans) return;
    tween_hide.Start();
}

// Sets the rotation of trans anew at each update, so a rotation given to it elsewhere does not
// last; the wiggle therefore turns trans_fxWrapper instead.
void PlanetLock::Update() {
    if (!trans) return;
    const MainCamera* camera = MainCamera::inst.Get();
    if (!camera) return;
    const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    // Uses the planets root's own up direction, so the lock tilts with the scene; world up stands
    // in when there is no controller.
    const engine::Vector3 up = planets ? planets->GetTransform().Up() : engine::Vector3::Up();
    trans->LookAt(camera->GetTransform().Position(), up);
}

}  // namespace game

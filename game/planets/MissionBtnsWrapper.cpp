/*
 * Keeps the planet map's flat buttons matched to the current planet and carries their taps onward.
 * Init caches transforms and wires the buttons, PreparePlanetButtons decides which are visible,
 * and UpdatePos projects world positions onto the wrapper's plane. Button index and pointer id are
 * the same number throughout, so the cached lists must stay aligned. A weaken bought by video runs
 * from OnMissionButtonTap through StartEnemyWeaken to OnWeakenImpact, with weakenAnimationActive
 * blocking mission taps during the flight.
 */
#include "game/planets/MissionBtnsWrapper.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/MissionHardType.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"
#include "game/services/AdsController.h"
#include "game/ui/OopsMsg.h"

namespace game {

namespace {
void PlayClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

// Touches the object only when its state would change, so repeated calls cause no needless
// activation; an empty reference is ignored.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get(); g && g->ActiveSelf() != on) g->SetActive(on);
}
}  // namespace

// Prefers the assigned controller and falls back to the global instance. The result can still be
// null, so callers check it.
PlanetsSceneController* MissionBtnsWrapper::Map() const {
    return planetsSceneController ? planetsSceneController.Get() : PlanetsSceneController::inst.Get();
}

void MissionBtnsWrapper::Init() {
    inst = this;
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    trans_missionPointersBtns.clear();
    rts_missionPointersBtns.clear();
    for (size_t i = 0; i < gos_missionPointersBtns.size(); ++i) {
        engine::GameObject* go = gos_missionPointersBtns[i].Get();
        // A missing button still adds an empty entry to both lists, which keeps index equal to
        // pointer id for the buttons after it.
        trans_missionPointersBtns.emplace_back(go ? &go->GetTransform() : nullptr);
        rts_missionPointersBtns.emplace_back(go ? go->GetComponent<engine::RectTransform>() : nullptr);
        if (MyButton* button = go ? go->GetComponent<MyButton>() : nullptr) {
            // The id is captured by value, so each button keeps its own number after the loop has
            // moved on.
            const int id = static_cast<int>(i);
            button->onClick = [this, id] { OnMissionButtonTap(id); };
        }
    }
    // Button 0 supplies the base scale for every mission button. It is read before
    // PreparePlanetButtons multiplies the scales.
    if (!trans_missionPointersBtns.empty() && trans_missionPointersBtns[0])
        M_Pointer_Btn_Scale_Std = trans_missionPointersBtns[0]->localScale.x;
    if (MyButton* lock = go_planetLockBtn ? go_planetLockBtn->GetComponent<MyButton>() : nullptr)
        lock->onClick = [this] { OnPlanetLockButton(); };
    if (go_planetLockBtn && !rt_planetLockBtn) rt_planetLockBtn = go_planetLockBtn->GetComponent<engine::RectTransform>();
    if (MyButton* box = go_lootboxBtn ? go_lootboxBtn->GetComponent<MyButton>() : nullptr)
        box->onClick = [this] { OnLootboxButton(); };
    if (go_lootboxBtn && !rt_lootboxBtn) rt_lootboxBtn = go_lootboxBtn->GetComponent<engine::RectTransform>();

    if (go_TapToClaimLootbox) {
        if (!img_tapToClaimLboxBg) img_tapToClaimLboxBg = go_TapToClaimLootbox->GetComponent<engine::Image>();
        if (!text_tapToClaimLbox) text_tapToClaimLbox = go_TapToClaimLootbox->GetComponentInChildren<engine::Text>(true);
    }
    // The full colours are kept because SetTapToClaimAlpha multiplies their alpha: a background
    // alpha of 0.8 at v = 0.5 gives 0.4. Working from the current colour instead would darken it
    // further with each step.
    if (img_tapToClaimLboxBg) color_tapToClaimLboxBg = img_tapToClaimLboxBg->color;
    if (text_tapToClaimLbox) color_tapToClaimLboxTxt = text_tapToClaimLbox->color;
    tween_showTapToClaimLbox = TweenValue(0.3f, [this](float v) { SetTapToClaimAlpha(v); });

    if (trans_enemyWeakenTarget) enemyWeakenTarget_posZ = trans_enemyWeakenTarget->GetTransform().localPosition.z;
    tween_projectileFX = TweenValue(0.55f, [this](float v) {
        // The tween runs backward, so v falls from 1 to 0 and the offset shrinks from the launch
        // point to the target. With an offset of (200, -600), halfway is (100, -300) and the end
        // is (0, 0), right on the target.
        if (trans_projectileFX) trans_projectileFX->anchoredPosition = projectilePos_diff * v;
    }, &Easing::InOutQuad::inst);
    tween_projectileFX.direction = Tween::Direction::BACKWARD;
    tween_projectileFX.onComplete = [this] { OnWeakenImpact(); };
    Deact();
}

void MissionBtnsWrapper::SetTapToClaimAlpha(float a) {
    if (img_tapToClaimLboxBg) img_tapToClaimLboxBg->color = Tween::GetColorWithAlphaMultiplied(color_tapToClaimLboxBg, a);
    if (text_tapToClaimLbox) text_tapToClaimLbox->color = Tween::GetColorWithAlphaMultiplied(color_tapToClaimLboxTxt, a);
}

// Cancels a running flight as well, dropping the impact effects. The id of -1 matches no pointer,
// so UpdatePos stops moving the weaken target.
void MissionBtnsWrapper::Deact() {
    if (pe_explosionFX) pe_explosionFX->GetGameObject().SetActive(false);
    if (trans_projectileFX) trans_projectileFX->GetGameObject().SetActive(false);
    tween_projectileFX.Break();
    weakenAnimationActive = false;
    mPointerID_toWeaken = -1;
}

void MissionBtnsWrapper::PreparePlanetButtons() {
    const PlanetsSceneController* map = Map();
    const PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    const bool unlocked = planet && planet->unlocked;
    for (size_t i = 0; i < gos_missionPointersBtns.size(); ++i) {
        const int id = static_cast<int>(i);
        // A null pointer here covers a locked planet, no planet and a button beyond the planet's
        // pointers, and each of these hides the button.
        const MissionPointer* p = unlocked && id < planet->list_pointers.Count() ? planet->list_pointers[id] : nullptr;
        const bool on = p && p->state == MissionPointerState::HAS_MISSION;
        Show(gos_missionPointersBtns[i], on);
        if (on && i < trans_missionPointersBtns.size() && trans_missionPointersBtns[i]) {
            const float s = M_Pointer_Btn_Scale_Std * p->scaleMultiplier_curr;
            trans_missionPointersBtns[i]->localScale = {s, s, s};
        }
    }
    // With no current planet the lock button is hidden too; it needs a planet that exists and is
    // still locked.
    Show(go_planetLockBtn, planet && !unlocked);
    const SequencesController* sequences = planet ? planet->sequencesController.Get() : nullptr;
    Show(go_lootboxBtn, sequences && sequences->lootboxClickable());
    if (sequences && sequences->LootboxClaim()) {
        Show(go_TapToClaimLootbox, true);
        // Alpha is set to zero before the 1 s start delay, otherwise the label would stand at its
        // previous alpha until the fade begins.
        SetTapToClaimAlpha(0.0f);
        tween_showTapToClaimLbox.Start(1.0f);
    } else {
        // Stops a fade that is still waiting or running before its label is hidden.
        tween_showTapToClaimLbox.Break();
        Show(go_TapToClaimLootbox, false);
    }
}

// Goes from world to screen through the scene camera, or the main one if none is assigned, then
// from screen to the wrapper's local plane. Without a plane the result is the zero point.
engine::Vector2 MissionBtnsWrapper::LocalPointOf(engine::Vector3 world) const {
    const engine::RectTransform* plane = rt.Get();
    if (!plane) return {};
    const engine::Camera* cam = sceneCam ? sceneCam.Get() : engine::Camera::Main();
    const engine::Vector3 screen = cam ? cam->WorldToScreenPoint(world) : world;
    return engine::ScreenToLocalPoint(*plane, {screen.x, screen.y});
}

void MissionBtnsWrapper::Place(engine::RectTransform* button, engine::Vector3 world) const {
    if (!button) return;
    button->anchoredPosition = LocalPointOf(world);
    // The depth is flattened so the button lies in the wrapper's plane wherever its 3D object
    // stands.
    button->GetTransform().localPosition.z = 0.0f;
}

void MissionBtnsWrapper::UpdatePos() {
    const PlanetsSceneController* map = Map();
    const PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    if (!planet) return;
    if (planet->unlocked) {
        for (size_t i = 0; i < rts_missionPointersBtns.size(); ++i) {
            const int id = static_cast<int>(i);
            // Buttons beyond the planet's pointers keep their old positions; PreparePlanetButtons
            // has them hidden.
            if (id >= planet->list_pointers.Count()) break;
            const MissionPointer* p = planet->list_pointers[id];
            if (!p) continue;
            const engine::Vector3 world = p->GetTransform().Position();
            Place(rts_missionPointersBtns[i].Get(), world);
            // The weaken target follows its pointer while the map moves, so a projectile in flight
            // still lands on it. The id outlives the impact, so the target keeps following until
            // Deact.
            if (id == mPointerID_toWeaken) Place(trans_enemyWeakenTarget.Get(), world);
        }
        const SequencesController* sequences = planet->sequencesController.Get();
        if (sequences && go_lootboxBtn && go_lootboxBtn->ActiveSelf()) Place(rt_lootboxBtn.Get(), sequences->GetLootboxPos());
        return;
    }
    // Reached only for a locked planet, where the lock button is the one thing to place.
    if (const PlanetLock* lock = planet->planetLock.Get()) Place(rt_planetLockBtn.Get(), lock->GetTransform().Position());
}

void MissionBtnsWrapper::OnMissionButtonTap(int pointerID) {
    // While the projectile flies, a sight-mode tap would buy a second weaken mid-animation.
    if (weakenAnimationActive) return;
    bool startWeakenFX = false;
    EnemyWeaken_main* weaken = EnemyWeaken_main::inst.Get();
    // The weaken button gets the tap first. If it declines, the tap goes to the menu as an
    // ordinary mission click; if it accepts, startWeakenFX tells whether a video should follow or
    // the tap ends here.
    if (!weaken || !weaken->OnMissionClicked(pointerID, startWeakenFX)) {
        if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnMissionClicked(pointerID);
        return;
    }
    if (!startWeakenFX) return;
    PlayClick();
    AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->IsRVready()) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, 0.0f, -400.0f);
        return;
    }
    // The video finishes later, when this wrapper may be gone, so the callback holds a reference
    // and checks it instead of using this directly.
    engine::Ref<MissionBtnsWrapper> self = this;
    ads->ShowRewardedAd([self, pointerID] {
        MissionBtnsWrapper* wrapper = self.Get();
        AdsController* front = AdsController::inst.Get();
        // The end of the ad alone is not enough: the weaken starts only if the ads controller
        // confirms the viewing for this placement.
        if (!wrapper || !front || !front->CheckRvReallyWatched(RV_PLACEMENT)) return;
        wrapper->StartEnemyWeaken(pointerID);
        if (EnemyWeaken_main* button = EnemyWeaken_main::inst.Get()) button->OnWeakenUsed();
    });
}

void MissionBtnsWrapper::StartEnemyWeaken(int pointerID) {
    PlanetsSceneController* map = Map();
    PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    // An id outside the planet's pointers returns before the flag is set; otherwise mission taps
    // would stay blocked with no flight to release them.
    if (!planet || pointerID < 0 || pointerID >= planet->list_pointers.Count()) return;
    weakenAnimationActive = true;
    mPointerID_toWeaken = pointerID;
    // The weaken is written before the flight, so cancelling the animation does not lose it. The
    // pointer's recolouring waits for OnWeakenImpact.
    if (MissionPointer* pointer = planet->list_pointers[pointerID]) pointer->OnEnemyWeaken_write();
    engine::RectTransform* target = trans_enemyWeakenTarget.Get();
    if (target && static_cast<size_t>(pointerID) < rts_missionPointersBtns.size())
        if (const engine::RectTransform* button = rts_missionPointersBtns[static_cast<size_t>(pointerID)].Get()) {
            // The target is moved now rather than at the next UpdatePos, because the flight offset
            // below is measured from it.
            target->anchoredPosition = button->anchoredPosition;
            target->GetTransform().localPosition.z = enemyWeakenTarget_posZ;
        }
    if (engine::RectTransform* projectile = trans_projectileFX.Get()) {
        projectile->GetGameObject().SetActive(true);
        // The launch point as seen from the target, which the projectile hangs under.
        const engine::Vector2 from = trans_launchPos ? trans_launchPos->anchoredPosition : engine::Vector2{};
        const engine::Vector2 to = target ? target->anchoredPosition : engine::Vector2{};
        // Launch (100, -400) minus target (-50, 250) gives (150, -650). The subtraction makes
        // sense only while both positions are measured from the same origin.
        projectilePos_diff = from - to;
        // The last flight left the projectile at zero, on the target, so it is moved to the launch
        // point at once and not left to the tween's first step.
        projectile->anchoredPosition = projectilePos_diff;
    }
    tween_projectileFX.Start(0.0f);
}

// Runs when the projectile tween completes and brings together sound, explosion, flash, camera
// shake and the card's shake.
void MissionBtnsWrapper::OnWeakenImpact() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayJoyfulNuke();
    if (trans_projectileFX) trans_projectileFX->GetGameObject().SetActive(false);
    if (engine::ParticleSystem* fx = pe_explosionFX.Get()) {
        // Deact leaves the explosion object inactive, so it has to be switched on before it can
        // play.
        fx->GetGameObject().SetActive(true);
        fx->Play(true);
    }
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->AlmostWhiteScreen_Play();
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(1.2f, true, 0.65f);
    if (PlanetMissionScreen* card = PlanetMissionScreen::inst.Get()) card->OnEnemyWeaken_ShakeFX();
    PlanetsSceneController* map = Map();
    PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    // The planet is looked up again and the id checked again, since the current planet may have
    // changed during the flight.
    if (planet && mPointerID_toWeaken >= 0 && mPointerID_toWeaken < planet->list_pointers.Count())
        if (MissionPointer* pointer = planet->list_pointers[mPointerID_toWeaken]) pointer->OnEnemyWeaken_SetColor();
    // Cleared even when no pointer was found, so mission buttons take taps again in every case.
    weakenAnimationActive = false;
}

// Returns null for a missing or locked planet, or when no button qualifies, so the caller must be
// ready for that.
engine::RectTransform* MissionBtnsWrapper::GetSimplestMissionRT() const {
    const PlanetsSceneController* map = Map();
    const PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    if (!planet || !planet->unlocked) return nullptr;
    int chosen = -1;
    MissionHardType bound = MissionHardType::HARD;
    for (int i = 0; i < planet->list_pointers.Count(); ++i) {
        const MissionPointer* p = planet->list_pointers[i];
        if (!p || p->state != MissionPointerState::HAS_MISSION) continue;
        const MissionHardType hard = p->missionDescription.missionHardType;
        // The strict comparison rejects HARD from the start, and after the first MEDIUM it rejects
        // further ones too. For HARD, MEDIUM, MEDIUM, EASY it skips 0, takes 1, skips 2, then
        // takes 3 and stops. This relies on the enum values rising with difficulty.
        if (static_cast<int>(hard) >= static_cast<int>(bound)) continue;
        chosen = i;
        if (hard == MissionHardType::EASY) break;
        bound = MissionHardType::MEDIUM;
    }
    if (chosen < 0) {
        // Nothing easy enough: the first shown button, so the hand never points at a hidden one.
        for (size_t i = 0; i < gos_missionPointersBtns.size() && chosen < 0; ++i)
            if (gos_missionPointersBtns[i] && gos_missionPointersBtns[i]->ActiveSelf()) chosen = static_cast<int>(i);
        if (chosen < 0) return nullptr;
    }
    // The planet may have more pointers than there are buttons, so the chosen id is checked
    // against the button list.
    return static_cast<size_t>(chosen) < rts_missionPointersBtns.size()
               ? rts_missionPointersBtns[static_cast<size_t>(chosen)].Get()
               : nullptr;
}

void MissionBtnsWrapper::OnPlanetLockButton() {
    // Unlike the loot box button, this one neither tests CanClick nor plays a click; the tap goes
    // straight to the menu.
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnPlanetUnlockClicked();
}

void MissionBtnsWrapper::OnLootboxButton() {
    PlanetsMenu* menu = PlanetsMenu::inst.Get();
    // Ignores the tap silently while the menu is not accepting clicks, before any sound or claim.
    if (!menu || !menu->CanClick()) return;
    PlayClick();
    const PlanetsSceneController* map = Map();
    PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    SequencesController* sequences = planet ? planet->sequencesController.Get() : nullptr;
    // The sequence decides whether the box can be claimed. On success the button disappears at
    // once, so a second tap cannot reach it during the flight; on refusal the player gets the
    // message below.
    if (sequences && sequences->OnLootboxClick()) {
        Show(go_lootboxBtn, false);
        // The box's flight ends in the menu, which hides the box or makes the next pack.
        menu->MissionsAnimActive_true();
        return;
    }
    if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(TXT_BEAT_ALL, 0.0f, -650.0f);
}

}  // namespace game

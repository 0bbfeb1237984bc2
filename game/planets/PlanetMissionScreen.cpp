/*
 * Shows a mission card that grows out of the mission's point on the planet and shrinks away in
 * place. PrepareAndShow fills in enemies, texts, colours and the weaken offer, then starts
 * tween_showHide; OnShowHideComplete settles the state to ON or switches the card off. A hide
 * asked for during the opening is remembered and carried out once the card is open. The card's
 * content is built on the first show, and its resting position, scale and background colour are
 * measured then, before anything changes them. currMission links later events, such as weakening
 * or a core boost, to the card on screen.
 */
#include "game/planets/PlanetMissionScreen.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/MyButton.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/Enemy.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/EnemyWeaken_missionScreen.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/TriangleMesh.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Falls back to the plain value when the slots controller is absent, so the shake still has a
// number to work with.
float SlotApplyCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}

void PlayClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

void SetColor(const engine::Ref<engine::Image>& image, engine::Color c) {
    if (engine::Image* i = image.Get()) i->color = c;
}
}  // namespace

// Sets up what is needed before the first show; whatever depends on the card's content waits in
// InitPanel. Deact comes last and leaves the root off and the state OFF.
void PlanetMissionScreen::Init() {
    inst = this;
    flowChecker = FlowChecker();

    // The 1 s is a placeholder: PrepareAndShow sets 0.4 s and HideDown 0.2 s before each start.
    tween_showHide = TweenValue(1.0f, [this](float v) { OnShowHideStep(v); });
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };

    // Pulses the play button between 1 and 1.05 in width and height.
    tween_btnPlayScale = TweenValue(0.8f, [this](float v) {
        const float s = 1.0f + 0.05f * v;
        if (rt_btnPlay) rt_btnPlay->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_btnPlayScale.looping = Tween::Looping::PING_PONG;

    if (!missionTrail) missionTrail = GetGameObject().GetComponentInChildren<TriangleMesh>(true);
    if (TriangleMesh* trail = missionTrail.Get()) trail->Init();

    // Each step is measured from posStd and not from the current position, so repeated shakes do
    // not add up. At curve value 1 the card stands 15 units to the side.
    tween_shakeOnEnemyWeaken = TweenValue(0.6f, [this](float v) {
        if (rt) rt->anchoredPosition = {posStd.x + 15.0f * SlotApplyCurve(v), posStd.y};
    });

    panel.WhenBuilt([this] { InitPanel(); });
    Deact();
}

// Must run before the first opening step and the first recolouring, because both overwrite the
// values measured here.
void PlanetMissionScreen::InitPanel() {
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    if (img_bg) color_bg_std = img_bg->color;
    if (engine::RectTransform* card = rt.Get()) {
        posStd = card->anchoredPosition;
        // One number stands for all three axes, so the card is taken to be evenly scaled;
        // OnShowHideStep writes it back the same way.
        scaleStd = card->GetTransform().localScale.x;
    }
    if (rt_btnPlay)
        if (auto* play = rt_btnPlay->GetGameObject().GetComponentInChildren<MyButton>(true))
            play->onClick = [this] { OnPlayClicked(); };
    if (MyButton* back = btn_bck.Get()) back->onClick = [this] { OnBackClicked(); };
    if (!enemyWeaken) enemyWeaken = GetGameObject().GetComponentInChildren<EnemyWeaken_missionScreen>(true);
    // Ends hidden, as the card's own Deact would leave it.
    if (EnemyWeaken_missionScreen* offer = enemyWeaken.Get()) offer->Init();
}

void PlanetMissionScreen::OnShowHideStep(float v) {
    engine::RectTransform* card = rt.Get();
    if (!card) return;
    const float s = scaleStd * v;
    card->GetTransform().localScale = {s, s, s};
    // Position follows only on the way in: from a start of (100, 200) to a rest of (0, 0), v = 0.5
    // gives (50, 100). On the way out the card shrinks where it stands.
    if (flowChecker.currState == FS::FLOW_TO_ON) card->anchoredPosition = posStart + posDelta * v;
}

void PlanetMissionScreen::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
        // The state must already be ON at this point, or HideDown would just set the flag again.
        if (toggledOffNotInTime) HideDown();
    }
}

// Called from Init and at the end of a hide. The missing offer is tolerated because the content
// may not be built yet.
void PlanetMissionScreen::Deact() {
    tween_btnPlayScale.Break();
    if (TriangleMesh* trail = missionTrail.Get()) trail->Deact();
    if (EnemyWeaken_missionScreen* offer = enemyWeaken.Get()) offer->Deact();
    GetGameObject().SetActive(false);
    flowChecker.currState = FS::OFF;
}

// Returns false and changes nothing when the mission is null or has no enemies, when it is already
// on the card, or while the card is moving. From ON, a different mission replays the opening from
// its own target point.
bool PlanetMissionScreen::PrepareAndShow(MissionDescription* mission, engine::Transform* missionTargetPoint) {
    if (!mission || (!mission->enemy && mission->challengeEnemies.empty())) return false;
    switch (flowChecker.currState) {
        case FS::ON:
            if (mission == currMission) return false;
            currMission = mission;
            break;
        case FS::OFF:
            currMission = mission;
            // Moved only when opening from OFF; on a switch between missions the camera already
            // stands aside.
            if (MainCamera* camera = MainCamera::inst.Get()) camera->SlidePlanetsMenuPos(0.4f);
            GetGameObject().SetActive(true);
            // Built under the shown root, so its behaviours wake as they are added.
            panel.Ensure();
            break;
        default:
            return false;
    }
    flowChecker.currState = FS::FLOW_TO_ON;
    // Comes after Ensure, since the offer may be found only while the panel is being set up.
    PrepareWeakenOffer();

    const size_t squad = mission->challengeEnemies.size();
    // Squads of three or more use three pictures, two use two, and an empty or one-enemy squad
    // uses one. A squad of five thus shows its first three.
    const int enemies = squad >= 3 ? 3 : squad == 2 ? 2 : 1;
    // Selects enemyImg_curr, which the loop below and SetColorAndLvlTxt both walk through.
    ShowGroup(enemies);
    for (size_t i = 0; i < enemyImg_curr.size(); ++i) {
        MissionScreen_EnemyImg* slot = enemyImg_curr[i].Get();
        if (!slot || !slot->enemyRender) continue;
        const Enemy* enemy = enemies == 1 ? mission->enemy.Get()
                             : i < squad  ? mission->challengeEnemies[i].Get()
                                          : nullptr;
        // A challenge without its own single enemy shows its first one alone.
        if (!enemy && enemies == 1 && squad > 0) enemy = mission->challengeEnemies.front().Get();
        slot->enemyRender->sprite = enemy ? enemy->enemySprite : std::string();
    }
    if (text_enemyName) {
        const Enemy* enemy = mission->enemy.Get();
        text_enemyName->text = enemies > 1 ? TXT_SQUAD : enemy ? enemy->enemyName : std::string();
    }
    // The mark is for a lone boss: a mission with a challenge list does not get it, even if its
    // own enemy is a boss.
    if (go_bossMark)
        go_bossMark->SetActive(enemies == 1 && squad == 0 && mission->enemy &&
                               mission->enemy->enemyType == EnemyType::BOSS);
    SetColorAndLvlTxt();
    if (text_rewardCoins) text_rewardCoins->text = std::to_string(mission->coinsReward);
    if (text_rewardPlanetPoints) text_rewardPlanetPoints->text = std::to_string(mission->planetPointsReward);

    if (engine::RectTransform* card = rt.Get()) card->pivot = {0.5f, 0.0f};
    TriangleMesh* trail = missionTrail.Get();
    // Without a trail the start equals the resting place, so posDelta is zero and the card just
    // grows on the spot.
    posStart = trail ? trail->Activate(missionTargetPoint) : posStd;
    posDelta = posStd - posStart;
    if (EnemyWeaken_main* button = EnemyWeaken_main::inst.Get()) button->HideDown();
    // A hide request left from an earlier opening would otherwise close this card as soon as it
    // settled.
    toggledOffNotInTime = false;

    // One tween serves both ways, so easing, direction and time are all set again before each
    // start. OutBack lets v pass 1, and the card briefly overshoots its size and place.
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.4f);
    tween_showHide.Start(0.0f);
    tween_btnPlayScale.Start();
    return true;
}

// Any count other than 2 or 3 selects the single picture for enemyImg_curr, while the three groups
// are switched by exact match; PrepareAndShow passes 1, 2 or 3.
void PlanetMissionScreen::ShowGroup(int enemies) {
    if (go_enemyImg1) go_enemyImg1->SetActive(enemies == 1);
    if (go_enemyImg2) go_enemyImg2->SetActive(enemies == 2);
    if (go_enemyImg3) go_enemyImg3->SetActive(enemies == 3);
    enemyImg_curr = enemies == 3 ? enemyImg3 : enemies == 2 ? enemyImg2 : enemyImg1;
}

void PlanetMissionScreen::PrepareWeakenOffer() {
    EnemyWeaken_missionScreen* offer = enemyWeaken.Get();
    if (!offer || !currMission) return;
    // A core-boosted mission gets no offer, nor does a level 1 mission that is not weakened. A
    // level 1 mission already weakened still shows it, in its weakened form.
    if (currMission->isCoreBoosted || (!currMission->isWeaken && currMission->missionLevel < 2))
        offer->Deact();
    else
        offer->TryToShowUp(currMission->isWeaken);
}

// Returns true when the hide starts or is put off until the opening ends, and false when the card
// is off or already closing.
bool PlanetMissionScreen::HideDown() {
    if (flowChecker.currState == FS::ON) {
        if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->StopPlanetMissionTutorial(false);
        flowChecker.currState = FS::FLOW_TO_OFF;
        if (EnemyWeaken_missionScreen* offer = enemyWeaken.Get()) offer->TryToHideDown(false);
        tween_showHide.easing = &Easing::InQuad::inst;
        tween_showHide.direction = Tween::Direction::BACKWARD;
        tween_showHide.SetTime(0.2f);
        tween_showHide.Start(0.0f);
        // Takes 0.2 s like the shrink, so camera and card finish together.
        if (MainCamera* camera = MainCamera::inst.Get()) camera->GotoPlanetsMenu(0.2f);
        if (EnemyWeaken_main* button = EnemyWeaken_main::inst.Get()) button->ShowUp(0.0f);
        return true;
    }
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        toggledOffNotInTime = true;
        return true;
    }
    return false;
}

// Colours the group chosen by ShowGroup, so it must run after it. Core-boosted missions use a
// fixed palette; the others take their colours from the gradients at the mission's hardness.
void PlanetMissionScreen::SetColorAndLvlTxt() {
    const MissionDescription* mission = currMission;
    if (!mission) return;
    const std::string lvl = TXT_LVL + std::to_string(mission->missionLevel);
    if (mission->isCoreBoosted) {
        SetColor(img_bg, color_bg_cores);
        SetColor(bg_outline, color_outline_cores);
        if (text_enemyName) text_enemyName->color = color_enemyName_cores;
        for (const engine::Ref<MissionScreen_EnemyImg>& ref : enemyImg_curr) {
            MissionScreen_EnemyImg* slot = ref.Get();
            if (!slot) continue;
            SetColor(slot->enemyBgMask, color_enemyBgMask_cores);
            SetColor(slot->enemyBg, color_enemyBg_cores);
            SetColor(slot->enemyFrame, color_enemyFrame_cores);
            if (slot->text_lvl) {
                slot->text_lvl->color = color_txtLvl_cores;
                slot->text_lvl->text = lvl;
            }
        }
        return;
    }
    // Needed although the colour is constant: the previous mission on this card may have left the
    // core colour behind.
    SetColor(img_bg, color_bg_std);
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    const float h = mission->currentRelativeHardness();
    // White stands in for each gradient without the planets controller. The ring colour also
    // serves the outline, the enemy name, the frames and the level text, so these match.
    const engine::Color ring = map ? map->missionPointerGradientRing.Evaluate(h) : engine::Color::White();
    const engine::Color mask = map ? map->missionPointerGradientMask.Evaluate(h) : engine::Color::White();
    const engine::Color bg = map ? map->missionPointerGradientBg.Evaluate(h) : engine::Color::White();
    SetColor(bg_outline, ring);
    if (text_enemyName) text_enemyName->color = ring;
    for (const engine::Ref<MissionScreen_EnemyImg>& ref : enemyImg_curr) {
        MissionScreen_EnemyImg* slot = ref.Get();
        if (!slot) continue;
        SetColor(slot->enemyBgMask, mask);
        SetColor(slot->enemyBg, bg);
        SetColor(slot->enemyFrame, ring);
        if (slot->text_lvl) {
            slot->text_lvl->color = ring;
            slot->text_lvl->text = lvl;
        }
    }
}

// Ignores pointers of other missions. The offer is prepared again because a core boost decides
// whether it may be shown.
void PlanetMissionScreen::OnCoreBoostedLvlToggled(MissionPointer* missionPointer) {
    if (flowChecker.currState != FS::ON && flowChecker.currState != FS::FLOW_TO_ON) return;
    const MissionPointer* shown = currMission ? currMission->missionPointer.Get() : nullptr;
    if (!shown || !shown->Equals(missionPointer)) return;
    SetColorAndLvlTxt();
    PrepareWeakenOffer();
}

void PlanetMissionScreen::OnEnemyWeaken() {
    if (MissionPointer* pointer = currMission ? currMission->missionPointer.Get() : nullptr)
        pointer->OnEnemyWeaken_write();
}

// Recolours the card and then the pointer on the planet, so that both show the mission's changed
// hardness.
void PlanetMissionScreen::OnEnemyWeaken_SetColor() {
    SetColorAndLvlTxt();
    if (MissionPointer* pointer = currMission ? currMission->missionPointer.Get() : nullptr)
        pointer->OnEnemyWeaken_SetColor();
}

void PlanetMissionScreen::OnEnemyWeaken_ShakeFX() {
    // Limited to ON because the opening writes anchoredPosition too, and the two tweens would
    // overwrite each other.
    if (flowChecker.currState == FS::ON) tween_shakeOnEnemyWeaken.Start();
}

// Closes the whole menu, not this card alone; clicks while the card is moving or the menu refuses
// them have no effect.
void PlanetMissionScreen::OnPlayClicked() {
    PlanetsMenu* menu = PlanetsMenu::inst.Get();
    if (flowChecker.currState != FS::ON || !menu || !menu->CanClick()) return;
    PlayClick();
    menu->HideDown(true);
}

void PlanetMissionScreen::OnBackClicked() {
    // HideDown also accepts a request during the opening, so the ON check comes first to ignore a
    // tap at that time.
    if (flowChecker.currState != FS::ON || !HideDown()) return;
    PlayClick();
    // HideDown does not bring the hint panel back itself, so other callers that close the card
    // have to see to it.
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->ShowUpNextWorldHintPP(false, -1);
}

}  // namespace game

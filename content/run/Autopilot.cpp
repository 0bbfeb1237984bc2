/*
 * Plays the game on its own by injecting touches with one finger id. Each frame, Update hands
 * control to the consent popup, the fight or the menus. IndexButtons has to run before any menu
 * road, because those roads tap by ids it looked up by object name. The menu roads form a chain: a
 * road returns true when it has tapped or wants the others to wait, and false to let the next one
 * try, while nextMenuTap spaces their taps. In a fight the finger may stay down over many frames,
 * so holding, finger and heldSince carry the press from one frame to the next.
 */
#include "content/run/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/run/SceneButtons.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/MyButton.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "game/enemies/herd/SmallEnemyCollider.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/PatrolScreen.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offer.h"
#include "game/services/RateUs.h"
#include "game/services/SkipitFX.h"
#include "game/services/kit/GDPR.h"
#include "game/ui/Income.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/NewMainMenu.h"
#include <string>
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/MergeSystem.h"
#include "game/meta/MatchmakingScreen.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_fail.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"
#include "game/ui/tutorial/JHand.h"
#include "game/ui/tutorial/ShopHint.h"

namespace content {

namespace {

// Degrees in a radian: std::atan2 answers in radians, while the pivot's rotation and limits are
// compared in degrees.
constexpr float kRadToDeg = 57.29578f;

// Tap and Press rely on this test: ScreenPoint dereferences the button without looking, so a
// control has to pass here first.
bool Usable(const game::ControlButton* b) {
    return b && b->ready && b->GetGameObject().ActiveInHierarchy() && b->button;
}

engine::Vector2 ScreenPoint(const game::ControlButton& b) {
    const auto* rect = b.button->GetGameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->GetScreenRect().Center() : engine::Vector2{};
}

// The blow of a strike in progress lands this many real seconds from now; none without one.
bool BlowComing(const game::Enemy& enemy, float& inSeconds) {
    // On false, inSeconds keeps whatever the caller had in it, so the result has to be tested
    // before the time is read.
    if (!enemy.attackStarted || enemy.knockedOut) return false;
    if (const auto* league = dynamic_cast<const game::PlayerEnemy*>(&enemy)) {
        // The league robot aims for as long as it likes: its blow lands just after the release,
        // but the automatic gun's bullets start once its barrels have spun up.
        const game::EnemyWeaponAbstract* weapon = league->weapon.Get();
        // The automatic gun is looked at before attackPreparing, so its countdown runs even while
        // the robot still aims. With a start at 10.0 and a clock at 10.7, the blow is 0.25 seconds
        // away.
        if (weapon && weapon->weaponType == game::PlayerEnemyWeaponType::FIRE_AUTO) {
            inSeconds = league->attackStartTime + 0.95f - engine::Time::RealtimeSinceStartup();
            return true;
        }
        // No time can be given while it aims; after the release, zero stands for a blow that is
        // due at once.
        if (league->attackPreparing) return false;
        inSeconds = 0.0f;
        return true;
    }
    // A start at 20.0 with an attackTime of 1.5 leaves 0.6 seconds at 20.9. The result turns
    // negative if the strike is still marked as started past its time, and Fight then still treats
    // it as coming.
    inSeconds = enemy.attackStartTime + enemy.attackTime - engine::Time::RealtimeSinceStartup();
    return true;
}

// The parts of the daily missions' window with buttons to tap that may wait for its first show.
bool DmWindowBuilt(const game::DailyMissionsController& dm) {
    // A window without weekly rewards counts as built on its other two parts alone; otherwise the
    // index would wait for pieces that do not exist.
    const game::DM_WeeklyMsRewards* weekly = dm.weeklyMsRewards.Get();
    return dm.frame.Built() && dm.cards.Built() && (!weekly || weekly->pieces.Built());
}

}  // namespace

// Both are defined here, where SceneButtons is a complete type, which destroying the owned index
// requires.
Autopilot::Autopilot() = default;
Autopilot::~Autopilot() = default;

Autopilot& Autopilot::Attach(engine::World& world) {
    return world.CreateObject("Autopilot").AddComponent<Autopilot>();
}

// Update calls this again when a manager turns up later. Until then buttons stays null, and that
// is Update's sign that the menus cannot be played yet.
void Autopilot::Start() {
    // Attached before a start scene, it finds the game's buttons once the game scene runs.
    if (!game::GameManager::inst) return;
    IndexButtons();
}

// Builds the index afresh and replaces all ids with it, so an id must not be kept across a call.
// The four Indexed flags note which late-built windows were complete at this scan. Where a flag is
// false, the road through that window calls here again once the window is built, and the flag then
// stops further scans.
void Autopilot::IndexButtons() {
    const game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
    dmWindowIndexed = dm && DmWindowBuilt(*dm);
    const game::PatrolScreen* patrol = game::PatrolScreen::inst.Get();
    patrolIndexed = patrol && patrol->parts.Built();
    const game::PlanetMissionScreen* card = game::PlanetMissionScreen::inst.Get();
    missionCardIndexed = card && card->panel.Built();
    const game::IAP_Controller* shop = game::IAP_Controller::inst.Get();
    shopIndexed = shop && shop->faces.Built();
    buttons = std::make_unique<SceneButtons>(GetGameObject().GetWorld());
    playId = buttons->Find("Play");
    repairId = buttons->Find("Repair");
    nextId = buttons->Find("Next");
    retryId = buttons->Find("Retry");
    noThanksId = buttons->Find("NoThanks");
    missionPlayId = buttons->Find("MissionPlay");
    sequenceBoxId = buttons->Find("SequenceBox");
    planetUnlockId = buttons->Find("PlanetUnlock");
    patrolButtonId = buttons->Find("PatrolButton");
    patrolClaimId = buttons->Find("PatrolClaim");
    patrolBackId = buttons->Find("PatrolBack");
    dmButtonId = buttons->Find("DmMainButton");
    dmCloseId = buttons->Find("DmClose");
    // The names run from MissionPointer0 to MissionPointer4, and PlayPlanetMap's loop over five
    // pointers uses the same numbering.
    for (int i = 0; i < 5; ++i)
        pointerIds[i] = buttons->Find("MissionPointer" + std::to_string(i));
    storeBuyId = buttons->Find("StoreBuy");
    advertCloseId = buttons->Find("AdvertClose");
    reviveVideoId = buttons->Find("BtnAd");
    winBonusId = buttons->Find("AdsEnhancer");
    comboId = buttons->Find("OfferComboVideo");
    freeBoxesId = buttons->Find("FreeBoxes");
    buyBoxId = buttons->Find("BuyOne");
    buyAdvancedId = buttons->Find("BuyAdvanced");
    buyUltraId = buttons->Find("BuyUltra");
    openBoxesId = buttons->Find("LootBoxSM_NOKO");
    // The two lists grow by push_back, so without clearing them a second scan would leave stale
    // ids of the old index at the front.
    coinOfferIds.clear();
    coresPackIds.clear();
    if (shop) {
        for (const auto& offer : shop->offers_golda)
            if (offer) coinOfferIds.push_back(buttons->Find(offer->GetGameObject().name));
        for (const auto& offer : shop->offers_cores)
            if (offer) coresPackIds.push_back(buttons->Find(offer->GetGameObject().name));
    }
}

void Autopilot::Update() {
    const game::GameManager* manager = game::GameManager::inst.Get();
    // Both are needed: the manager gives the state, the index gives the buttons. In the frame the
    // manager appears, the consent popup still gets its turn before the indexing, and the menus
    // start with the next frame.
    if (!manager || !buttons) {
        // The start scene: only its consent popup asks anything, and the scene is small.
        PlayConsent();
        if (manager) Start();
        return;
    }
    if (manager->GetGameState() == game::GameStateType::ACTIVE) {
        // The rating's popup can come up over a fight started straight from the menus' arrival.
        if (PlayRating()) return;
        // wasFighting is still false only in a fight's first frame, so the choice is made once a
        // fight. A league battle sets the next one to the map, and a map battle sets the next one
        // to the league.
        if (!wasFighting) nextFightInLeague = !game::PVPscreenMenu::pvpBattleStarted;
        wasFighting = true;
        Fight();
        return;
    }
    wasFighting = false;
    // A fight can end with the finger still down. It has to come up before the menus tap, since
    // they use the same finger id.
    if (holding) Lift();
    PlayMenus();
}

// At most one road acts per call. Unscaled time keeps the pause between taps the same when the
// game slows or stops its own clock. With pressPlay off, the adverts, promotions, rating and
// end-of-fight screens are still handled; only the roads of the PREPARE state are left out.
void Autopilot::PlayMenus() {
    if (!buttons || engine::Time::UnscaledTime() < nextMenuTap) return;
    // The promotions' canvas lies over the rating's.
    if (PlayAdverts() || PlayPromotions() || PlayRating()) return;
    const game::GameStateType state = game::GameManager::inst->GetGameState();
    if (state == game::GameStateType::PREPARE && pressPlay) {
        // The order is the priority, as the first true ends the chain. Lessons lead because they
        // hold the other roads back while they wait; the map comes last because it also leads back
        // from the shop's and the league's tabs.
        if (PlayLessons() || TapMenuButton(repairId) || TapMenuButton(playId) || PlayDaily() || PlayShop() ||
            PlayLeague() || PlayPlanetMap())
            return;
    }
    if (state == game::GameStateType::LEVEL_LOST) {
        // PlayAdverts has already run in this call, so a revive video on offer is taken before
        // either of these buttons.
        if (TapMenuButton(retryId) || TapMenuButton(noThanksId)) return;
    }
    if (state == game::GameStateType::LEVEL_COMPLETE) {
        if (TapMenuButton(nextId)) return;
        // The win screen of later levels closes on a tap on its bar.
        const game::MenuGamover_Win_New* win = game::MenuGamover_Win_New::inst.Get();
        const engine::Button* close = win ? win->btn_tapToClose.Get() : nullptr;
        const auto* rect = close ? close->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (rect && close->GetGameObject().ActiveInHierarchy()) {
            engine::Input::InjectTap(rect->GetScreenRect().Center(), 0.0, kFinger);
            nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
        }
    }
}

// Works from the front of the screen to the back: the tab, the rewards popup, an open mission
// card, a finished sequence's box, a locked planet, the hint to the next planet, and last the
// mission pointers. True without a tap means that something still covers the map.
bool Autopilot::PlayPlanetMap() {
    if (!game::MM_Btn_Missions::PlanetsMode()) return false;
    const game::PlanetsMenu* map = game::PlanetsMenu::inst.Get();
    if (!map || game::GSt_prepare::inst->entranceRunning) return false;
    using FS = game::FlowChecker::FlowState;
    if (map->flowChecker.currState == FS::OFF) {
        // The menu came up on another tab: back to the Missions tab.
        const game::MM_Btn_Missions* tab = game::MM_Btn_Missions::inst.Get();
        const engine::Image* bg = tab ? tab->img_bg.Get() : nullptr;
        const auto* rect = bg ? bg->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !bg->GetGameObject().ActiveInHierarchy()) return false;
        engine::Input::InjectTap(rect->GetScreenRect().Center(), 0.0, kFinger);
        nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
        return true;
    }
    if (!map->CanClick()) return false;
    // The rewards popup lies across the map's middle, over the pointers, until it fades.
    if (const game::Income* income = game::Income::inst.Get(); income && income->flowChecker.currState != FS::OFF)
        return true;
    if (const game::PlanetMissionScreen* card = game::PlanetMissionScreen::inst.Get();
        !missionCardIndexed && card && card->panel.Built())
        IndexButtons();
    // An opened card is answered before the map behind it, so a pointer tapped in an earlier turn
    // leads on to its fight.
    if (TapMenuButton(missionPlayId)) return true;
    const game::PlanetsSceneController* planets = game::PlanetsSceneController::inst.Get();
    const game::PlanetScene* planet = planets ? planets->currPlanet.Get() : nullptr;
    // The box stands on the map the whole sequence, but pays only once every mission is won.
    const game::SequencesController* sequences = planet ? planet->sequencesController.Get() : nullptr;
    // Where the box is ready but no part of it can be reached, the road goes on to the missions
    // below.
    if (sequences && sequences->LootboxClaim() && ClaimSequenceBox()) return true;
    // The medal panel turns the map to a planet the medals now open, or the panel is tapped
    // for it: open it.
    if (planet && !planet->unlocked) return TapMenuButton(planetUnlockId);
    const game::NextWorldHintPP* hint = game::NextWorldHintPP::inst.Get();
    if (hint && hint->CanShowNextLockedPlanet() && hint->rt && TapElement(&hint->rt->GetGameObject())) return true;
    // A sequence's closed missions only shake; the open ones come first in the graph. The
    // easiest open mission first, as a careful player would.
    for (int hard = 0; hard < 3; ++hard)
        for (int i = 0; i < 5; ++i) {
            // A planet may list fewer than five pointers, hence the bound check. An index without
            // an entry passes the difficulty filter below and is judged by its button alone. With
            // pointer 0 open at hardness 2 and pointer 3 open at hardness 0, the first round skips
            // 0 and taps 3.
            const game::MissionPointer* p =
                planet && i < planet->list_pointers.Count() ? planet->list_pointers[i] : nullptr;
            if (p && (p->IsLocked() || static_cast<int>(p->missionDescription.missionHardType) != hard)) continue;
            // Pointers of a pack can stand close on the globe, a neighbour's button over part
            // of this one: the finger goes where this button is reached.
            engine::Vector2 point;
            if (buttons->Shown(pointerIds[i]) && buttons->ReachablePoint(pointerIds[i], point)) {
                engine::Input::InjectTap(point, 0.0, kFinger);
                nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
                return true;
            }
            // A shown pointer without a reachable point still gets a tap on its centre; a hidden
            // one is turned down here and the loop goes on.
            if (TapMenuButton(pointerIds[i])) return true;
        }
    return false;
}

// Runs only with the map fully on. An open window is finished before a new one is opened: first
// the patrol's, then the missions', and only with both closed are the buttons that lead to them
// considered.
bool Autopilot::PlayDaily() {
    using FS = game::FlowChecker::FlowState;
    const game::PlanetsMenu* map = game::PlanetsMenu::inst.Get();
    if (!map || map->flowChecker.currState != FS::ON) return false;
    // A popup takes taps only once it has settled.
    if (const game::PatrolScreen* patrol = game::PatrolScreen::inst.Get(); patrol && patrol->flowChecker.currState != FS::OFF) {
        if (patrol->flowChecker.currState != FS::ON) return true;
        if (!patrolIndexed && patrol->parts.Built()) IndexButtons();
        // The claim is pressed first when part of the patrol has paid; the back button is the way
        // out when there is nothing to claim or its button is not on show.
        return (patrol->patrolComplete_partially && TapMenuButton(patrolClaimId)) || TapMenuButton(patrolBackId);
    }
    if (const game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
        dm && dm->flowChecker.currState != FS::OFF) {
        if (dm->flowChecker.currState != FS::ON) return true;
        if (!dmWindowIndexed && DmWindowBuilt(*dm)) IndexButtons();
        // One claim is tapped a turn, and the loop starts over in the next, so the window is
        // closed only when no claim can be tapped any more. The buttons are looked up by the
        // mission's own id at this moment, as the current missions can change: id 3 gives
        // DmClaim3.
        for (int i = 0; i < dm->missionsCurr.Count(); ++i)
            if (dm->missionsCurr[i]->currState == game::DailyMission::State::CLAIM &&
                TapMenuButton(buttons->Find("DmClaim" + std::to_string(dm->missionsCurr[i]->id))))
                return true;
        if (const game::DM_WeeklyMsRewards* weekly = dm->weeklyMsRewards.Get())
            for (const auto& reward : weekly->rewards)
                if (reward && reward->currState == game::DM_MsReward::State::CLAIM &&
                    TapMenuButton(buttons->Find("DmMilestone" + std::to_string(reward->id))))
                    return true;
        return TapMenuButton(dmCloseId);
    }
    // A patrol is claimed once it is over, the missions whenever one waits.
    const game::Patrol_MainButton* patrolButton = game::Patrol_MainButton::inst.Get();
    if (patrolButton && patrolButton->flowChecker.currState == FS::ON && patrolButton->patrolComplete &&
        TapMenuButton(patrolButtonId))
        return true;
    const game::DM_MainButton* dmButton = game::DM_MainButton::inst.Get();
    const game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
    return dmButton && dm && dmButton->flowChecker.currState == FS::ON && dm->CheckClaim() && TapMenuButton(dmButtonId);
}

// While a menu lesson is active, true is returned even without a tap, so that no later road
// presses something the lesson does not point at. False means no lesson is in the way, or that
// another road does the lesson's step.
bool Autopilot::PlayLessons() {
    const game::TutorialController* lesson = game::TutorialController::inst.Get();
    const game::NewMainMenu* bar = game::NewMainMenu::inst.Get();
    if (!lesson || !bar) return false;
    using FS = game::FlowChecker::FlowState;
    if (!lesson->InMenuTutorialActive) {
        // A lesson may end away from the Missions tab; the map's road takes that up itself.
        const game::MM_Btn_Missions* missions = game::MM_Btn_Missions::inst.Get();
        if (game::MM_Btn_Missions::PlanetsMode() || !missions || bar->flowChecker.currState != FS::ON ||
            bar->currMenuBtn.Get() == missions || !missions->isEnabled() || !missions->img_bg)
            return false;
        const auto* rect = missions->img_bg->GetGameObject().GetComponent<engine::RectTransform>();
        return rect && TapAt(rect->GetScreenRect().Center());
    }
    // Inside the daily-missions window the claim lessons point at a claim button, which the
    // window's own road presses.
    if (lesson->DmTutorialActive) {
        // False lets the chain run on to PlayDaily, which presses the claim buttons of the open
        // window.
        const game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
        if (dm && dm->flowChecker.currState != FS::OFF) return false;
    }
    // The hand of the planet map's lesson, once grown.
    const game::JHand* hand = game::JHand::inst.Get();
    if (hand && hand->GetGameObject().ActiveInHierarchy() && hand->tweenTapTutorial.IsActive()) {
        // The hand is followed only when its growth is over; until then the turn is used up
        // without a tap.
        if (!hand->tweenScale.IsActive() && hand->rectTransform) TapAt(hand->rectTransform->PivotScreenPosition());
        return true;
    }
    const game::ShopHint* arrow = lesson->shopHint.Get();
    // The arrow's point is read only when it has both appeared and stopped moving, because a tap
    // at a position on the way would miss the target.
    if (!arrow || !arrow->showing || arrow->tweenArrowShow.IsActive() || arrow->tweenPosGo.IsActive()) return true;
    // Over the item list the arrow points at the list: a person picks a card that merges.
    const game::InventoryMenu* inventory = game::InventoryMenu::inst.Get();
    const game::MergeSystem* merge = game::MergeSystem::inst.Get();
    // The arrow's parent tells this step from the lesson's others: only under rt_decoParent does
    // the arrow mean the whole list and not a single button.
    if (lesson->mergeTutorialActive && merge && inventory && inventory->rt_decoParent &&
        arrow->GetTransform().Parent() == &inventory->rt_decoParent->GetTransform()) {
        const engine::Rect list = inventory->rt_decoParent->GetScreenRect();
        const game::EquipTypePoolsController* pools = game::EquipTypePoolsController::inst.Get();
        if (!pools) return true;
        for (const auto& [id, items] : pools->instances_primID_rarLvl)
            for (int i = 0; i < items.Count(); ++i) {
                const game::EquipItem* item = items[i];
                if (!item || !item->rt || !item->GetGameObject().ActiveInHierarchy() || !merge->IsInMergeableGroup(item))
                    continue;
                const engine::Vector2 at = item->rt->GetScreenRect().Center();
                // A card scrolled out of the list stays active, so its centre is checked against
                // the list's rectangle; a tap outside it would land on something else. With no
                // fitting card in view, the turn passes without a tap.
                if (list.Contains(at)) return TapAt(at);
            }
        return true;
    }
    return TapAt(arrow->HoleScreenPoint());
}

// Checks the tap pause itself, because Update calls it directly and not through PlayMenus. The
// popup is searched for in the world each time, as no index exists yet in the start scene.
bool Autopilot::PlayConsent() {
    if (engine::Time::UnscaledTime() < nextMenuTap) return false;
    if (const game::GDPR* consent = GetGameObject().GetWorld().FindObjectOfType<game::GDPR>())
        if (const engine::Button* agree = consent->agreeButton.Get())
            if (const auto* rect = agree->GetGameObject().GetComponent<engine::RectTransform>())
                return TapAt(rect->GetScreenRect().Center());
    return false;
}

// Like the consent, this keeps its own pause check, since Update also calls it during a fight. It
// answers with the later button, and a true result makes Update leave out the fight for that
// frame.
bool Autopilot::PlayRating() {
    if (engine::Time::UnscaledTime() < nextMenuTap) return false;
    const game::RateUs* rate = game::RateUs::inst.Get();
    if (!rate || !rate->isActive || !rate->btn_later) return false;
    const auto* rect = rate->btn_later->GetGameObject().GetComponent<engine::RectTransform>();
    return rect && TapAt(rect->GetScreenRect().Center());
}

// The constant true lets callers end with a condition followed by this call, and so report a used
// turn only when a tap was really sent.
bool Autopilot::TapAt(engine::Vector2 point) {
    engine::Input::InjectTap(point, 0.0, kFinger);
    nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
    return true;
}

bool Autopilot::ClaimSequenceBox() {
    // The box can stand under the lock of one of its own missions: a tap on its middle would
    // reach the lock, so the finger goes to a part of the box left uncovered. A box covered
    // whole waits while the open missions are played.
    engine::Vector2 point;
    if (!buttons->Shown(sequenceBoxId) || !buttons->ReachablePoint(sequenceBoxId, point)) return false;
    engine::Input::InjectTap(point, 0.0, kFinger);
    nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
    return true;
}

// True means that something lies over the screen, tapped or not, and the menus below must wait.
bool Autopilot::PlayAdverts() {
    const game::GameStateType state = game::GameManager::inst->GetGameState();
    // Only PREPARE sets the count back. As one tapped offer blocks the next, a video taken after a
    // lost fight also uses up the win bonus if no PREPARE comes in between.
    if (state == game::GameStateType::PREPARE) videosAskedOnScreen = 0;
    // A full-screen advert covers everything: watched to its end, then closed.
    if (const engine::LocalAdvertService* ads = engine::Services::GetLocalAdverts(); ads && ads->Current()) {
        // The close button is left alone while seconds remain, but the turn is still used up, so
        // no tap goes to the screen under the advert.
        if (ads->SecondsLeft(engine::Time::RealtimeSinceStartupPrecise()) <= 0.0) TapMenuButton(advertCloseId);
        return true;
    }
    if (game::SkipitFX::IsActive()) return true;
    if (TapMenuButton(storeBuyId)) return true;
    const game::AdsController* front = game::AdsController::inst.Get();
    if (!front || !front->IsRVready() || videosAskedOnScreen > 0) return false;
    // One video a fight for each offer: the revive's, then the win screen's bonus.
    const int offered = state == game::GameStateType::LEVEL_LOST       ? reviveVideoId
                        : state == game::GameStateType::LEVEL_COMPLETE ? winBonusId
                                                                        : -1;
    // The -1 stands for a state that offers no video.
    if (offered < 0 || !buttons->Shown(offered)) return false;
    if (offered == winBonusId) {
        const game::MenuGamover_Win_New* win = game::MenuGamover_Win_New::inst.Get();
        const engine::Button* close = win ? win->btn_tapToClose.Get() : nullptr;
        // The bonus waits until the win screen's own close button is live, and is not counted as
        // asked before that.
        if (!close || !close->interactable) return false;
    }
    ++videosAskedOnScreen;
    return TapMenuButton(offered);
}

bool Autopilot::TapTab(const engine::Ref<engine::Image>& tabBackground) {
    const engine::Image* bg = tabBackground.Get();
    return TapElement(bg ? &bg->GetGameObject() : nullptr);
}

// Makes two visits per level from level 3 on: first the shop, then the loot boxes. shopLevel and
// lootBoxLevel remember the level each visit was finished for, and both visits use shopStep for
// their progress. False at the end of a visit lets the map's road leave the tab.
bool Autopilot::PlayShop() {
    using FS = game::FlowChecker::FlowState;
    const int level = game::PrefsProgress::level;
    const game::NewMainMenu* bar = game::NewMainMenu::inst.Get();
    game::IAP_Controller* shop = game::IAP_Controller::inst.Get();
    if (level < 3 || !bar || bar->flowChecker.currState != FS::ON || !shop) return false;
    const float now = engine::Time::UnscaledTime();
    if (shopLevel != level) {
        // A shop tab that is not enabled leaves shopLevel as it was, so the visit is tried again
        // in later turns and the loot boxes wait behind it.
        if (shop->flowChecker.currState == FS::OFF) {
            const game::MM_Btn_IAP* tab = game::MM_Btn_IAP::inst.Get();
            return tab && tab->isEnabled() && TapTab(tab->img_bg);
        }
        if (shop->flowChecker.currState != FS::ON) return true;
        if (!shopIndexed && shop->faces.Built()) IndexButtons();
        // The combo's video, one cores pack from the store, then the coins the cores buy.
        switch (shopStep++) {
            // Each step gets one try. If the combo is tapped, the turn ends with shopStep at 1 and
            // the next turn goes on with the pack; if it cannot be tapped, the fall-through tries
            // the pack in the same turn. Each later case sets shopStep itself because a
            // fall-through skips the increment in the switch.
            case 0:
                if (shop->CanBuySomething() && game::AdsController::inst && game::AdsController::inst->IsRVready() &&
                    TapMenuButton(comboId))
                    return true;
                [[fallthrough]];
            case 1:
                shopStep = 2;
                if (!coresPackIds.empty() && TapMenuButton(coresPackIds.front())) return true;
                [[fallthrough]];
            case 2: {
                shopStep = 3;
                const auto& offers = shop->offers_golda;
                for (size_t i = 0; i < offers.size() && i < coinOfferIds.size(); ++i)
                    if (offers[i] && offers[i]->payPrice <= static_cast<float>(game::PrefsCurrencies::cores) &&
                        TapMenuButton(coinOfferIds[i]))
                        return true;
                [[fallthrough]];
            }
            default:
                // Everything was tried: the step goes back to zero for the loot boxes, and the
                // level is noted so that the shop is left alone until the next one.
                shopStep = 0;
                shopLevel = level;
                return false;  // the map's road takes the Missions tab again
        }
    }
    if (lootBoxLevel == level) return false;
    const game::LootBoxesMenuController* boxes = game::LootBoxesMenuController::inst.Get();
    if (!boxes) return false;
    if (boxes->flowChecker.currState == FS::OFF) {
        const game::MM_Btn_Lootboxes* tab = game::MM_Btn_Lootboxes::inst.Get();
        // A closed menu with lootBoxVisitStarted already set means the visit is over or the menu
        // did not open. That, and a tab that cannot be tapped, ends the visit for this level
        // without another try.
        if (!lootBoxVisitStarted && tab && tab->isEnabled() && TapTab(tab->img_bg)) {
            lootBoxVisitStarted = true;
            visitEnds = now + 6.0f;
            return true;
        }
        lootBoxVisitStarted = false;
        lootBoxLevel = level;
        return false;
    }
    if (boxes->flowChecker.currState != FS::ON) return true;
    // Boxes being opened come first; then the free ones for a video, then one it can pay for.
    // The visit ends a few seconds after its last tap.
    const auto tapped = [&](int id) {
        if (!TapMenuButton(id)) return false;
        // Replaces the end of the visit and does not add to it: opened at 20, the visit runs to
        // 26; a tap at 24 moves that to 28, and one at 21 would bring it forward to 25.
        visitEnds = now + 4.0f;
        return true;
    };
    if (tapped(openBoxesId)) return true;
    // The panel on show takes taps once it has slid in: free boxes for a video, then a box of
    // its kind when the cores pay for it.
    const game::LootBoxSubMenu* panel = boxes->currBuyModule.Get();
    // Here shopStep 0 means nothing tried, 1 means free boxes asked for, and 2 means the purchase
    // had its turn. Only the simple panel has free boxes.
    if (panel && panel->IsOn() && boxes->CanClick() && shopStep <= 1) {
        const int cores = game::PrefsCurrencies::cores;
        const auto* simple = dynamic_cast<const game::LootBoxSM_buySimple*>(panel);
        if (simple && shopStep == 0 && simple->CanGetBoxesForRV() && game::AdsController::inst &&
            game::AdsController::inst->IsRVready()) {
            shopStep = 1;
            if (tapped(freeBoxesId)) return true;
        }
        // Set before the price is looked at, so one visit buys at most one box. With too few cores
        // for the panel's kind the purchase is passed over, and only opening boxes and waiting
        // remain.
        shopStep = 2;
        switch (panel->lootBoxType) {
            case game::LootBoxType::SIMPLE:
                if (cores >= game::MyFirebaseRemoteConfig::green_box_price_cores && tapped(buyBoxId)) return true;
                break;
            case game::LootBoxType::ADVANCED:
                if (cores >= game::MyFirebaseRemoteConfig::blue_box_price_cores && tapped(buyAdvancedId)) return true;
                break;
            case game::LootBoxType::ULTRA:
                if (cores >= game::MyFirebaseRemoteConfig::red_box_price_cores && tapped(buyUltraId)) return true;
                break;
        }
    }
    // The time left gives boxes just bought or earned the chance to bring up their opening screen,
    // which is tapped above.
    if (now < visitEnds) return true;
    shopStep = 0;
    lootBoxVisitStarted = false;
    lootBoxLevel = level;
    return false;
}

// Works on the object itself and needs no index, so it also serves parts that were built after the
// last scan. A null or hidden element gives false.
bool Autopilot::TapElement(const engine::GameObject* element) {
    const auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !element->ActiveInHierarchy()) return false;
    engine::Input::InjectTap(rect->GetScreenRect().Center(), 0.0, kFinger);
    nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
    return true;
}

bool Autopilot::UnlockableOnMap() const {
    const game::PlanetsMenu* map = game::PlanetsMenu::inst.Get();
    if (!map || map->flowChecker.currState != game::FlowChecker::FlowState::ON) return false;
    // The medal panel offers a planet the medals open, or the map already shows it.
    const game::NextWorldHintPP* hint = game::NextWorldHintPP::inst.Get();
    if (hint && hint->CanShowNextLockedPlanet()) return true;
    const game::PlanetsSceneController* planets = game::PlanetsSceneController::inst.Get();
    const game::PlanetScene* planet = planets ? planets->currPlanet.Get() : nullptr;
    // Reaching the price exactly is enough: 30 points open a planet that costs 30.
    return planet && !planet->unlocked && game::PrefsCurrencies::planetPoints >= planet->costPlanetPointsToUnlock;
}

// Goes to the league for two reasons: a reward to claim, or a turn for a league fight after one on
// the map. Once its screen is opening or busy, true keeps the map's road from leaving it.
bool Autopilot::PlayLeague() {
    game::PVPscreenMenu* league = game::PVPscreenMenu::inst.Get();
    const game::MM_Btn_PVP* tab = game::MM_Btn_PVP::inst.Get();
    if (!league || !tab || !tab->isEnabled()) return false;
    if (game::PrefsCurrencies::planetPoints < game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals)
        return false;
    if (game::GSt_prepare::inst->entranceRunning) return true;
    using FS = game::FlowChecker::FlowState;
    using State = game::PVPscreenMenu::PvpCurrState;
    const bool claim = game::PVPscreenMenu::currState == State::CLAIM;
    if (league->flowChecker.currState == FS::OFF) {
        // A claim is fetched whatever kind of fight is next; without one, the league waits its
        // turn and also lets a planet that can be opened go first.
        if (!claim && !nextFightInLeague) return false;
        // The map has just turned to a planet the medals open: that comes first.
        if (!claim && UnlockableOnMap()) return false;
        return TapTab(tab->img_bg);
    }
    if (league->flowChecker.currState != FS::ON) return true;
    const game::MatchmakingScreen* roulette = league->matchmakingScreen.Get();
    if (game::PVPscreenMenu::pvpBattleStarted || (roulette && roulette->isActive)) return true;
    // The result popups close by themselves once they have paid.
    const game::FlowChecker* popups[] = {
        league->congratsMilestone ? &league->congratsMilestone->flowChecker : nullptr,
        league->congratsWeekly_ok ? &league->congratsWeekly_ok->flowChecker : nullptr,
        league->congratsWeekly_fail ? &league->congratsWeekly_fail->flowChecker : nullptr};
    for (const game::FlowChecker* popup : popups)
        if (popup && popup->currState != FS::OFF) return true;
    if (claim) {
        // The result of the tap is ignored on purpose: if the button is not on show yet, the road
        // stays here and tries again.
        TapElement(league->go_btnClaim.Get());
        return true;
    }
    // With nothing left to do, false passes the turn to PlayPlanetMap, which finds the map off and
    // taps the Missions tab.
    if (!nextFightInLeague) return false;
    TapElement(league->go_btnPlay.Get());
    return true;
}

// The common end of most menu roads. An id below zero or a hidden button gives false, so callers
// can chain several candidates with a logical or and the first one on show wins.
bool Autopilot::TapMenuButton(int id) {
    if (id < 0 || !buttons->Shown(id)) return false;
    engine::Input::InjectTap(buttons->Centre(id), 0.0, kFinger);
    nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
    return true;
}

void Autopilot::Tap(game::ControlButton* button) {
    engine::Input::InjectTap(ScreenPoint(*button), 0.0, kFinger);
}

// Puts the finger down and leaves it there. Its position is kept because AimFinger works out each
// drag from it and Lift has to end the touch where it last was.
void Autopilot::Press(game::ControlButton* button) {
    finger = ScreenPoint(*button);
    engine::Input::InjectTouch(kFinger, finger, engine::TouchPhase::Began);
    holding = true;
    heldSince = engine::Time::UnscaledTime();
}

void Autopilot::Lift() {
    engine::Input::InjectTouch(kFinger, finger, engine::TouchPhase::Ended);
    holding = false;
}

// Does one thing a frame, in order of urgency: serve a finger already down, dodge, block, hold
// back, attack. While the finger is down, nothing below that branch runs, so a press has to be
// lifted before a dodge is possible.
void Autopilot::Fight() {
    game::ControlButtonsController* panel = game::ControlButtonsController::inst.Get();
    game::EnemyController* director = game::EnemyController::inst.Get();
    const game::PlayerController* player = game::PlayerController::inst.Get();
    if (!panel || !director || !player) return;
    const game::Enemy* enemy = director->enemyCurr.Get();
    game::ControlButton* dodges[2] = {panel->buttonDodgeLeft.Get(), panel->buttonDodgeRight.Get()};
    if (!dodgeLeftNext) std::swap(dodges[0], dodges[1]);
    const game::TutorialController* lesson = game::TutorialController::inst.Get();

    float blowIn = 0.0f;
    const bool blow = enemy && BlowComing(*enemy, blowIn);
    const bool dodgeNow = (blow && blowIn <= dodgeLead) || (lesson && lesson->dodgeTutorialActive);
    // The blow's condition is the same as for the dodge, so against a blow the block is used only
    // when neither dodge button is usable; a block lesson asks for it by itself.
    const bool blockNow = (blow && blowIn <= dodgeLead) || (lesson && lesson->blockTutorialActive);

    if (holding) {
        engine::Vector3 target;
        const float heldFor = engine::Time::UnscaledTime() - heldSince;
        float error = 0.0f;
        // Without a target the error stays zero, which counts as aimed, so the press can still
        // end.
        if (enemy && TargetOf(*enemy, target)) {
            engine::Vector2 next = finger;
            error = AimFinger(target, next);
            if (next.x != finger.x || next.y != finger.y) {
                finger = next;
                engine::Input::InjectTouch(kFinger, finger, engine::TouchPhase::Moved);
                // The pivot needs to follow the drag first, so the release is judged only in a
                // frame in which the finger stays put.
                return;  // one change of the finger a frame
            }
        }
        // Let go once the action may be released and the aim is on, or the blow is coming.
        const bool releasable = player->actionReleaseAllowed || !player->actionPreparing;
        // A coming blow excuses a poor aim but not an action that may not be released yet; only
        // the longest hold overrides both.
        if ((releasable && (error <= aimTolerance || blow)) || heldFor >= longestHold) Lift();
        return;
    }
    if (dodgeNow) {
        for (int i = 0; i < 2; ++i) {
            if (!Usable(dodges[i])) continue;
            Tap(dodges[i]);
            // The sides take turns: after a left dodge this turns false and the right comes first.
            // If the left was not usable and the right was tapped, the left is first again.
            dodgeLeftNext = dodges[i] != panel->buttonDodgeLeft.Get();
            return;
        }
    }
    if (player->dodge) return;
    if (blockNow && Usable(panel->buttonBlock.Get()) && !player->blocking) {
        Press(panel->buttonBlock.Get());
        return;
    }
    // No attack into a blow that lands before the punch would.
    if (blow && blowIn <= 1.0f) return;
    // A new attack waits until the last one is neither being prepared nor carried out.
    if (!enemy || enemy->knockedOut || player->actionPreparing || player->actionIsPerforming) return;
    for (game::ControlButton* attack : {static_cast<game::ControlButton*>(panel->buttonAttackRight.Get()),
                                        static_cast<game::ControlButton*>(panel->buttonAttackLeft.Get())}) {
        if (!Usable(attack)) continue;
        Press(attack);
        return;
    }
}

// Picks the first active trigger on a part still attached, in the order of bodyParts, and falls
// back to a point two units above the enemy's origin. A herd has members in place of parts and
// goes its own way. The target is written only when the result is true.
bool Autopilot::TargetOf(const game::Enemy& enemy, engine::Vector3& target) {
    if (const auto* herd = dynamic_cast<const game::SmallEnemiesHerd*>(&enemy)) return MemberTargetOf(*herd, target);
    for (const engine::Ref<game::EnemyModule>& part : enemy.bodyParts) {
        if (!part || part->tossed || part->componentModule) continue;
        for (const engine::Ref<game::EnemyModuleTrigger>& trigger : part->triggers) {
            if (!trigger || !trigger->GetGameObject().ActiveInHierarchy()) continue;
            target = trigger->GetCenterPos();
            return true;
        }
    }
    if (!enemy.transform) return false;
    target = enemy.transform->Position() + engine::Vector3{0.0f, 2.0f, 0.0f};
    return true;
}

bool Autopilot::MemberTargetOf(const game::SmallEnemiesHerd& herd, engine::Vector3& target) {
    // The member nearest the aim's line, so the finger drags the least.
    const game::ObservableParent* pivot = game::ObservableParent::inst.Get();
    if (!pivot) return false;
    const engine::Vector3 from = pivot->GetTransform().Position();
    const engine::Vector3 forward = pivot->GetTransform().Forward();
    // A cosine lies between -1 and 1, so -2 lets the first usable member in even if it stands
    // behind the pivot, and at the end still tells that none was found.
    float best = -2.0f;
    for (int i = 0; i < herd.enemiesCurr.Count(); ++i) {
        const game::SmallEnemyAbstract* member = herd.enemiesCurr[i];
        const game::SmallEnemyCollider* trigger = member ? member->enemyCollider.Get() : nullptr;
        if (!trigger || member->destroyed || !member->inUse || !trigger->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Vector3 at = trigger->GetCenterPos();
        const engine::Vector3 d = at - from;
        const float m = d.Magnitude();
        // The cosine of the angle to the aim's line: nearer to 1 is nearer to the line, whatever
        // the distance. A member exactly at the pivot would divide by zero and counts as dead
        // ahead. Of 0.90, 0.97 and 0.97 the second wins, as an equal value does not replace it.
        const float cosine = m > 0.0f ? engine::Vector3::Dot(d, forward) / m : 1.0f;
        if (cosine <= best) continue;
        best = cosine;
        target = at;
    }
    return best > -2.0f;
}

// Returns how far the aim is off, in degrees, on the worse of the two axes. The caller passes its
// finger position in next, which changes only when a drag is needed; an unchanged next is how
// Fight knows that it may think about letting go.
float Autopilot::AimFinger(engine::Vector3 target, engine::Vector2& next) const {
    const game::ObservableParent* pivot = game::ObservableParent::inst.Get();
    // Where dragging does not aim, zero reports a perfect aim, so Fight does not hold the press
    // for it.
    if (!pivot || !pivot->onFireButtonPressed || pivot->swordAimingMode) return 0.0f;
    const engine::Transform& t = pivot->GetTransform();
    const engine::Transform* parent = t.Parent();
    // The pivot's position is relative to its parent, so the target is brought into the same space
    // before the two are subtracted.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    const engine::Vector3 d = local - t.localPosition;
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    // The height is negated because a positive pitch looks down: one unit up and one unit ahead
    // gives -45 degrees.
    const float pitch = std::atan2(-d.y, horizontal) * kRadToDeg;
    const engine::Vector3 rot = game::Tween::GetRotation(t);
    // The wanted angle is limited to what the pivot can reach. With a target at 50 degrees, a
    // limit of 40 and a rotation of 38, the error is 2; measured to the target itself it could not
    // drop below 10, and the aim might never count as good.
    const float dYaw = std::clamp(yaw, -pivot->rotRange.y, pivot->rotRange.y) - rot.y;
    const float dPitch = std::clamp(pitch, -pivot->rotRange.x, pivot->rotRange.x) - rot.x;
    const float error = std::max(std::fabs(dYaw), std::fabs(dPitch));
    // Stops correcting at half the tolerance that Fight accepts, so the finger comes to rest
    // inside the accepted range and not on its edge.
    if (error <= aimTolerance * 0.5f) return error;
    // The pivot turns rotStepModifier degrees per centimetre of drag.
    const float pixelsPerDegree = engine::Screen::Dpi() / 2.54f / pivot->rotStepModifier;
    // At 254 dots per inch a centimetre is 100 pixels; with 20 degrees per centimetre, one degree
    // takes 5 pixels, and an error of 4 degrees drags the finger 20 to the right. The vertical
    // sign is reversed because looking further down needs a smaller y. The clamp keeps the finger
    // on the screen.
    next.x = std::clamp(finger.x + dYaw * pixelsPerDegree, 1.0f, static_cast<float>(engine::Screen::Width() - 1));
    next.y =
        std::clamp(finger.y - dPitch * pixelsPerDegree, 1.0f, static_cast<float>(engine::Screen::Height() - 1));
    return error;
}

}  // namespace content

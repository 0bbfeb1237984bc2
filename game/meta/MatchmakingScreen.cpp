/*
 * Plays the search for a league opponent as a chain of tweens, then sets up the arena. Init reads
 * the authored sizes and builds the tweens, so it must run before ShowUp, which picks the card the
 * strip stops on, has the enemy director prepare it and starts the tweens with staggered delays.
 * Completion callbacks carry control from there: the roulette's end runs OnRouletteStopped, that
 * starts the get-ready tween, and its end launches the StartBattle routine. Closing the screen
 * clears isActive, which the routine reads after its wait.
 */
#include "game/meta/MatchmakingScreen.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/MainCamera.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/FakeOpponentVar.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpRealPlayerRobotView.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/NewMainMenu.h"

namespace game {

namespace {

// Borrows the equipment slots' curve for the VS wiggle; without that controller the result is 0
// and the VS sign stays in place.
float Bump(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : 0.0f;
}

void Show(engine::Component* c, bool on) {
    if (c) c->GetGameObject().SetActive(on);
}

// The planet whose arena a league match takes: the one in front when it is open, else the
// first planet.
PlanetScene* MatchPlanet() {
    // Null without a map; StartBattle then leaves the saved background choice as it was.
    PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    if (!map) return nullptr;
    if (PlanetScene* front = map->currPlanet.Get(); front && front->unlocked) return front;
    return map->GetPlanetByType(PlanetType::EARTH);
}

}  // namespace

void MatchmakingScreen::SetScale(const engine::Ref<engine::RectTransform>& r, float x, float y) {
    if (engine::RectTransform* rect = r.Get()) rect->GetTransform().localScale = {x, y, 1.0f};
}

void MatchmakingScreen::Init() {
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    for (const engine::Ref<FakeOpponentVar>& card : fakeOpponentVars)
        if (card) card->TakeImagesFromChildren();
    if (!playerView) playerView = GetGameObject().GetComponentInChildren<PvpRealPlayerRobotView>(true);
    if (PvpRealPlayerRobotView* view = playerView.Get()) view->TakeImagesFromChildren();
    if (engine::RectTransform* strip = rt_fakeOpponentsContent.Get())
        if (auto* grid = strip->GetGameObject().GetComponent<engine::GridLayoutGroup>()) {
            // The roulette's travel is counted in whole cells, so the size comes from the grid
            // that lays the cards out.
            cellWidth = grid->cellSize.x;
            cellSpacingX = grid->spacing.x;
        }
    if (rt_vs) {
        vsPosY = rt_vs->anchoredPosition.y;
        // Must be read while the sign still has its authored scale, since ShowUp sets it to zero.
        // With a maximum of 3 and an authored scale of 1 the difference is 2.
        vs_deltaScaleToNorm = vs_maxScale - rt_vs->GetTransform().localScale.x;
    }
    colors_vs.clear();
    // A missing image still gets an entry, which keeps both lists on the same index.
    for (const engine::Ref<engine::Image>& image : imgs_vs) colors_vs.push_back(image ? image->color : engine::Color::White());

    tween_captionShowUp = TweenValue(0.15f, [this](float v) {
        if (txt_searching) txt_searching->color = {1.0f, 1.0f, 1.0f, v};
        if (txt_dots) txt_dots->color = {1.0f, 1.0f, 1.0f, v};
    });
    // No step function: the half-second loop serves just its repeat callback, which takes the
    // caption through 0, 1, 2, 3 dots and back to 0.
    tween_dots = TweenValue(0.5f, nullptr);
    tween_dots.looping = Tween::Looping::REPEAT;
    tween_dots.onRepeat = [this] {
        dots = dots >= 3 ? 0 : dots + 1;
        if (txt_dots) txt_dots->text.assign(static_cast<size_t>(dots), '.');
    };
    tween_realPlayerShowUp = TweenValue(0.25f, [this](float v) { SetScale(rt_realPlayer, v, v); }, &Easing::OutBack::inst);
    tween_vsShowUp = TweenValue(0.43f, [this](float v) {
        // Shrinks from the maximum to the authored scale: 3 - 2 * 0 = 3 at the start, 3 - 2 * 1 =
        // 1 at the end, dipping a little below 1 on the way because OutBack overshoots.
        const float s = vs_maxScale - vs_deltaScaleToNorm * Easing::OutBack::inst.Evaluate(v);
        SetScale(rt_vs, s, s);
        // Fades by multiplying the authored alpha, so a half-transparent image ends at half, not
        // opaque.
        for (size_t i = 0; i < imgs_vs.size() && i < colors_vs.size(); ++i)
            if (engine::Image* image = imgs_vs[i].Get()) image->color = Tween::GetColorWithAlphaMultiplied(colors_vs[i], v);
    });
    tween_vsShowUp.onComplete = [this] {
        if (pe_circlesVS) pe_circlesVS->Play();
    };
    tween_opponentShowUp = TweenValue(0.25f, [this](float v) { SetScale(rt_opponent, v, v); }, &Easing::OutBack::inst);
    // The 2 s here is a placeholder; ShowUp sets the length for each match. Despite its name,
    // chosenOpponent_deltaY is a distance along x.
    tween_roulette = TweenValue(2.0f, [this](float v) {
        if (engine::RectTransform* strip = rt_fakeOpponentsContent.Get())
            strip->anchoredPosition = {fakeOpponentsContent_stdPosX - chosenOpponent_deltaY * v, strip->anchoredPosition.y};
    }, &Easing::OutQuad::inst);
    tween_roulette.onComplete = [this] { OnRouletteStopped(); };
    tween_vsWiggle = TweenValue(0.45f, [this](float v) {
        if (rt_vs) rt_vs->anchoredPosition = {40.0f * Bump(v), vsPosY};
    });
    tween_getReady = TweenValue(0.45f, [this](float v) {
        SetScale(rt_txtGetReady, v, v);
        for (const engine::Ref<engine::RectTransform>& line : rts_lines) SetScale(line, v, 1.0f);
    }, &Easing::OutBack::inst);
    tween_getReady.onStartDelayComplete = [this] { Show(rt_txtGetReady.Get(), true); };
    tween_getReady.onComplete = [this] { StartRoutine(StartBattle()); };
    tween_showHide = TweenValue(0.2f, [this](float v) { SetScale(rt, v, v); }, &Easing::InQuad::inst);
    // Run backward, v falls from 1 to 0, so the screen shrinks away before it is switched off.
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.onComplete = [this] { GetGameObject().SetActive(false); };
    Deact();
}

void MatchmakingScreen::ShowUp(float hardnessPercent) {
    GetGameObject().SetActive(true);
    isActive = true;
    if (PvpRealPlayerRobotView* view = playerView.Get()) view->Prepare();

    const int n = static_cast<int>(fakeOpponentVars.size());
    // Index of the winning card, capped at the last one. An empty list gives -1 at most, and the
    // range check below then leaves no chosen card.
    const int count = std::min(engine::Random::Range(10, n), n - 1);
    // Longer spins take longer: with 21 cards, stopping at index 15 gives 2 + 1.5 * 5 / 10 = 2.75
    // s, and the last card gives 3.5 s. The max avoids dividing by zero at 11 cards.
    rouletteTime = 2.0f + 1.5f * std::clamp(static_cast<float>(count - 10) / static_cast<float>(std::max(1, n - 11)), 0.0f, 1.0f);
    for (int i = 0; i < count; ++i)
        if (FakeOpponentVar* card = fakeOpponentVars[static_cast<size_t>(i)].Get()) card->Prepare(-1, -1, -1);
    chosenOpponent = count >= 0 && count < n ? fakeOpponentVars[static_cast<size_t>(count)] : nullptr;
    if (EnemyController* enemies = EnemyController::inst.Get()) enemies->PreparePvP(hardnessPercent, chosenOpponent.Get());

    if (engine::RectTransform* strip = rt_fakeOpponentsContent.Get()) strip->anchoredPosition = {0.0f, 0.0f};
    chosenOpponent_deltaY = (cellWidth + cellSpacingX) * static_cast<float>(count + 1);

    // A hide still shrinking from the last close would go on scaling the screen and switch it off
    // at its end.
    tween_showHide.Break();
    SetScale(rt, 1.0f, 1.0f);
    Show(txt_searching.Get(), true);
    Show(txt_dots.Get(), true);
    dots = 0;
    if (txt_dots) txt_dots->text.clear();
    Show(rt_txtGetReady.Get(), false);
    tween_captionShowUp.Start();
    tween_dots.Start();

    for (const engine::Ref<engine::RectTransform>& line : rts_lines) SetScale(line, 0.0f, 1.0f);
    SetScale(rt_realPlayer, 0.0f, 0.0f);
    SetScale(rt_opponent, 0.0f, 0.0f);
    SetScale(rt_vs, 0.0f, 0.0f);
    if (rt_vs) rt_vs->anchoredPosition = {0.0f, vsPosY};
    tween_vsWiggle.Break();

    tween_realPlayerShowUp.Start(0.08f);
    tween_vsShowUp.Start(0.32f);
    tween_opponentShowUp.Start(0.56f);
    tween_roulette.SetTime(rouletteTime);
    // Shares the opponent frame's delay, so the strip starts to move as the frame grows in.
    tween_roulette.Start(0.56f);
}

void MatchmakingScreen::OnRouletteStopped() {
    if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->OnOpponentChosen();
    engine::Log::Infof("league match: the roulette stopped after {:.1f} s", rouletteTime);
    if (pe_circlesVS) {
        pe_circlesVS->Stop();
        pe_circlesVS->Clear();
    }
    tween_dots.Break();
    Show(txt_searching.Get(), false);
    Show(txt_dots.Get(), false);
    tween_vsWiggle.Start();
    // The delay leaves the wiggle a head start; the text stays hidden until it has passed.
    tween_getReady.Start(0.3f);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayGunReloadSound(1.0f);
}

engine::Routine MatchmakingScreen::StartBattle() {
    co_await engine::WaitSeconds{wait_startBattle};
    // StopAll breaks tweens, not this routine, so a screen closed during the wait is caught here.
    if (!isActive) co_return;
    if (PlanetScene* planet = MatchPlanet())
        PrefsPlanets::SetPlanetBGselected(planet->planetType, planet->GetRandomBackgroundID());
    if (BackgroundController* backgrounds = BackgroundController::inst.Get()) {
        const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
        backgrounds->SetCurrBackground(map ? map->GetCurrentBG() : nullptr);
        backgrounds->PrepareCurrBackground(true);
    }
    if (MainCamera* camera = MainCamera::inst.Get()) camera->Prepare();
    if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->HideDown();
    if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->HideDown();
}

// Breaking the roulette and get-ready tweens cuts the chain that leads to the battle.
void MatchmakingScreen::StopAll() {
    tween_roulette.Break();
    tween_vsWiggle.Break();
    tween_getReady.Break();
    tween_dots.Break();
    if (pe_circlesVS) {
        pe_circlesVS->Stop();
        pe_circlesVS->Clear();
    }
}

void MatchmakingScreen::HideDown(bool onPVPmenuHide) {
    if (!isActive) return;
    isActive = false;
    StopAll();
    // When the league menu itself is hiding, the shrink is skipped and this object stays switched
    // on.
    if (onPVPmenuHide) return;
    tween_showHide.Start();
}

// The immediate close, without the shrink; Init also ends with it, so the screen starts hidden.
void MatchmakingScreen::Deact() {
    isActive = false;
    StopAll();
    tween_showHide.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game

#pragma once
// The whole game scene on a fresh in-memory store, stepped at 60 frames per second.
#include <functional>
#include <string>

#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/FlowChecker.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/IncomeVIP.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "game/ui/EarnedSkipitsEffect.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/TutorialController.h"
#include "support/PromotionsSeen.h"
#include "support/TestScene.h"

// Outside the fixture, so that its default members are complete where the constructor's
// default argument needs them.
struct GameSceneBuiltUpFront {
    bool roster = true;
    bool ui = true;
    bool equipment = true;
    // The rating asked for and answered, so that its popup covers no menu a test taps.
    bool rateUsAnswered = true;
    // The purchase promotions were seen long ago, so none covers the screens a test taps.
    bool promotionsSeen = true;
};

struct GameSceneFixture {
    static constexpr float kFrame = 1.0f / 60.0f;

    // level 0 keeps the first-launch level (1); an empty storeFile is a store in memory. Without
    // freshStore the start-up reads the store the test has already opened and filled, as after a
    // restart. Tests reach into any enemy of the roster, prepared for a fight or not, so each is
    // built whole at once; the game builds one on its first need.
    // Likewise the interface's screens that the game builds on their first show, and every
    // item's equipment, which the game builds when a slot first equips it; `upFront` says which.
    using BuiltUpFront = GameSceneBuiltUpFront;
    explicit GameSceneFixture(int level = 0, bool robotDamaged = false, const std::string& storeFile = "",
                              bool freshStore = true, BuiltUpFront upFront = {}) {
        const bool opened = !storeFile.empty() && engine::PlayerPrefs::Open(storeFile);
        if (!opened && (freshStore || !engine::PlayerPrefs::IsOpen())) engine::PlayerPrefs::OpenInMemory();
        if (upFront.rateUsAnswered) engine::PlayerPrefs::SetInt("s0id4434", 1);
        engine::Input::Install(scene.world);
        if (upFront.promotionsSeen) MarkPromotionsSeen();
        content::BuildGameScene(scene.world);
        if (upFront.roster) BuildWholeRoster();
        // Tests reach into the planets' bodies, which the game builds when the map first shows.
        if (auto* map = game::PlanetsSceneController::inst.Get()) map->planetBodies.Ensure();
        // Tests read the reward fly-effects' pools, which the game fills on their first flight.
        EnsureFlyEffectPools();
        if (upFront.ui) BuildHiddenScreens();
        if (auto* pools = scene.world.FindObjectOfType<game::EquipTypePoolsController>(true);
            pools && upFront.equipment)
            for (auto* tmpl : pools->GetGameObject().GetComponentsInChildren<game::EquipItem>(true))
                tmpl->equipmentPart.Ensure();
        // The store has been read by the start-up; the first frame's PREPARE reads these.
        if (level > 0) game::PlayerPrefsController::level = level;
        if (robotDamaged) game::PlayerPrefsController::playerRobotIsDamaged(true);
        scene.Step(kFrame);  // the manager's first frame
    }

    static void BuildWholeRoster() {
        game::EnemyController* director = game::EnemyController::inst.Get();
        if (!director) return;
        for (const engine::Ref<game::Enemy>& e : director->enemies)
            if (e) e->body.Ensure();
        if (director->ridodev) director->ridodev->body.Ensure();
        for (const engine::Ref<game::Enemy>& e : director->bosses)
            if (e) e->body.Ensure();
        for (const engine::Ref<game::Enemy>& e : director->herds)
            if (e) e->body.Ensure();
        if (director->enemyPlayer) director->enemyPlayer->body.Ensure();
    }

    // Tests hold the revive offer's countdown, the daily missions' window (frame, cards and
    // weekly strip), the VIP fly-in's cards and the medal panel and its planet-complete banner
    // from the start.
    static void BuildHiddenScreens() {
        if (auto* hint = game::NextWorldHintPP::inst.Get()) {
            hint->panelPart.Ensure();
            hint->bannerPart.Ensure();
        }
        if (auto* offer = game::Menu_Gamover_Fail::inst.Get()) offer->countdown.Ensure();
        if (auto* dm = game::DailyMissionsController::inst.Get()) {
            dm->frame.Ensure();
            dm->cards.Ensure();
            if (dm->weeklyMsRewards) dm->weeklyMsRewards->pieces.Ensure();
        }
        if (auto* flyIn = game::IncomeVIP::inst.Get()) flyIn->cards.Ensure();
    }

    static void EnsureFlyEffectPools() {
        game::EarnedEffect* const effects[] = {game::EarnedCoinsEffect::inst.Get(), game::EarnedCoresEffect::inst.Get(),
                                               game::EarnedMedalsEffect::inst.Get(), game::EarnedSkipitsEffect::inst.Get(),
                                               game::EarnedBlueprintsEffect::inst.Get()};
        for (game::EarnedEffect* fx : effects)
            if (fx) fx->pool.Ensure();
    }

    game::GameStateType State() const { return game::GameManager::inst->GetGameState(); }
    double Now() const { return engine::Time::TimeSinceStartPrecise(); }

    // Steps until the predicate holds; returns the seconds it took, or -1 after maxSeconds.
    double StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
        const double start = Now();
        while (!done()) {
            if (Now() - start > maxSeconds) return -1.0;
            scene.Step(kFrame);
        }
        return Now() - start;
    }
    double StepUntilState(game::GameStateType state, double maxSeconds = 10.0) {
        return StepUntil([&] { return State() == state; }, maxSeconds);
    }

    // Whether a panel is shown or on its way in.
    static bool Showing(const game::FlowChecker& fc) {
        return fc.currState != game::FlowChecker::FlowState::OFF;
    }
    // Steps until the panel has settled in; false when it never does.
    bool StepUntilOn(const game::FlowChecker& fc, double maxSeconds = 5.0) {
        return StepUntil([&] { return fc.currState == game::FlowChecker::FlowState::ON; }, maxSeconds) >= 0.0;
    }

    // The mouse as the window hands it on: a press and a release a frame apart, at a point or
    // at the centre of an element.
    void MouseDown(engine::Vector2 p) {
        engine::Input::InjectMouseMove(p);
        scene.Step(kFrame);
        engine::Input::InjectMouseButton(0, true);
        scene.Step(kFrame);
    }
    void MouseUp(engine::Vector2 p) {
        engine::Input::InjectMouseMove(p);
        scene.Step(kFrame);
        engine::Input::InjectMouseButton(0, false);
        scene.Step(kFrame);
    }
    void Click(const engine::GameObject& go) {
        const engine::Vector2 p = go.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        MouseDown(p);
        MouseUp(p);
    }

    // Ends the first fights' lesson at once, for tests of the fight itself: the enemy acts and
    // time runs.
    static void EndBattleLesson() {
        if (game::TutorialController* t = game::TutorialController::inst.Get()) {
            t->dodgeTutorialActive = false;
            t->blockTutorialActive = false;
        }
        if (game::EnemyController* e = game::EnemyController::inst.Get()) e->SetBehaviourAllowed(true);
        engine::Time::SetTimeScale(1.0f);
    }

    TestScene scene;
};

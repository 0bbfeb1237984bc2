#pragma once
// A league match in ACTIVE on the whole game scene: the robot prepared by the director at a
// chosen hardness, the player's robot with health to spare, and the robot's own loop held so a
// test drives it. Steps a 60 fps clock.
#include "engine/audio/AudioJournal.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/enemies/league/PlayerEnemyShield.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

struct LeagueFight {
    explicit LeagueFight(float hardness = 0.5f) : game(30) {
        game.scene.StepFrames(180, GameSceneFixture::kFrame);
        game::PlayerController::inst->healthMaxStd = 1000.0f;
        game::PVPscreenMenu::pvpBattleStarted = true;
        game::EnemyController::inst->PreparePvP(hardness, nullptr);
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        if (game.StepUntilState(game::GameStateType::ACTIVE) < 0.0) return;
        robot = dynamic_cast<game::PlayerEnemy*>(game::EnemyController::inst->enemyCurr.Get());
        if (!robot) return;
        robot->allowBehaviour(false);
        Seconds(0.3f);
    }

    bool InFight() const { return robot && game.State() == game::GameStateType::ACTIVE; }
    // The robot's shield, raised now with its energy full; a robot dealt none takes the first.
    game::PlayerEnemyShield* RaiseShield() {
        if (!robot->shieldCurr)
            for (const engine::Ref<game::PlayerEnemyShield>& s : robot->shields)
                if (s) {
                    robot->shieldCurr = s;
                    s->Enable();
                    break;
                }
        robot->shieldEnergyCurr = robot->shieldEnergyFull;
        robot->StartBlocking();
        return robot->shieldCurr.Get();
    }
    // A hit of the player's as the director forwards it, the sounds and pulses read off before.
    float Hit(float damage) {
        engine::AudioJournal::Clear();
        engine::Services::GetLocalVibrator()->Clear();
        const float before = robot->health;
        game::EnemyController::inst->DealDamage(damage, false, -1.0f);
        return before - robot->health;
    }
    static int64_t LastPulse() {
        const auto& pulses = engine::Services::GetLocalVibrator()->Pulses();
        return pulses.empty() ? -1 : pulses.back().millis;
    }
    void Seconds(float s) { game.scene.StepSeconds(s, GameSceneFixture::kFrame); }

    GameSceneFixture game;
    game::PlayerEnemy* robot = nullptr;
};

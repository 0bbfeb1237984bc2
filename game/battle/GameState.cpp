/*
 * Helpers shared by the states: they turn pixels into centimetres, unhook input and record a
 * finished fight.
 */
#include "game/battle/GameState.h"

#include "engine/input/Screen.h"
#include "game/battle/InputListener.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PrefsTracking.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyType.h"
#include "game/planets/PlanetsMenu.h"

namespace game {

float GameState::PixelsToCm(float pixels) {
    // At 254 dpi, 100 pixels give 100 / 254 * 2.54 = 1 cm.
    return pixels / engine::Screen::Dpi() * 2.54f;
}

void GameState::ClearInputHandlers() {
    InputListener* listener = InputListener::inst.Get();
    if (!listener) return;
    // The slots keep their handlers until replaced, so without this the previous state would go on
    // receiving input.
    listener->MouseDown_delegate = nullptr;
    listener->MouseDrag_delegate = nullptr;
    listener->MouseUp_delegate = nullptr;
    listener->Update_delegate = nullptr;
    listener->FixedUpdate_delegate = nullptr;
}

void GameState::TrackLastBattleResult(bool win, bool pvp) {
    const PlayerController* player = PlayerController::inst.Get();
    const EnemyController* enemies = EnemyController::inst.Get();
    BattleResultNumbers numbers;
    // A missing fighter is recorded with zeros.
    numbers.playerHealth = player ? player->healthMax : 0.0f;
    numbers.enemyHealth = enemies ? enemies->getHealthTotal() : 0.0f;
    numbers.oneStrikeDamage = player ? player->GetOneStrikeDamage() : 0.0f;
    numbers.enemyDamage = enemies ? enemies->GetAverageDamageCurr() : 0.0f;
    // The first match wins: a league match stays PVP even against a boss, and a boosted mission
    // that is also a challenge counts as CORE_BOOSTED. If nothing matches, the type keeps its
    // default from BattleResultNumbers.
    if (pvp)
        numbers.type = LevelType::PVP;
    else if (enemies && enemies->currEnemyType() == EnemyType::BOSS)
        numbers.type = LevelType::BOSS;
    else if (PlanetsMenu::inst && PlanetsMenu::inst->LastMissionIsCoreBoosted())
        numbers.type = LevelType::CORE_BOOSTED;
    else if (PlanetsMenu::inst && PlanetsMenu::inst->LastMissionIsChallenge())
        numbers.type = LevelType::CHALLENGE;
    PrefsTracking::TrackLastBattleResult_set(win, numbers);
}

}  // namespace game

#pragma once
// A fight against one of the bosses, its loop held, the player's robot without armour so a
// blow's damage is what the player loses (or, with armour to spare, the blow's minimum).
#include "game/battle/PlayerController.h"
#include "support/FightFixture.h"

struct BossFightFixture {
    static constexpr int kLizardKing = 100;
    static constexpr int kMechadzilla = 101;

    explicit BossFightFixture(int bossID, int level = 6) : fight(Options(bossID, level)) { Armour(0.0f); }
    static FightFixture::Options Options(int bossID, int level) {
        FightFixture::Options o;
        o.enemyID = bossID;
        o.level = level;
        return o;
    }
    template <class T>
    T& Boss() {
        return *fight.EnemyAs<T>();
    }
    static void Armour(float defense) {
        game::PlayerController& p = FightFixture::Player();
        p.armorDefense = defense;
        p.armorCurr = 0.0f;
    }
    // What the player lost to `blow`.
    template <class F>
    static float Loss(F blow) {
        game::PlayerController& p = FightFixture::Player();
        const float before = p.health;
        blow();
        return before - p.health;
    }

    FightFixture fight;
};

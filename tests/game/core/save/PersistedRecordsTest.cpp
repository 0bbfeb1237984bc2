/*
 * Multi-field records are packed into one dot-separated string per PlayerPrefs key, and these
 * tests pin that text format from both sides. A setter's output is compared with the exact stored
 * text, then read back through the matching getter or LoadSavedData. Reward and battle records are
 * consumed by reading, so a second read gives defaults. Other cases plant hand-made text under a
 * key to show that a wrong shape is rejected as a whole. Each test opens an in-memory store before
 * it touches a record, so nothing carries over.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/Background.h"
#include "game/battle/GameState.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using engine::PlayerPrefs;
using P = game::PlayerPrefsController;

TEST(PersistedRecords, EveryRecordRoundTrips) {
    PlayerPrefs::OpenInMemory();
    P::UpCardsRewardToShow_Set(1, -2, 3, 4);
    EXPECT_EQ(P::UpCardsRewardToShow_Get(), std::make_tuple(1, -2, 3, 4));
    EXPECT_EQ(PlayerPrefs::GetString("m726", "?"), "");  // read once
    P::LootBoxesRewardToShow_Set(5, 6, 7);
    EXPECT_EQ(P::LootBoxesRewardToShow_Get(), std::make_tuple(5, 6, 7));
    EXPECT_EQ(P::LootBoxesRewardToShow_Get(), std::make_tuple(0, 0, 0));
    P::SetPVPopponentPlaceAndPoints(9, 12, 3400, true);
    EXPECT_EQ(PlayerPrefs::GetString("km1193n_9"), "12.3400");
    EXPECT_EQ(P::GetPVPopponentPlaceAndPoints(9), std::make_pair(12, 3400));

    // The x100 values round the float product half to even: 0.165f x 100 is 16.5 in float.
    TestScene scene;
    auto& player = scene.Add<game::PlayerController>();
    player.Init();
    player.healthMax = 0.165f;
    player.punchDamage = 0.245f;  // no robot: the strike is a bare punch
    P::level = 14;
    game::GameState::TrackLastBattleResult(true, true);
    // Piece 0 is the level 14. Piece 2 is healthMax, 16.5 rounded to 16, and piece 4 is the punch,
    // 24.5 rounded to 24; rounding halves up would give 17 and 25. The last piece, 1, reads back
    // as LevelType::PVP.
    EXPECT_EQ(PlayerPrefs::GetString("t_11jl"), "14.1.16.0.24.0.1");
    const auto battle = P::TrackLastBattleResult_get();
    EXPECT_EQ(std::get<0>(battle), 14);
    EXPECT_EQ(std::get<1>(battle), 1);
    EXPECT_EQ(std::get<6>(battle), game::LevelType::PVP);
    // The read above consumed the record, so the level slot now holds -1, the mark for no battle.
    EXPECT_EQ(std::get<0>(P::TrackLastBattleResult_get()), -1);

    game::MissionDescription m;
    m.missionPlanet = game::PlanetType::ALIEN_2;
    m.planetPointsReward = 40;
    // m has no missionPointer, and PointerID() then gives 0, as the middle value of the tuple
    // shows; ALIEN_2 is stored as 3.
    P::SetLastCompleteMission_PPreward(m.missionPlanet, m.PointerID(), m.planetPointsReward, true);
    EXPECT_EQ(P::GetLastCompleteMission_PPreward(), std::make_tuple(3, 0, 40));
    P::SetCoreBoostedMissionData(std::pair{m.missionPlanet, m.PointerID()}, true);
    EXPECT_EQ(P::GetCoreBoostedMissionData(), std::make_pair(game::PlanetType::ALIEN_2, 0));
    P::SetCoreBoostedMissionData(std::nullopt, true);
    // The "?" fallback tells a missing key from one that is present with empty text: clearing with
    // nullopt leaves the key in place.
    EXPECT_EQ(PlayerPrefs::GetString("m_793c", "?"), "");
    // Pointer id 0 is a real value two checks earlier, so a cleared record answers with -1
    // instead.
    EXPECT_EQ(P::GetCoreBoostedMissionData(), std::make_pair(game::PlanetType::EARTH, -1));
}

TEST(PersistedRecords, TextThatFailsToParseGivesTheDefaults) {
    struct Case {
        const char* why;
        const char* text;
        std::tuple<int, int, int, int> cards;
    };
    // Parsing is all or nothing: one bad piece, or a count other than four after empty pieces are
    // dropped, zeroes the whole tuple. 2147483648 is one past the largest int, so it fails like a
    // letter does.
    const Case cases[] = {
        {"three pieces", "1.2.3", {0, 0, 0, 0}},
        {"blanks separate too", "1 2 3 4", {1, 2, 3, 4}},
        {"empty pieces dropped", "..1..2.3.4.", {1, 2, 3, 4}},
        {"letters", "1.2.x.4", {0, 0, 0, 0}},
        {"empty", "", {0, 0, 0, 0}},
        {"signs", "+1.-2.3.4", {1, -2, 3, 4}},
        {"beyond 32 bits", "1.2.3.2147483648", {0, 0, 0, 0}},
        {"five pieces", "1.2.3.4.5", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerPrefs::OpenInMemory();
        // Writing under the key directly bypasses the setter, which takes ints and could not
        // produce these texts.
        PlayerPrefs::SetString("m726", c.text);
        EXPECT_EQ(P::UpCardsRewardToShow_Get(), c.cards);
        EXPECT_EQ(PlayerPrefs::GetString("m726", "?"), "");  // discarded even when malformed
    }

    struct Battle {
        const char* text;
        int level;
        game::LevelType type;
    };
    // The seventh piece, the level type, is optional: six pieces read as ORDINARY, and a 2 there
    // as BOSS. If it is present but not a number, the whole record is refused and the level
    // becomes -1.
    const Battle battles[] = {
        {"5.1.100.200.30.40", 5, game::LevelType::ORDINARY},
        {"5.1.100.200.30.40.2", 5, game::LevelType::BOSS},
        {"5.1.100.200.30.40.x", -1, game::LevelType::ORDINARY},
        {"5.1.100", -1, game::LevelType::ORDINARY},
    };
    for (const Battle& b : battles) {
        SCOPED_TRACE(b.text);
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::SetString("t_11jl", b.text);
        const auto r = P::TrackLastBattleResult_get();
        EXPECT_EQ(std::get<0>(r), b.level);
        EXPECT_EQ(std::get<6>(r), b.type);
    }
}

TEST(PersistedRecords, PlanetMissionRecordRoundTripsAndRejectsTheWrongShape) {
    TestScene scene;
    PlayerPrefs::OpenInMemory();
    auto& director = scene.Add<game::EnemyController>();
    director.Init();
    auto& e1 = scene.Add<TestEnemy>("e1");
    auto& e2 = scene.Add<TestEnemy>("e2");
    e1.id = 4;
    e2.id = 9;
    // Records hold ids, not objects. Enemies 4 and 9 and background 6 must be registered in the
    // scene for loading to give back the same instances.
    director.enemies = {engine::Ref<game::Enemy>(e1), engine::Ref<game::Enemy>(e2)};
    auto& planet = scene.Add<game::PlanetScene>("moon");
    planet.planetType = game::PlanetType::MOON;
    auto& bg = scene.Add<game::Background>("bg");
    bg.tupleID = {game::PlanetType::MOON, 6};
    planet.backgrounds = {engine::Ref<game::Background>(bg)};
    auto& pointer = scene.Add<game::MissionPointer>("ptr");
    pointer.pointerID = 2;
    pointer.parentPlanet = planet;

    game::MissionDescription saved;
    saved.missionPlanet = game::PlanetType::MOON;
    saved.missionPointer = pointer;
    saved.missionHardType = game::MissionHardType::HARD;
    saved.missionLevel = 17;
    saved.enemy = e2;
    saved.enemyAltered = true;
    saved.background = bg;
    saved.coinsReward = 225;
    saved.planetPointsReward = 12;
    saved.isWeaken = true;
    saved.attempts = 3;
    saved.challengeEnemies = {engine::Ref<game::Enemy>(e1), engine::Ref<game::Enemy>(e2)};
    saved.SaveData(true);
    // The key suffix is planet 1 (MOON) and pointer 2. The text starts with hardness 2, level 17
    // and enemy id 9, and ends with 225 coins and 12 planet points. The 3 attempts are not in it,
    // so they are kept apart from this record.
    EXPECT_EQ(PlayerPrefs::GetString("m_7939_1_2"), "2.17.9.1.6.225.12");
    // A dot follows each id, the last one too, so the reader has to drop the empty piece at the
    // end.
    EXPECT_EQ(PlayerPrefs::GetString("mj73_1_2"), "4.9.");

    game::MissionDescription loaded;
    loaded.missionPlanet = game::PlanetType::MOON;
    loaded.missionPointer = pointer;
    ASSERT_TRUE(loaded.LoadSavedData());
    EXPECT_EQ(loaded.missionHardType, game::MissionHardType::HARD);
    EXPECT_EQ(loaded.missionLevel, 17);
    EXPECT_EQ(loaded.enemy.Get(), &e2);
    EXPECT_TRUE(loaded.enemyAltered);
    EXPECT_EQ(loaded.background.Get(), &bg);
    EXPECT_EQ(loaded.coinsReward, 225);
    EXPECT_EQ(loaded.planetPointsReward, 12);
    EXPECT_TRUE(loaded.isWeaken);
    EXPECT_EQ(loaded.attempts, 3);
    ASSERT_EQ(loaded.challengeEnemies.size(), 2u);
    EXPECT_EQ(loaded.challengeEnemies[1].Get(), &e2);

    // Letters, -1 and an id that names no enemy are skipped; the others keep their order.
    PlayerPrefs::SetString("mj73_1_2", "9.x.-1.77.4.");
    ASSERT_TRUE(loaded.LoadSavedData());
    ASSERT_EQ(loaded.challengeEnemies.size(), 2u);
    EXPECT_EQ(loaded.challengeEnemies[0].Get(), &e2);
    EXPECT_EQ(loaded.challengeEnemies[1].Get(), &e1);

    // Six pieces: nothing applied.
    PlayerPrefs::SetString("m_7939_1_2", "2.17.9.1.6.225");
    // 77 differs from the stored 3, so a load that applied attempts before refusing the record
    // would show.
    loaded.attempts = 77;
    EXPECT_FALSE(loaded.LoadSavedData());
    EXPECT_EQ(loaded.attempts, 77);
    EXPECT_EQ(loaded.challengeEnemies.size(), 2u);
}

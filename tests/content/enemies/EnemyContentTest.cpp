// The enemy table: its kinds, what makes it damaged, a monster built from its entry alone, and
// the roster's enemies built on their first need.
#include "content/enemies/EnemyContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/enemies/BossContent.h"
#include "content/enemies/HerdContent.h"
#include "content/enemies/LeagueRobotContent.h"
#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GSt_prepare.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/monsters/AngryPlant/AngryPlant.h"
#include "game/monsters/AngryRobot1/AngryRobot1.h"
#include "game/monsters/AngryTrooperRobot/AngryTrooperRobot.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

// Swaps one weapon name in the shipped text and parses the result. The rocket has to be accepted
// and reach the monster's record; the laser has to be refused with an error that mentions the
// kind.
TEST(EnemyContent, AMonsterWeaponIsABlasterOrARocketAndNothingElse) {
    std::string text;
    ASSERT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/enemies.json", text));
    const std::string blaster = "\"EnemyWeaponBlaster\"";
    // Only this first occurrence is replaced, quotes included, so the text stays valid JSON. The
    // position holds for both cases because each one edits a fresh copy of the text.
    const size_t at = text.find(blaster);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* kind;
        bool ok;
    };
    for (const Case c : {Case{"\"EnemyWeaponRocket\"", true}, Case{"\"EnemyWeaponLaser\"", false}}) {
        SCOPED_TRACE(c.kind);
        std::string edited = text;
        edited.replace(at, blaster.size(), c.kind);
        content::EnemyTable table;
        std::string error;
        EXPECT_EQ(content::ParseEnemyTable(edited, "test", table, error), c.ok);
        if (c.ok) {
            // The first blaster in the file has to be AngryRobot1's. If a monster with a blaster
            // were placed ahead of it, the edit would land on that monster and this record would
            // still say blaster.
            EXPECT_EQ(table.Find("AngryRobot1")->weaponKind, "EnemyWeaponRocket");
        } else {
            EXPECT_NE(error.find("kind"), std::string::npos) << error;
        }
    }
}

namespace {

// Gives each caller a tree of its own to edit, so one case's damage can't reach the next. A failed
// read is noted with EXPECT because ASSERT can't be used in a function that returns a value; the
// parse then throws if the text isn't JSON.
nlohmann::json ShippedTable() {
    std::string text;
    EXPECT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/enemies.json", text));
    return nlohmann::json::parse(text);
}

// The shipped robot's entry under another name, id and colours.
nlohmann::json TealRobot(const nlohmann::json& shipped) {
    // A deep copy, so the edits below leave the caller's table alone. The entry's kind is kept as
    // it is: the new prefab name matches no class, and the kind is what still leads to
    // AngryRobot1.
    nlohmann::json teal = shipped["monsters"][0];
    teal["prefab"] = "AngryRobotTeal";
    // The fight test saves this same number as the chosen enemy, so the two have to change
    // together.
    teal["id"] = 90;
    teal["enemyName"] = "Teal Robot";
    teal["material"] = "AngryRobotTeal_Body";
    teal["texture"] = "angry_robot_teal";
    teal["altered"]["texture"] = "angry_robot_teal_altered";
    return teal;
}

}  // namespace

// Each case does one kind of damage to a fresh shipped table and names the text the error must
// contain. Paths count from zero: spoiling the third body part of the first monster has to be
// reported as monsters[0].bodyParts[2].
TEST(EnemyContent, ADamagedRosterIsRefusedWithOneLineNamingTheProblem) {
    using Edit = void (*)(nlohmann::json&);
    struct Case {
        const char* why;
        // The edits capture nothing, so each converts to this plain function pointer. An edit that
        // needed a captured value would not compile here.
        Edit edit;
        const char* fragment;
    };
    const Case cases[] = {
        {"no monsters", [](nlohmann::json& t) { t["monsters"] = nlohmann::json::array(); },
         "field monsters has no monsters"},
        {"a monster of no kind", [](nlohmann::json& t) { t["monsters"][0]["kind"] = "AngryToaster"; },
         "field monsters[0].kind names no kind of monster"},
        {"a prefab of no kind, none given",
         [](nlohmann::json& t) {
             // Without a kind the prefab's name is used to find one, so the kind is removed and
             // the prefab spoiled as well. The error then has to blame prefab, not kind.
             t["monsters"][0].erase("kind");
             t["monsters"][0]["prefab"] = "AngryToaster";
         },
         "field monsters[0].prefab names no kind of monster"},
        {"a body part of no kind",
         [](nlohmann::json& t) { t["monsters"][0]["bodyParts"][2]["kind"] = "Wing"; },
         "field monsters[0].bodyParts[2].kind is not a body-part kind"},
        {"a projectile of no kind",
         [](nlohmann::json& t) { t["monsters"][0]["weapon"]["projectile"] = "Pie"; },
         "field monsters[0].weapon.projectile is not a projectile kind"},
        {"no body parts", [](nlohmann::json& t) { t["monsters"][0]["bodyParts"] = nlohmann::json::array(); },
         "field monsters[0].bodyParts has no body parts"},
        {"one prefab twice",
         [](nlohmann::json& t) {
             // The copy goes in right behind the original, at index 1. The later of the two is the
             // one reported, so the expected path is monsters[1] and not monsters[0].
             const nlohmann::json first = t["monsters"][0];
             t["monsters"].insert(t["monsters"].begin() + 1, first);
         },
         "field monsters[1].prefab repeats an earlier monster"},
        {"a scene kind of no kind", [](nlohmann::json& t) { t["monsters"][0]["sceneKind"] = "Aquarium"; },
         "field monsters[0].sceneKind is not a monster scene kind"},
        {"an attack roll falling",
         [](nlohmann::json& t) {
             // Both bounds lie within 0 to 1 and their number is allowed, so the fall from 0.5 to
             // 0.3 is the only thing wrong.
             t["monsters"][0]["attackRoll"]["full"] = {0.5, 0.3};
         },
         "field monsters[0].attackRoll.full is not one to three rising bounds from 0 to 1"},
        {"an attack roll past 1",
         [](nlohmann::json& t) { t["monsters"][0]["attackRoll"]["reduced"] = {1.5}; },
         "field monsters[0].attackRoll.reduced is not one to three"},
        {"an attack roll of four bounds",
         [](nlohmann::json& t) {
             // These four rise and stay within 0 to 1, so only their number can be the reason for
             // the refusal.
             t["monsters"][0]["attackRoll"]["full"] = {0.1, 0.2, 0.3, 0.4};
         },
         "field monsters[0].attackRoll.full is not one to three"},
        {"an attack roll without its full bounds",
         [](nlohmann::json& t) { t["monsters"][0]["attackRoll"].erase("full"); }, "attackRoll.full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::json edited = ShippedTable();
        c.edit(edited);
        content::EnemyTable table;
        std::string error;
        EXPECT_FALSE(content::ParseEnemyTable(edited.dump(), "the enemy table t.json", table, error));
        // Position 0, not mere presence: the message has to open with the label the caller passed
        // in. The next test sees the same wording behind the program's name.
        EXPECT_EQ(error.find("JSON for the enemy table t.json: "), 0u) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        // The message carries no line break of its own. The one at the end of the program's output
        // in the next test is added when it is printed.
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_TRUE(table.monsters.empty()) << "nothing is kept of a damaged table";
    }
}

// Runs the whole program on a folder with a repeated monster and compares the exit code and the
// complete output, so any extra line would fail it.
TEST(EnemyContent, TheProgramStopsOnADamagedRoster) {
    TempDir dir;
    // Without a readable equipment.json the program would stop on that file and print another
    // message. The remaining tables are left out, so the enemy table also has to be refused before
    // they are missed.
    for (const char* name : {"equipment.json", "player_robot.json"})
        std::filesystem::copy_file(std::string(VELKARON_CONTENT_DIR) + "/" + name, dir.File(name));
    nlohmann::json table = ShippedTable();
    const nlohmann::json first = table["monsters"][0];
    table["monsters"].insert(table["monsters"].begin() + 1, first);
    // The unnamed stream is flushed and closed at the end of this statement, so the program
    // started below reads a complete file.
    std::ofstream(dir.File("enemies.json")) << table.dump(2);
    std::string out;
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    EXPECT_EQ(out,
              "velkaron: JSON for the enemy table " + dir.File("enemies.json") +
                  ": field monsters[1].prefab repeats an earlier monster\n");
}

// A monster made from its entry alone, a copy of the first robot under another name and
// colours: it joins the roster, is chosen, arrives, loses an arm and health to the player's
// hits through its parts, and its knock-out wins the fight.
TEST(EnemyContent, AMonsterBuiltFromItsEntryAloneIsFoughtAndBeaten) {
    nlohmann::json text = ShippedTable();
    // TealRobot copies the first entry before the assignment replaces the list, so reading and
    // writing the same tree in one line works. The result is a roster of one.
    text["monsters"] = nlohmann::json::array({TealRobot(text)});
    content::EnemyTable table;
    std::string error;
    ASSERT_TRUE(content::ParseEnemyTable(text.dump(), "test", table, error)) << error;

    GameSceneFixture game(5);
    game::EnemyController& director = *game::EnemyController::inst;
    // The monster is built into a scene that already has its roster. The test itself then places
    // it, runs Init and adds it to the director's enemies, which is what lets it be chosen by its
    // id.
    engine::GameObject& built =
        content::BuildMonster(game.scene.world, &director.GetTransform(), table, table.monsters[0]);
    auto* teal = built.GetComponent<game::AngryRobot1>();
    ASSERT_NE(teal, nullptr) << "its kind plays it";
    EXPECT_EQ(built.name, "AngryRobotTeal");
    EXPECT_EQ(teal->enemyName, "Teal Robot");
    ASSERT_TRUE(teal->material);
    EXPECT_EQ(teal->material->name, "AngryRobotTeal_Body");
    const game::Enemy* shipped = director.enemies.front().Get();
    ASSERT_NE(shipped, nullptr);
    EXPECT_NE(teal->material, shipped->material) << "its own colours";
    ASSERT_EQ(teal->bodyParts.size(), 5u);
    ASSERT_TRUE(teal->weapon);
    teal->GetTransform().localPosition = table.monsterPosition;
    teal->Init();
    // Added only after Init, and before PrepareDefault looks for an opponent, so the director
    // meets a monster that is ready to be chosen.
    director.enemies.emplace_back(teal);

    game::PlayerPrefsController::SetEnemy(90, false);  // an id of no shipped monster
    // The saved id and the monster that carries it both have to be in place by now; the check
    // after the wait expects that pair to have made teal the current enemy.
    director.PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    ASSERT_EQ(director.enemyCurr.Get(), teal);
    EXPECT_TRUE(teal->GetGameObject().ActiveInHierarchy()) << "it has arrived";
    // The monster's own behaviour is switched off so that the health and state checks below depend
    // on the test's two hits alone.
    teal->allowBehaviour(false);
    game.scene.StepSeconds(0.3f);

    const float full = teal->health;
    game::EnemyModule& arm = *teal->bodyParts[0];
    // DealDamage takes no target, so highlighting the arm beforehand is what directs the hit to
    // it.
    arm.Highlight(1.0f);
    // Slightly more than the arm has left, so rounding can't leave it hanging on. The same hit has
    // to cost the monster some health without ending the fight.
    director.DealDamage(arm.health() + 0.001f, false, -1.0f);
    EXPECT_TRUE(arm.tossed) << "the hit landed on the aimed part";
    // The entry's first body part has to be the left arm. With the parts in another order, the
    // same hit would break a different one and leave a different state.
    EXPECT_EQ(teal->integrityState, game::AngryRobot1::Robot1IntegrityState::LEFT_HAND_MISSING);
    EXPECT_LT(teal->health, full);
    EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);

    // Damage equal to the health that is left is enough for a knock-out. No step is taken before
    // the checks, so the fight has to be won within this call.
    director.DealDamage(teal->health, false, -1.0f);
    EXPECT_TRUE(teal->knockedOut);
    EXPECT_EQ(game.State(), game::GameStateType::LEVEL_COMPLETE);
}

// A fight is prepared by its opponent's id: the monsters, the special monster, the bosses and
// the herds the director keeps each need one of their own.
TEST(EnemyContent, EveryOpponentTheDirectorKeepsHasAnIdOfItsOwn) {
    GameSceneFixture game(3);
    const game::EnemyController& director = *game::EnemyController::inst;
    std::vector<const game::Enemy*> all;
    // The three lists hold the same type of reference, so one loop can walk them all. Empty
    // references are skipped, and the special monster is added separately because it is kept in a
    // field of its own.
    for (const auto* list : {&director.enemies, &director.bosses, &director.herds})
        for (const engine::Ref<game::Enemy>& e : *list)
            if (e) all.push_back(e.Get());
    if (director.ridodev) all.push_back(director.ridodev.Get());
    // With fewer than two opponents the loops below would compare nothing and pass, so a roster of
    // reasonable size is required first.
    ASSERT_GT(all.size(), 10u);
    // Starting j past i compares each pair once and no opponent with itself: twelve opponents, for
    // example, give 66 comparisons.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i]->id, all[j]->id)
                << all[i]->GetGameObject().name << " and " << all[j]->GetGameObject().name;
}

// The loaded table keeps its monsters' animator controllers from scene to scene; a table loaded
// later builds its monsters with its own.
TEST(EnemyContent, ATableLoadedLaterGivesItsMonstersItsOwnAnimator) {
    // Counts the animator parameters of the current table's first monster. The scene ends with the
    // call, so only what the table keeps can carry over to the next one. A missing table or
    // animator gives -1, which matches none of the expected counts.
    const auto parametersOfFirst = [] {
        TestScene scene;  // a new scene's resources hold no controller yet
        const content::EnemyTable* table = content::CurrentEnemyTable();
        if (!table) return -1;
        engine::GameObject& built = content::BuildMonster(scene.world, nullptr, *table, table->monsters[0]);
        const auto* animator = built.GetComponentInChildren<engine::Animator>(true);
        return animator ? animator->ParameterCount() : -1;
    };
    // Whatever happens below, the tests after this one find the shipped table.
    struct Restore {
        // A failed ASSERT returns from the test at once and would skip a restore written at the
        // end of the body. A destructor runs on that path too.
        ~Restore() {
            std::string error;
            EXPECT_TRUE(content::LoadEnemyTable("", error)) << error;
        }
    } restore;

    // The first shipped entry has 12 parameters. Adding or removing one there means changing all
    // four counts in this test.
    ASSERT_EQ(parametersOfFirst(), 12);
    ASSERT_EQ(parametersOfFirst(), 12) << "kept for the next scene";

    TempDir dir;
    nlohmann::json table = ShippedTable();
    // One more parameter lets the two controllers be told apart by number: the new table's has 12
    // + 1 = 13. If the one kept from the earlier table were still in use, the count would stay at
    // 12.
    table["monsters"][0]["animator"]["parameters"].push_back("wave");
    std::ofstream(dir.File("enemies.json")) << table.dump(2);
    std::string error;
    ASSERT_TRUE(content::LoadEnemyTable(dir.path, error)) << error;
    EXPECT_EQ(parametersOfFirst(), 13);

    // The way back is checked as well: the count has to fall from 13 to 12, so the edited table's
    // controller may not linger after its table is replaced.
    ASSERT_TRUE(content::LoadEnemyTable("", error)) << error;
    EXPECT_EQ(parametersOfFirst(), 12);
}

namespace {

// The tree under an object, depth first: each object's name, whether it is active, its
// components' types and its transform's local position.
void Describe(const engine::GameObject& object, std::string& out) {
    // The object's own switch is written, not whether its parents are on too, so a difference
    // shows up at the object that causes it.
    out += object.name + (object.ActiveSelf() ? " on:" : " off:");
    // For a polymorphic component this names its actual class, so a part given the wrong class is
    // noticed. The spelling depends on the compiler, which doesn't matter between two texts from
    // the same run.
    for (const auto& component : object.Components())
        if (component) out += std::string(" ") + typeid(*component).name();
    const engine::Vector3 p = object.GetTransform().localPosition;
    // std::to_string writes six decimals, so positions that differ by much less than a millionth
    // give the same text.
    out += " @" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "\n";
    const engine::Transform& t = object.GetTransform();
    // Children are written in sibling order, so the same parts attached in another order count as
    // a difference.
    for (int i = 0; i < t.ChildCount(); ++i) Describe(t.GetChild(i)->GetGameObject(), out);
}

}  // namespace

// The roster's monsters are built in two steps, the root now and the body when first needed:
// once built, each is the tree its entry builds in one go, wired the same way.
TEST(EnemyContent, AMonsterBuiltOnNeedIsTheMonsterBuiltWhole) {
    const content::EnemyTable* table = content::CurrentEnemyTable();
    ASSERT_NE(table, nullptr);
    for (const content::MonsterRecord& m : table->monsters) {
        SCOPED_TRACE(m.prefab);
        TestScene scene;
        engine::GameObject& whole = content::BuildMonster(scene.world, nullptr, *table, m);
        game::Enemy* onNeed = content::BuildMonsterOnNeed(scene.world, nullptr, m);
        ASSERT_NE(onNeed, nullptr);
        // The checks from here down to the sprite have to come before Ensure, because they
        // describe the root while its body is still missing.
        EXPECT_TRUE(onNeed->body.Pending());
        EXPECT_EQ(onNeed->GetTransform().ChildCount(), 0) << "nothing but the root before the need";
        EXPECT_TRUE(onNeed->bodyParts.empty());
        EXPECT_EQ(onNeed->id, m.id);
        EXPECT_EQ(onNeed->enemyName, m.enemyName);
        EXPECT_EQ(onNeed->enemySprite, m.enemySprite);

        // The body grows under the root that already exists. The pointer stays good, and anything
        // that held the enemy before the need still holds the same one.
        onNeed->body.Ensure();
        EXPECT_FALSE(onNeed->body.Pending());
        std::string expected, built;
        Describe(whole, expected);
        Describe(onNeed->GetGameObject(), built);
        // Comparing two texts instead of walking both trees in step means a failure prints them in
        // full, with the differing object in view.
        EXPECT_EQ(built, expected);
        const auto* enemy = whole.GetComponent<game::Enemy>();
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(onNeed->bodyParts.size(), enemy->bodyParts.size());
        // Each build makes its own weapon and altered version, so only their presence can be
        // compared. The material is shared by both builds and is compared as the same object.
        EXPECT_EQ(static_cast<bool>(onNeed->weapon), static_cast<bool>(enemy->weapon));
        EXPECT_EQ(static_cast<bool>(onNeed->alteredVersion), static_cast<bool>(enemy->alteredVersion));
        EXPECT_TRUE(onNeed->healthBarTargetTransform);
        EXPECT_EQ(onNeed->material, enemy->material) << "one material per monster, as its entry names it";
    }
}

// The bosses, the herd and the league robot wait for their first fight the same way: the root
// with what the mission screens read, then a body that is the tree built in one go.
TEST(EnemyContent, TheBossesHerdAndLeagueRobotBuiltOnNeedAreTheOnesBuiltWhole) {
    const content::BossTable* bosses = content::CurrentBossTable();
    ASSERT_NE(bosses, nullptr);
    // A further boss would be covered by the loop below without more code, but this count would
    // have to change with it.
    ASSERT_EQ(bosses->bosses.size(), 2u);
    using Build = std::function<game::Enemy*(engine::World&)>;
    struct Case {
        std::string name;
        // Both take nothing but the world, so builders with different arguments and results fit
        // one loop. The boss cases capture their record, which a plain function pointer couldn't
        // do.
        Build whole, onNeed;
    };
    std::vector<Case> cases;
    // The lambdas hold b by reference. That works because the records belong to the loaded boss
    // table, and no table is loaded again while the cases are in use.
    for (const content::BossRecord& b : bosses->bosses)
        cases.push_back({b.monster.prefab,
                         [&b](engine::World& w) {
                             return content::BuildBoss(w, nullptr, b).GetComponent<game::Enemy>();
                         },
                         [&b](engine::World& w) -> game::Enemy* { return content::BuildBossOnNeed(w, nullptr, b); }});
    cases.push_back({"Herd", [](engine::World& w) -> game::Enemy* { return content::BuildHerd(w, nullptr); },
                     [](engine::World& w) -> game::Enemy* { return content::BuildHerdOnNeed(w, nullptr); }});
    cases.push_back({"LeagueRobot", [](engine::World& w) -> game::Enemy* { return content::BuildLeagueRobot(w, nullptr); },
                     [](engine::World& w) -> game::Enemy* { return content::BuildLeagueRobotOnNeed(w, nullptr); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene scene;
        game::Enemy* whole = c.whole(scene.world);
        game::Enemy* onNeed = c.onNeed(scene.world);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(onNeed, nullptr);
        EXPECT_TRUE(onNeed->body.Pending());
        EXPECT_TRUE(onNeed->bodyParts.empty());
        EXPECT_EQ(onNeed->id, whole->id);
        EXPECT_EQ(onNeed->enemyName, whole->enemyName);
        EXPECT_EQ(onNeed->enemySprite, whole->enemySprite);
        EXPECT_EQ(onNeed->enemyType, whole->enemyType);
        EXPECT_EQ(onNeed->healthTotal, whole->healthTotal);

        onNeed->body.Ensure();
        EXPECT_FALSE(onNeed->body.Pending());
        std::string expected, built;
        Describe(whole->GetGameObject(), expected);
        Describe(onNeed->GetGameObject(), built);
        EXPECT_EQ(built, expected);
        EXPECT_EQ(onNeed->bodyParts.size(), whole->bodyParts.size());
        // Only agreement is asked for here: an opponent may go without a health bar target as long
        // as both builds do.
        EXPECT_EQ(static_cast<bool>(onNeed->healthBarTargetTransform), static_cast<bool>(whole->healthBarTargetTransform));
        // The casts choose further checks by the class that was really built, on top of the common
        // ones above.
        if (auto* boss = dynamic_cast<game::EnemyBossAbstract*>(onNeed)) {
            // A reference cast throws where a pointer cast would give null, so two builds of
            // different classes fail the test instead of skipping the comparison.
            const auto& wholeBoss = dynamic_cast<const game::EnemyBossAbstract&>(*whole);
            EXPECT_TRUE(boss->weakPoint);
            EXPECT_TRUE(boss->_animationController);
            EXPECT_EQ(boss->_weapons.size(), wholeBoss._weapons.size());
            EXPECT_EQ(boss->_availableAttacks, wholeBoss._availableAttacks);
        }
        if (auto* herd = dynamic_cast<game::SmallEnemiesHerd*>(onNeed)) {
            EXPECT_EQ(herd->structures.size(), dynamic_cast<const game::SmallEnemiesHerd&>(*whole).structures.size());
        }
        if (auto* robot = dynamic_cast<game::PlayerEnemy*>(onNeed)) {
            const auto& wholeRobot = dynamic_cast<const game::PlayerEnemy&>(*whole);
            EXPECT_EQ(robot->weaponsList.size(), wholeRobot.weaponsList.size());
            EXPECT_EQ(robot->shields.size(), wholeRobot.shields.size());
            EXPECT_EQ(robot->aimCurves.size(), wholeRobot.aimCurves.size());
            EXPECT_TRUE(robot->weaponFist);
        }
    }
}

// Each name an entry authors lands in its class's field (the lists each naming adds to, the
// fields a class inherits from the one it extends), and a name the class has no field for is
// named in a warning instead of being dropped without a word.
TEST(EnemyContent, EveryAuthoredNameFindsItsFieldAndAnUnknownOneIsNamed) {
    nlohmann::json text = ShippedTable();
    nlohmann::json plant, trooper;
    // The two entries are looked up by prefab, so their places in the shipped table don't matter.
    for (const nlohmann::json& m : text["monsters"]) {
        if (m["prefab"] == "AngryPlant") plant = m;
        if (m["prefab"] == "AngryTrooperRobot") trooper = m;
    }
    // An entry that wasn't found leaves its variable null, which is not an object, so a renamed
    // prefab stops the test here.
    ASSERT_TRUE(plant.is_object() && trooper.is_object());
    // The misspelt sound is added beside the plant's own ones: biteClip still has to be filled,
    // while bitee has no field to go to.
    plant["sounds"].push_back({{"name", "bitee"}, {"clip", "plant_bite"}, {"length", 0.5}});
    plant["poses"] = nlohmann::json::array({{{"name", "posNowhere"}, {"value", {0.0, 1.0, 0.0}}}});
    text["monsters"] = nlohmann::json::array({plant, trooper});
    content::EnemyTable table;
    std::string error;
    ASSERT_TRUE(content::ParseEnemyTable(text.dump(), "test", table, error)) << error;

    // Listening starts after the parse, which accepts unknown names without an error. The warnings
    // appear only when the monster is built.
    LogCapture log;
    TestScene scene;
    auto* built = content::BuildMonster(scene.world, nullptr, table, table.monsters[0]).GetComponent<game::AngryPlant>();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->biteClip);
    EXPECT_EQ(built->smokeFXs.size(), 3u);
    EXPECT_NE(built->stinksGO.Get(), nullptr);
    EXPECT_NE(built->rotatorTransform.Get(), nullptr);
    EXPECT_TRUE(log.Contains("the enemy table: AngryPlant has no sound bitee (not read)"));
    EXPECT_TRUE(log.Contains("the enemy table: AngryPlant has no pose posNowhere (not read)"));
    // Exactly the two planted names are reported. A third warning would mean that a name in the
    // shipped entry no longer has a field.
    EXPECT_EQ(log.Count("(not read)"), 2);

    auto* soldier =
        content::BuildMonster(scene.world, nullptr, table, table.monsters[1]).GetComponent<game::AngryTrooperRobot>();
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->soldierRobot) << "its own flag";
    EXPECT_TRUE(soldier->teaseClip) << "a sound of the galaxy robot it extends";
    EXPECT_NE(soldier->flamesFX.Get(), nullptr);
    // Still two: the trooper's entry is unedited, so building it may add no warning, not even for
    // names that belong to the class it extends.
    EXPECT_EQ(log.Count("(not read)"), 2);
}

// A monster rolls its attacks on the bounds its entry gives: the first robot's, moved, picks
// another kind for the same draw, and a monster's kinds of its own follow its bounds alike.
TEST(EnemyContent, AMonstersAttackRollIsItsEntrys) {
    nlohmann::json text = ShippedTable();
    nlohmann::json robot = TealRobot(text);
    robot["attackRoll"] = {{"full", {0.1, 0.2}}, {"reduced", {0.9}}};
    text["monsters"] = nlohmann::json::array({robot});
    content::EnemyTable table;
    std::string error;
    ASSERT_TRUE(content::ParseEnemyTable(text.dump(), "test", table, error)) << error;
    EXPECT_FLOAT_EQ(table.monsters[0].attackRoll.full.at[1], 0.2f);
    // The count says how many bounds are in use, here the single 0.9. The full roll above has two.
    EXPECT_EQ(table.monsters[0].attackRoll.reduced.count, 1);

    GameSceneFixture game(5);
    auto* teal = content::BuildMonster(game.scene.world, nullptr, table, table.monsters[0])
                     .GetComponent<game::AngryRobot1>();
    ASSERT_NE(teal, nullptr);
    teal->Init();
    teal->Prepare(false, 5, game::MissionHardType::MEDIUM, 0, false);
    struct Case {
        float r;
        bool armed;
        game::DamageType kind;
    };
    // Armed attacks use the full bounds 0.1 and 0.2: 0.15 lies between them and gives HARD, 0.25
    // lies past both and gives PROJECTILE. Unarmed ones use the reduced bound 0.9: 0.8 stays below
    // it for SIMPLE, 0.95 passes it for HARD.
    for (const Case c :
         {Case{0.15f, true, game::DamageType::HARD}, Case{0.25f, true, game::DamageType::PROJECTILE},
          Case{0.8f, false, game::DamageType::SIMPLE}, Case{0.95f, false, game::DamageType::HARD}}) {
        SCOPED_TRACE(c.r);
        // The stance is set and the list emptied before each attack, so the outcome depends on
        // this case's draw and not on the strike before it.
        teal->useWeapon_ = c.armed;
        teal->damageTypeList.Drop();
        // Queued directly before Attack because the next float draw uses it up, whoever makes it.
        engine::Random::QueueFloatDraws({c.r});
        teal->Attack();
        EXPECT_EQ(teal->damageTypeToStrike, c.kind);
        // All the cases share one monster, so this strike is cancelled before the next case starts
        // its own.
        teal->CheckPunchCancel(true);
    }
}

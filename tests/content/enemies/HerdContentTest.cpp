// The herd's table: what makes it damaged, the program's refusal of it, and the herd built
// from it with its structures and its three kinds.
#include "content/enemies/HerdContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/core/ContentTables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/enemies/herd/HerdFixture.h"
#include "game/enemies/herd/SmallEnemiesStructure.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "game/enemies/herd/SmallEnemyBall.h"
#include "game/enemies/herd/SmallEnemyBot.h"
#include "game/enemies/herd/SmallEnemyJellyfish.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

// Parses the file anew on each call, so every case below damages a table of its own.
nlohmann::json ShippedHerdTable() {
    std::string text;
    EXPECT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/herd.json", text));
    return nlohmann::json::parse(text);
}

}  // namespace

TEST(HerdContent, ADamagedTableIsRefusedWithOneLineNamingTheProblem) {
    struct Case {
        std::function<void(nlohmann::json&)> edit;
        const char* fragment;
    };
    // Most edits break a single rule and leave the rest of the table whole, so the fragment can be
    // tied to that rule. Each fragment is only a part of the message, which leaves the remaining
    // wording free to change.
    const Case cases[] = {
        {[](nlohmann::json& t) { t.erase("windownCloseCurve"); }, "windownCloseCurve is missing"},
        {[](nlohmann::json& t) { t["structures"][0]["seats"].erase(0); }, "three numbers"},
        {[](nlohmann::json& t) { t["structures"] = nlohmann::json::array(); }, "has no structures"},
        {[](nlohmann::json& t) { t["templates"][1]["kind"] = "Trebuchet"; }, "is not a small-enemy kind"},
        {[](nlohmann::json& t) { t["templates"][0]["type"] = "SNIPER"; }, "is not MELEE, GUNNER or BLASTER"},
        {[](nlohmann::json& t) { t["templates"].erase(2); }, "three small-enemy kinds"},
        {[](nlohmann::json& t) {
             nlohmann::json& a = t["templates"][2]["animator"];
             // Takes out the fifth parameter and leaves four where the small-enemy kinds read
             // five.
             a["parameters"].erase(4);
             // The transition that depends on the removed parameter goes with it. Left in, it
             // would be a second mistake in the table, and the error might name that one instead
             // of the short list.
             a["layers"][0]["anyStateTransitions"].erase(4);  // the one on "fly"
         },
         "fewer than the 5"},
        {[](nlohmann::json& t) { t["healthTotal"] = -1.0; }, "healthTotal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        nlohmann::json edited = ShippedHerdTable();
        c.edit(edited);
        content::HerdTable table;
        std::string error;
        EXPECT_FALSE(content::ParseHerdTable(edited.dump(), "the herd table t.json", table, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(HerdContent, TheProgramStopsOnADamagedTable) {
    TempDir dir;
    // Every listed table but the herd's is copied unchanged, so only the herd table can stop the
    // program. A table added to the list later is copied without a change here.
    for (const content::ContentTable& t : content::ContentTableList())
        if (std::string(t.name) != "herd.json")
            std::filesystem::copy_file(std::string(VELKARON_CONTENT_DIR) + "/" + t.name, dir.File(t.name));
    nlohmann::json table = ShippedHerdTable();
    table["templates"][0]["kind"] = "Trebuchet";
    std::ofstream(dir.File("herd.json")) << table.dump(2);
    std::string out;
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    EXPECT_EQ(out.find("velkaron: JSON for the herd table " + dir.File("herd.json")), 0u) << out;
    // The first line break has to be the last character. An empty output would pass this line,
    // since size() - 1 wraps round to npos, but it has already failed the check above.
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line";
}

// The scene's herd: its structures and clones, and a member of each kind with its type, its
// animator's five parameters in the order the kinds read them, its trigger and its debris.
TEST(HerdContent, TheSceneBuildsTheHerdAndItsKindsFromTheTable) {
    HerdFight f;
    ASSERT_TRUE(f.InFight());
    game::SmallEnemiesHerd& herd = f.herd();
    EXPECT_EQ(herd.enemyType, game::EnemyType::HERD);
    EXPECT_EQ(herd.id, kHerdID);
    ASSERT_EQ(herd.structures.size(), 2u);
    for (const auto& s : herd.structures) {
        EXPECT_EQ(s->seatsCount, 12);
        // Asserted, not just expected, because the next line reads through it.
        ASSERT_TRUE(s->cloneStructure);
        EXPECT_EQ(s->cloneStructure->seatsCount, 12);
    }
    struct Kind { int member; game::SmallEnemyType type; const char* attack; };
    // A member's place decides what it must be: 0 is the gunner that blasts and a SmallEnemyBall,
    // 1 the blaster that charges and a SmallEnemyBot, 2 the melee kind that swings and a
    // SmallEnemyJellyfish. The classes are checked after the loop.
    const Kind kinds[] = {{0, game::SmallEnemyType::GUNNER, "blast"},
                          {1, game::SmallEnemyType::BLASTER, "charge"},
                          {2, game::SmallEnemyType::MELEE, "swing"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.attack);
        game::SmallEnemyAbstract& e = f.member(k.member);
        EXPECT_EQ(e.smallEnemyType, k.type);
        const auto& params = e.animator->Controller()->parameters;
        // More than five parameters are allowed, but the loop below reads the first five by index,
        // so a shorter list has to stop the test here.
        ASSERT_GE(params.size(), 5u);
        // The kinds differ only in the fourth name, their attack. The other four keep the same
        // place in each controller.
        const char* names[] = {"tease", "damage", "idle", k.attack, "fly"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(params[static_cast<size_t>(i)].name, names[i]);
        EXPECT_NE(e.teaseCondition, 0);
        EXPECT_NE(e.flyCondition, 0);
        EXPECT_TRUE(e.enemyCollider);
        EXPECT_FALSE(e.parts.empty());
        EXPECT_TRUE(e.explosionFX);
    }
    EXPECT_NE(dynamic_cast<game::SmallEnemyBall*>(&f.member(0)), nullptr);
    EXPECT_NE(dynamic_cast<game::SmallEnemyBot*>(&f.member(1)), nullptr);
    EXPECT_NE(dynamic_cast<game::SmallEnemyJellyfish*>(&f.member(2)), nullptr);
}

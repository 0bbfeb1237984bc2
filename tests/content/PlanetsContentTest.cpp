// The planet map as the scene builds it from data/planets.json.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ContentTables.h"
#include "content/PlanetsContent.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Background.h"
#include "game/planets/ArrowRenderer.h"
#include "game/planets/Lootbox_Planet_Simple.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequenceArrowsPool.h"
#include "game/planets/SequencesController.h"
#include "support/GameSceneFixture.h"

namespace {

using game::PlanetType;

// A planet's place in the list must equal the number of its type, and a background's tupleID must
// hold its planet and its place in that planet's list. With those two rules a saved pair of planet
// and index leads to one location.
TEST(PlanetsContent, FivePlanetsInTypeOrderEachWithItsLocationsPointersAndSequences) {
    GameSceneFixture game;
    const game::PlanetsSceneController& map = *game::PlanetsSceneController::inst;
    ASSERT_EQ(map.planets.size(), 5u);
    // Shared by all the planets in the loop, so a background listed under two of them, or twice
    // under one, fails the insert.
    std::set<const game::Background*> locations;
    for (size_t i = 0; i < map.planets.size(); ++i) {
        const game::PlanetScene& planet = *map.planets[i];
        SCOPED_TRACE(planet.GetGameObject().name);
        EXPECT_EQ(static_cast<size_t>(planet.planetType), i);
        EXPECT_EQ(planet.list_pointers.Count(), 5);
        ASSERT_FALSE(planet.backgrounds.empty());
        for (size_t b = 0; b < planet.backgrounds.size(); ++b) {
            // Keyed by the planet, so the saved choice finds it again.
            EXPECT_EQ(planet.backgrounds[b]->tupleID, std::make_pair(planet.planetType, static_cast<int>(b)));
            EXPECT_TRUE(locations.insert(planet.backgrounds[b].Get()).second) << "a location on two planets";
        }
        // Compares two booleans, so this demands that EARTH is open and equally that the other
        // four are still locked.
        EXPECT_EQ(planet.unlocked, planet.planetType == PlanetType::EARTH);
        // The upper bounds are one past the largest value, as their names say: 4 and 7 allow
        // delays of 4, 5 or 6, and the 3 and 6 below allow 3, 4 or 5.
        EXPECT_EQ(planet.missionsSequence_packsDelay_min, 4);
        EXPECT_EQ(planet.missionsSequence_packsDelay_maxPlusOne, 7);
        EXPECT_EQ(planet.challengeMission_packsDelay_min, 3);
        EXPECT_EQ(planet.challengeMission_packsDelay_maxPlusOne, 6);
        // Stops here on a missing controller, because the lines below read through it.
        ASSERT_NE(planet.sequencesController.Get(), nullptr);
        const auto& patterns = planet.sequencesController->sequencePatterns;
        EXPECT_EQ(patterns.Count(), 5);
        for (int p = 0; p < patterns.Count(); ++p) {
            EXPECT_GE(patterns[p]->missions.size(), 1u);
            EXPECT_LE(patterns[p]->missions.size(), 5u);
        }
        // One step left and one step right must lead back to the same planet. The link is followed
        // for the first planet too, so the map has no left end: a null neighbour there would break
        // this line.
        EXPECT_EQ(planet.leftPlanet->rightPlanet.Get(), &planet);
    }
    // The first fights' location is EARTH's first.
    EXPECT_EQ(map.planets[0]->backgrounds[0]->GetGameObject().name, "Background_City");
}

// Looks at the scene as built, before any frame is stepped, so the box and the arrows have to be
// wired by the builder and not by a later update.
TEST(PlanetsContent, EverySequenceHasAModelledBoxAndArrowsThatReachTheirTargetsAtTheirScale) {
    GameSceneFixture game;
    for (const auto& planet : game::PlanetsSceneController::inst->planets) {
        SCOPED_TRACE(planet->GetGameObject().name);
        const game::SequencesController& s = *planet->sequencesController;
        const game::Lootbox_Planet_Simple* box = s.lootbox_planet.Get();
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->trans_box_wrapper.Get(), nullptr);
        EXPECT_NE(box->trans_box.Get(), nullptr);
        EXPECT_NE(box->pe_item_await.Get(), nullptr);
        const game::SequenceArrowsPool* pool = s.arrowsPool.Get();
        ASSERT_NE(pool, nullptr);
        // The pool has to be filled by the time the scene is built; the check also guards the
        // index 0 below.
        ASSERT_FALSE(pool->freeArrows.IsEmpty());
        const game::ArrowRenderer& arrow = *pool->freeArrows[0];
        // LossyScale includes the scale of the parents, so 0.35 is the size the arrow ends up
        // with. Putting the pool under a scaled parent would fail this even if the arrow's own
        // scale were unchanged.
        EXPECT_NEAR(arrow.GetTransform().LossyScale().x, 0.35f, 1e-4f);
        EXPECT_NE(arrow.segmentTemplate.Get(), nullptr);
    }
}

// Raises the number of effects from 2 to 3 and leaves the colours alone, so the two no longer
// agree. The error has to name areaClearedColors, the side that fell short, although the edit was
// made to the other field.
TEST(PlanetsContent, EveryAreaClearedEffectNeedsABannerColour) {
    std::string text;
    ASSERT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/planets.json", text));
    std::string error;
    // The untouched text must parse first; otherwise the refusal below could come from a fault
    // that was there before the edit.
    ASSERT_TRUE(content::ParsePlanetsTable(text, "planets.json", error)) << error;
    const std::string key = "\"areaClearedEffects\": 2";
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    std::string more = text;
    more.replace(at, key.size(), "\"areaClearedEffects\": 3");
    EXPECT_FALSE(content::ParsePlanetsTable(more, "planets.json", error));
    EXPECT_NE(error.find("areaClearedColors"), std::string::npos) << error;
}

TEST(PlanetsContent, TheSavedLocationOfAMissionIsTheOneItsFightIsPreparedIn) {
    GameSceneFixture game;
    const game::PlanetsSceneController& map = *game::PlanetsSceneController::inst;
    // The choice is a planet and an index into its list, the same pair the backgrounds carry as
    // tupleID. It is saved after the scene was built and no frame is stepped before the question,
    // so the map has to follow a choice made this late.
    game::PlayerPrefsController::SetPlanetBGselected(PlanetType::ALIEN_2, 1);
    ASSERT_NE(map.GetCurrentBG(), nullptr);
    EXPECT_EQ(map.GetCurrentBG()->GetGameObject().name, "Background_Alien2");
}

}  // namespace

namespace {

// The map's interface takes its numbers from the table's missionCard block; a damaged value in
// it refuses the whole table, naming the field.
TEST(PlanetsContent, TheMissionCardBlockIsReadStrictly) {
    std::string text;
    ASSERT_TRUE(content::ReadTableFile(content::ContentFolder() + "/planets.json", text));
    // Here from is the text to look for, to is what replaces it, and field is the name the error
    // must contain.
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    // The edits keep the JSON well formed and the type of the value unchanged, so it takes a check
    // of the value itself to refuse them: for example an anchor of 1.5 in place of 0.3, or a width
    // of -1 in place of 150.
    const Case cases[] = {{"\"cardAnchorY\": 0.3", "\"cardAnchorY\": 1.5", "cardAnchorY"},
                          {"\"trailWidth\": 150", "\"trailWidth\": -1", "trailWidth"},
                          {"\"weakenCooldownTimeID\": \"enemy_weaken\"", "\"weakenCooldownTimeID\": \"\"",
                           "weakenCooldownTimeID"}};
    std::string error;
    ASSERT_TRUE(content::ParsePlanetsTable(text, "planets.json", error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        // The from text has to match the table exactly, number and spacing included, so retuning
        // one of these values in planets.json means updating its case here.
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::string(c.from).size(), c.to);
        EXPECT_FALSE(content::ParsePlanetsTable(damaged, "planets.json", error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // ParsePlanetsTable is given no table to fill, so what it keeps lives outside this test.
    // Ending on the good text shows that the refusals did not spoil later reads, and makes the
    // last call one that succeeded.
    ASSERT_TRUE(content::ParsePlanetsTable(text, "planets.json", error));
}

}  // namespace

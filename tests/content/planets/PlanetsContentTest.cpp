// The planet map as the scene builds it from data/planets.json.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/core/ContentStatics.h"
#include "content/core/ContentTables.h"
#include "content/planets/PlanetsContent.h"
#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Background.h"
#include "game/battle/MissionDescription.h"
#include "game/enemies/Enemy.h"
#include "game/planets/ArrowRenderer.h"
#include "game/planets/Lootbox_Planet_Simple.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequenceArrowsPool.h"
#include "game/planets/SequencesController.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"

namespace {

using game::PlanetType;

TEST(PlanetsContent, FivePlanetsInTypeOrderEachWithItsLocationsPointersAndSequences) {
    GameSceneFixture game;
    const game::PlanetsSceneController& map = *game::PlanetsSceneController::inst;
    ASSERT_EQ(map.planets.size(), 5u);
    // Shared by all five planets and filled with addresses, so a location used by two of them is
    // caught and not only one repeated within a planet.
    std::set<const game::Background*> locations;
    for (size_t i = 0; i < map.planets.size(); ++i) {
        const game::PlanetScene& planet = *map.planets[i];
        SCOPED_TRACE(planet.GetGameObject().name);
        // The place in the list equals the type's number, so a planet can be found by indexing
        // with its type. The tests below rely on it when they take planets[0] for EARTH.
        EXPECT_EQ(static_cast<size_t>(planet.planetType), i);
        EXPECT_EQ(planet.list_pointers.Count(), 5);
        ASSERT_FALSE(planet.backgrounds.empty());
        for (size_t b = 0; b < planet.backgrounds.size(); ++b) {
            // Keyed by the planet, so the saved choice finds it again.
            EXPECT_EQ(planet.backgrounds[b]->tupleID, std::make_pair(planet.planetType, static_cast<int>(b)));
            // insert gives false in second when the address is already in the set.
            EXPECT_TRUE(locations.insert(planet.backgrounds[b].Get()).second) << "a location on two planets";
        }
        EXPECT_EQ(planet.unlocked, planet.planetType == PlanetType::EARTH);
        EXPECT_EQ(planet.missionsSequence_packsDelay_min, 4);
        EXPECT_EQ(planet.missionsSequence_packsDelay_maxPlusOne, 7);
        EXPECT_EQ(planet.challengeMission_packsDelay_min, 3);
        EXPECT_EQ(planet.challengeMission_packsDelay_maxPlusOne, 6);
        ASSERT_NE(planet.sequencesController.Get(), nullptr);
        const auto& patterns = planet.sequencesController->sequencePatterns;
        EXPECT_EQ(patterns.Count(), 5);
        for (int p = 0; p < patterns.Count(); ++p) {
            // A pattern holds one to five missions, no more than the planet's five pointers.
            EXPECT_GE(patterns[p]->missions.size(), 1u);
            EXPECT_LE(patterns[p]->missions.size(), 5u);
        }
        // Going left and then right must come back to the same planet. The first planet needs a
        // left neighbour too, since the link is followed without a null check, so the row has no
        // open end.
        EXPECT_EQ(planet.leftPlanet->rightPlanet.Get(), &planet);
    }
    // The first fights' location is EARTH's first.
    EXPECT_EQ(map.planets[0]->backgrounds[0]->GetGameObject().name, "Background_City");
}

TEST(PlanetsContent, EverySequenceHasAModelledBoxAndArrowsThatReachTheirTargetsAtTheirScale) {
    GameSceneFixture game;
    for (const auto& planet : game::PlanetsSceneController::inst->planets) {
        SCOPED_TRACE(planet->GetGameObject().name);
        const game::SequencesController& s = *planet->sequencesController;
        const game::Lootbox_Planet_Simple* box = s.lootbox_planet.Get();
        // Asserted, not expected: the lines below read through the box, and a null one would crash
        // the test instead of failing it.
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->trans_box_wrapper.Get(), nullptr);
        EXPECT_NE(box->trans_box.Get(), nullptr);
        EXPECT_NE(box->pe_item_await.Get(), nullptr);
        const game::SequenceArrowsPool* pool = s.arrowsPool.Get();
        ASSERT_NE(pool, nullptr);
        // The first free arrow stands for its pool, so the pool must hold at least one before it
        // is indexed.
        ASSERT_FALSE(pool->freeArrows.IsEmpty());
        const game::ArrowRenderer& arrow = *pool->freeArrows[0];
        EXPECT_NEAR(arrow.GetTransform().LossyScale().x, 0.35f, 1e-4f);
        EXPECT_NE(arrow.segmentTemplate.Get(), nullptr);
    }
}

TEST(PlanetsContent, EveryAreaClearedEffectNeedsABannerColour) {
    std::string text;
    ASSERT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/planets.json", text));
    std::string error;
    ASSERT_TRUE(content::ParsePlanetsTable(text, "planets.json", error)) << error;
    // The damage is made in the raw text, so the key must match the file's spelling and spacing
    // exactly. If the file is laid out differently, the assert on the position fails here and no
    // undamaged table gets parsed by mistake.
    const std::string key = "\"areaClearedEffects\": 2";
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    std::string more = text;
    // The effects go from 2 to 3 while the colours stay as they are.
    more.replace(at, key.size(), "\"areaClearedEffects\": 3");
    EXPECT_FALSE(content::ParsePlanetsTable(more, "planets.json", error));
    // The error must name the colours, the list that has fallen short, though the number edited
    // was the effects' count.
    EXPECT_NE(error.find("areaClearedColors"), std::string::npos) << error;
}

TEST(PlanetsContent, TheSavedLocationOfAMissionIsTheOneItsFightIsPreparedIn) {
    GameSceneFixture game;
    const game::PlanetsSceneController& map = *game::PlanetsSceneController::inst;
    // Saved after the scene is built, so GetCurrentBG has to follow the stored choice when it is
    // called and not one fixed at start-up.
    game::PlayerPrefsController::SetPlanetBGselected(PlanetType::ALIEN_2, 1);
    ASSERT_NE(map.GetCurrentBG(), nullptr);
    EXPECT_EQ(map.GetCurrentBG()->GetGameObject().name, "Background_Alien2");
}


// The whole game on a fresh store at a chosen level, the planets' bodies left to the map as the
// game leaves them; `bodiesAtOnce` builds them right after the scene instead, as a scene built
// whole at start-up has them.
struct DeferredMapRun {
    // The order matters: the random state and the store are reset first, then the level and the
    // tutorial flag are written, and only then is the scene built, so that building already sees
    // them. Two runs made this way start from the same state and can be compared draw by draw.
    explicit DeferredMapRun(int level, bool bodiesAtOnce = false) {
        engine::Random::ResetStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(game::PlayerPrefsController::LEVEL_KEY, level);
        engine::PlayerPrefs::SetInt(game::PlayerPrefsController::TUTORIAL_IAP, 1);
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        map = game::PlanetsSceneController::inst.Get();
        if (bodiesAtOnce) {
            // The difference between the two counts covers Ensure alone, leaving out whatever the
            // scene drew while it was built.
            const uint64_t before = engine::Random::DrawCount();
            map->planetBodies.Ensure();
            drawsWhileBuilding = engine::Random::DrawCount() - before;
        }
    }
    int BodiesPending() const {
        int n = 0;
        for (const auto& p : map->planets)
            n += p->body.Pending();
        return n;
    }
    // Steps until the map takes taps; false when it never does.
    bool StepUntilMapReady() {
        const game::PlanetsMenu* menu = game::PlanetsMenu::inst.Get();
        // At most 360 frames. Readiness is tested before each step, so a map that is ready at once
        // costs no frame, and the state after the last step is not tested.
        for (int i = 0; i < 60 * 6; ++i) {
            // Read again every frame, since the current planet may still be unset or may change
            // while the map opens.
            const game::PlanetScene* planet = map->currPlanet.Get();
            // The menu must accept clicks and the front planet must have finished turning in its
            // new missions; either alone would be too early to read them.
            if (menu->CanClick() && planet && !planet->NewMissionsRotationActive()) return true;
            run.StepFrame(scene.world);
        }
        return false;
    }
    // The open missions of every planet, one line each, as the player would read them.
    std::vector<std::string> Missions() const {
        // A planet whose body is still pending has no pointers and so adds no line; call this once
        // the map is ready.
        std::vector<std::string> out;
        for (const auto& p : map->planets)
            for (int i = 0; i < p->list_pointers.Count(); ++i) {
                const game::MissionPointer& pointer = *p->list_pointers[i];
                const game::MissionDescription& md = pointer.missionDescription;
                const game::Background* bg = md.background.Get();
                // Each line reads planet/pointer, state, enemy, hardness, level and location, with
                // "-" for a missing enemy or location. Plain text lets two runs be compared whole
                // and shows the differing mission when they don't match.
                out.push_back(p->GetGameObject().name + "/" + std::to_string(i) + " " +
                              std::to_string(static_cast<int>(pointer.state)) + " " +
                              (md.enemy ? md.enemy->GetGameObject().name : "-") + " " +
                              std::to_string(static_cast<int>(md.missionHardType)) + " " +
                              std::to_string(md.missionLevel) + " " + (bg ? bg->GetGameObject().name : "-"));
            }
        return out;
    }

    // Declared first, so it is built before the constructor body uses it and destroyed last, after
    // the run that steps its world.
    TestScene scene;
    content::HeadlessRun run;
    // Borrowed from the scene, so it is good only as long as this run lives.
    game::PlanetsSceneController* map = nullptr;
    // Stays 0 when the bodies are left to the map, so it tells something only for a run with
    // bodiesAtOnce.
    uint64_t drawsWhileBuilding = 0;
};

// A first run never opens the map: what the rest of the game reads of it is there without the
// planets' bodies, and the first show builds all five, working.
TEST(PlanetsContent, ThePlanetsBodiesWaitForTheFirstShowOfTheMap) {
    DeferredMapRun f(1);
    f.run.StepFrames(f.scene.world, 2);
    ASSERT_EQ(f.map->planets.size(), 5u);
    EXPECT_EQ(f.BodiesPending(), 5);
    for (const auto& p : f.map->planets) {
        SCOPED_TRACE(p->GetGameObject().name);
        EXPECT_EQ(p->list_pointers.Count(), 0);
        EXPECT_FALSE(p->planetLock);
        EXPECT_FALSE(p->modelTransform);
        EXPECT_EQ(p->unlocked, p->planetType == PlanetType::EARTH);
        // EARTH may cost 0, as it is open from the start; every other planet must cost more than
        // 0.
        EXPECT_GT(p->costPlanetPointsToUnlock, p->planetType == PlanetType::EARTH ? -1 : 0);
        EXPECT_FALSE(p->backgrounds.empty());
    }
    EXPECT_FALSE(f.map->CanUnlockNewPlanet());
    // The search has to work from the unlocked flags and costs alone, as no planet has its body
    // yet.
    EXPECT_EQ(f.map->FindNextPlanetToUnlock(), f.map->planets[1].Get());
    EXPECT_NE(f.map->GetCurrentBG(), nullptr);
    // The map's effects wait with the bodies.
    EXPECT_TRUE(f.map->effects.Pending());
    EXPECT_TRUE(f.map->pes_weakenSights.empty());
    EXPECT_FALSE(f.map->sr_darken);
    EXPECT_FALSE(game::PlanetsMenu::inst->unlockPE);

    // Counted just before the show, so the growth measures what the show builds: more than 500
    // objects, about a hundred for each planet. It is a floor, not an exact size.
    const size_t before = f.scene.world.ObjectCount();
    f.map->ShowPlanets(true);
    EXPECT_GT(f.scene.world.ObjectCount(), before + 5 * 100);
    // Built and set up as at start-up: the sights hidden, each with its two icons, the
    // darkening hidden at its authored colour, the bursts still.
    ASSERT_TRUE(f.map->effects.Built());
    ASSERT_EQ(f.map->pes_weakenSights.size(), static_cast<size_t>(game::PlanetScene::POINTERS_AMOUNT));
    // The loop below uses one index for the sights and their icons, so the lengths are compared
    // first.
    ASSERT_EQ(f.map->pe_adsIcon.size(), f.map->pes_weakenSights.size());
    for (size_t i = 0; i < f.map->pes_weakenSights.size(); ++i) {
        EXPECT_FALSE(f.map->pes_weakenSights[i]->GetGameObject().ActiveSelf());
        EXPECT_TRUE(f.map->pe_adsIcon[i]);
        EXPECT_TRUE(f.map->pe_skipitsIcon[i]);
    }
    ASSERT_TRUE(f.map->sr_darken);
    EXPECT_FALSE(f.map->sr_darken->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(f.map->color_darken.a, 0.55f);
    ASSERT_TRUE(game::PlanetsMenu::inst->unlockPE);
    EXPECT_FALSE(game::PlanetsMenu::inst->unlockPE->IsPlaying());
    EXPECT_FALSE(f.map->pe_bossMissionFX->IsPlaying());
    for (const auto& p : f.map->planets) {
        SCOPED_TRACE(p->GetGameObject().name);
        EXPECT_FALSE(p->body.Pending());
        EXPECT_EQ(p->list_pointers.Count(), 5);
        ASSERT_NE(p->planetLock.Get(), nullptr);
        // Holds in both directions: a locked planet's lock has its transform, and the unlocked
        // planet's has none.
        EXPECT_EQ(p->planetLock->trans.Get() != nullptr, !p->unlocked) << "set up for a locked planet only";
        EXPECT_NE(p->sequencesController.Get(), nullptr);
        EXPECT_NE(p->modelTransform.Get(), nullptr);
    }
    // The front planet made its first pack on the show.
    const game::PlanetScene& earth = *f.map->currPlanet;
    // The size of a pack isn't fixed here, so the test asks for at least one open mission and for
    // an enemy in each one that is open.
    int open = 0;
    for (int i = 0; i < earth.list_pointers.Count(); ++i)
        if (earth.list_pointers[i]->state == game::MissionPointerState::HAS_MISSION) {
            ++open;
            EXPECT_TRUE(earth.list_pointers[i]->missionDescription.enemy);
        }
    EXPECT_GT(open, 0);
}

// The mission flow may reach the planets before any show: each entry point builds them first.
TEST(PlanetsContent, ACallThatReachesThePlanetsBeforeAnyShowFindsThemBuilt) {
    struct Case {
        const char* why;
        // Called on a map that has run two frames and has never been shown.
        std::function<void(game::PlanetsSceneController&)> call;
    };
    const Case cases[] = {
        {"a repair of every unlocked planet's pack",
         [](game::PlanetsSceneController& m) { m.CheckAndFixMissions(false); }},
        {"a new pack on the current planet",
         [](game::PlanetsSceneController& m) { m.StartNewMissionsPackFX(); }},
        {"a won mission's check mark",
         [](game::PlanetsSceneController& m) { m.CheckStartLastCompleteMissionFX(0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears what the run before left in statics, so this case starts with its bodies unbuilt.
        // The earlier run is already gone, as it lived inside the loop.
        content::ResetContentStatics();
        DeferredMapRun f(1);
        f.run.StepFrames(f.scene.world, 2);
        // Without this check the case could pass on bodies that something else had built before
        // the call.
        ASSERT_EQ(f.BodiesPending(), 5);
        c.call(*f.map);
        // Only EARTH is checked, the one planet unlocked at this point and the one all three calls
        // work on.
        EXPECT_FALSE(f.map->planets[0]->body.Pending());
        EXPECT_EQ(f.map->planets[0]->list_pointers.Count(), 5);
    }
    // A pack made that way is a whole one, on EARTH's pointers.
    content::ResetContentStatics();
    // A new run, so the missions counted below come from this one call and not from the cases
    // above.
    DeferredMapRun f(1);
    f.run.StepFrames(f.scene.world, 2);
    f.map->StartNewMissionsPackFX();
    const game::PlanetScene& earth = *f.map->planets[0];
    int open = 0;
    for (int i = 0; i < earth.list_pointers.Count(); ++i)
        open += earth.list_pointers[i]->state == game::MissionPointerState::HAS_MISSION;
    // At least two of EARTH's five pointers must hold a mission.
    EXPECT_GE(open, 2);
}

// Building the bodies draws no number, so whenever they are built the game draws what it drew
// with the whole map built at start-up: the same missions come up, and the same draws follow.
TEST(PlanetsContent, AMapBuiltOnFirstNeedDealsTheMissionsOfOneBuiltAtStartUp) {
    // Index 0 holds the run that builds on the first show, index 1 the run that builds at once.
    std::vector<std::string> missions[2];
    uint64_t draws[2] = {};
    int next[2] = {};
    for (int built = 0; built < 2; ++built) {
        SCOPED_TRACE(built ? "bodies at once" : "bodies on the first show");
        content::ResetContentStatics();
        // Level 5, where the map comes up by itself: nothing here calls ShowPlanets, and the
        // bodies are built while the frames are stepped.
        DeferredMapRun f(5, built == 1);
        // Makes sure the two runs really differ in when they build; otherwise the comparison at
        // the end would prove nothing.
        EXPECT_EQ(f.BodiesPending(), built ? 0 : 5);
        EXPECT_EQ(f.drawsWhileBuilding, 0u);
        // Both runs stop at the same condition and not after a fixed time, so their missions and
        // draw counts are taken at the same point of the game.
        ASSERT_TRUE(f.StepUntilMapReady());
        EXPECT_EQ(f.BodiesPending(), 0);
        missions[built] = f.Missions();
        // Taken before the Range call below, which draws a number itself.
        draws[built] = engine::Random::DrawCount();
        // Equal counts alone could hide two different sequences. The next number, from a range of
        // about a billion, would hardly agree by chance.
        next[built] = engine::Random::Range(0, 1 << 30);
    }
    EXPECT_EQ(missions[0], missions[1]);
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(next[0], next[1]);
}
}  // namespace

namespace {

// The map's interface takes its numbers from the table's missionCard block; a damaged value in
// it refuses the whole table, naming the field.
TEST(PlanetsContent, TheMissionCardBlockIsReadStrictly) {
    std::string text;
    ASSERT_TRUE(content::ReadTableFile(content::ContentFolder() + "/planets.json", text));
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    // Each pair swaps one value in the raw text: an anchor of 0.3 becomes 1.5, a width of 150
    // becomes -1 and a cooldown's key loses its name. All three stay valid JSON, so the refusal
    // must come from the field's own check.
    const Case cases[] = {{"\"cardAnchorY\": 0.3", "\"cardAnchorY\": 1.5", "cardAnchorY"},
                          {"\"trailWidth\": 150", "\"trailWidth\": -1", "trailWidth"},
                          {"\"weakenCooldownTimeID\": \"enemy_weaken\"", "\"weakenCooldownTimeID\": \"\"",
                           "weakenCooldownTimeID"}};
    std::string error;
    ASSERT_TRUE(content::ParsePlanetsTable(text, "planets.json", error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case starts from the authored text, so only one field is wrong at a time.
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        // A pattern no longer found in the file stops the test here, before replace is given a
        // position that doesn't exist.
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::string(c.from).size(), c.to);
        EXPECT_FALSE(content::ParsePlanetsTable(damaged, "planets.json", error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // The authored text must load again after the refusals, so a refused table leaves nothing
    // behind that spoils the next parse.
    ASSERT_TRUE(content::ParsePlanetsTable(text, "planets.json", error));
}

}  // namespace

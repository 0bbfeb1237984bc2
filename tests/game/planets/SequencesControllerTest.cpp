// A planet's mission sequences: the pattern choice, the unlock graph and the box, the saved
// phase through its whole road, and the arrows' slots.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenController.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/ArrowRenderer.h"
#include "game/planets/Lootbox_Planet_Simple.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/SequenceArrowsPool.h"
#include "game/planets/SequencesController.h"
#include "support/TestScene.h"

namespace {

using game::MissionPointerState;
using game::PlanetType;
using game::PlayerPrefsController;
using State = game::SequencesControllerState;

// EARTH with five pointers and a template of two patterns:
//   pattern 1: m0 -> m1, m0 -> m2; m1 -> box; m2 leads nowhere (one arrow, at the box). Only m1
//              leads into the box, and m1 and m2 open after m0.
//   pattern 2: two missions, both open, both into the box.
struct SequenceFixture {
    SequenceFixture() {
        engine::PlayerPrefs::OpenInMemory();
        PlayerPrefsController::Init();
        scene.Add<game::TweenController>("tweens").Init();
        planet = &scene.Add<game::PlanetScene>("earth");
        for (int i = 0; i < game::PlanetScene::POINTERS_AMOUNT; ++i) {
            auto& pointer = scene.Object("pointer", &planet->GetTransform()).AddComponent<game::MissionPointer>();
            pointer.missionLock = &scene.Object("lock", &pointer.GetTransform());
            planet->list_pointers.Add(&pointer);
        }
        engine::GameObject& root = scene.Object("sequences", &planet->GetTransform());
        sequences = &root.AddComponent<game::SequencesController>();
        first = &Pattern(root, 1, 3);
        second = &Pattern(root, 2, 2);
        Link(*first, 0, {}, {1, 2});
        Link(*first, 1, {0}, {});
        Link(*first, 2, {0}, {});
        first->GetTransform().GetChild(3)->GetGameObject().GetComponent<game::SequenceLootboxPos>()->prevMissions = {
            Mission(*first, 1)};
        Link(*second, 0, {}, {});
        Link(*second, 1, {}, {});
        second->GetTransform().GetChild(2)->GetGameObject().GetComponent<game::SequenceLootboxPos>()->prevMissions = {
            Mission(*second, 0), Mission(*second, 1)};
        box = &scene.Object("box", &root.GetTransform()).AddComponent<game::Lootbox_Planet_Simple>();
        engine::GameObject& poolObject = scene.Object("arrows", &root.GetTransform());
        pool = &poolObject.AddComponent<game::SequenceArrowsPool>();
        for (int i = 0; i < 2; ++i)
            scene.Object("arrow", &poolObject.GetTransform()).AddComponent<game::ArrowRenderer>();
        planet->sequencesController = sequences;
        planet->Init();
    }

    game::SequencePattern& Pattern(engine::GameObject& root, int id, int missions) {
        engine::GameObject& go = scene.Object("pattern", &root.GetTransform());
        auto& pattern = go.AddComponent<game::SequencePattern>();
        pattern.patternID = id;
        for (int i = 0; i < missions; ++i) {
            engine::GameObject& m = scene.Object("mission", &go.GetTransform());
            m.GetTransform().localPosition = {static_cast<float>(i), 2.0f, 0.0f};
            m.AddComponent<game::SequenceMission>();
        }
        scene.Object("boxPlace", &go.GetTransform()).AddComponent<game::SequenceLootboxPos>();
        return pattern;
    }
    static game::SequenceMission* Mission(game::SequencePattern& p, int i) {
        return p.GetTransform().GetChild(i)->GetGameObject().GetComponent<game::SequenceMission>();
    }
    static void Link(game::SequencePattern& p, int i, std::vector<int> prev, std::vector<int> next) {
        game::SequenceMission* m = Mission(p, i);
        for (int k : prev)
            m->prevMissions.emplace_back(Mission(p, k));
        for (int k : next)
            m->nextMissions.emplace_back(Mission(p, k));
    }

    // The generator's side: a pack of the chosen pattern on the first pointers.
    void StartPack(int usedFirst, int usedSecond) {
        PlayerPrefsController::SetMissionsSequencePatternID_timesUsed(1, usedFirst, false);
        PlayerPrefsController::SetMissionsSequencePatternID_timesUsed(2, usedSecond, false);
        const int missions = sequences->ChoosePattern();
        for (int i = 0; i < 5; ++i)
            planet->list_pointers[i]->SetState(
                i < missions ? MissionPointerState::HAS_MISSION : MissionPointerState::WITHOUT_MISSION, false, false);
    }
    bool Locked(int pointer) const { return planet->list_pointers[pointer]->IsLocked(); }
    void Win(int pointer) {
        planet->list_pointers[pointer]->SetState(MissionPointerState::MISSION_COMPLETE, false, true);
        sequences->OnMissionComplete(pointer);
    }

    TestScene scene{3};
    game::PlanetScene* planet = nullptr;
    game::SequencesController* sequences = nullptr;
    game::SequencePattern* first = nullptr;
    game::SequencePattern* second = nullptr;
    game::Lootbox_Planet_Simple* box = nullptr;
    game::SequenceArrowsPool* pool = nullptr;
};

TEST(SequencesController, ChoosesTheLeastUsedPatternAndSavesItsTurnAndMirror) {
    struct Case {
        int usedFirst, usedSecond, chosen, missions;
    };
    for (const Case& c : {Case{0, 3, 1, 3}, Case{5, 1, 2, 2}}) {
        SCOPED_TRACE(c.chosen);
        SequenceFixture f;
        f.StartPack(c.usedFirst, c.usedSecond);
        ASSERT_EQ(f.sequences->currPattern->patternID, c.chosen);
        EXPECT_EQ(static_cast<int>(f.sequences->currPattern->missions.size()), c.missions);
        EXPECT_EQ(PlayerPrefsController::GetMissionsSequencePatternID_timesUsed(c.chosen),
                  (c.chosen == 1 ? c.usedFirst : c.usedSecond) + 1);
        EXPECT_EQ(PlayerPrefsController::GetMissionsSequencePatternID_inUse(PlanetType::EARTH), c.chosen);
        EXPECT_EQ(PlayerPrefsController::GetMissionsSequenceState(PlanetType::EARTH), State::ACTIVE);
        const int rotation = PlayerPrefsController::GetMissionsSequencePatternID_rotation(PlanetType::EARTH, c.chosen);
        const int mirror = PlayerPrefsController::GetMissionsSequencePatternID_scale(PlanetType::EARTH, c.chosen);
        EXPECT_GE(rotation, 0);
        EXPECT_LE(rotation, 360);
        EXPECT_TRUE(mirror == 1 || mirror == -1);
        EXPECT_EQ(f.sequences->currPattern->GetTransform().localScale.x, static_cast<float>(mirror));
    }
    // Equal counts: each pattern in turn, since the chosen one's count goes up.
    SequenceFixture f;
    std::set<int> chosen;
    for (int i = 0; i < 2; ++i) {
        f.sequences->ChoosePattern();
        chosen.insert(f.sequences->currPattern->patternID);
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2}));
}

TEST(SequencesController, MissionsOpenByTheGraphAndTheBoxOnceALeadingMissionIsWon) {
    SequenceFixture f;
    f.StartPack(0, 9);
    f.sequences->TryToShow(true);
    EXPECT_FALSE(f.Locked(0));
    EXPECT_TRUE(f.Locked(1));
    EXPECT_TRUE(f.Locked(2));
    EXPECT_TRUE(f.box->shown);
    EXPECT_FALSE(f.box->claimTease);

    f.Win(0);  // opens both followers; neither leads into the box yet
    EXPECT_FALSE(f.Locked(1));
    EXPECT_FALSE(f.Locked(2));
    EXPECT_EQ(f.sequences->currState, State::ACTIVE);
    f.Win(2);  // leads nowhere near the box
    EXPECT_EQ(f.sequences->currState, State::ACTIVE);
    EXPECT_FALSE(f.sequences->OnLootboxClick());
    f.Win(1);
    EXPECT_EQ(f.sequences->currState, State::CLAIM);
    EXPECT_TRUE(f.box->claimTease);
    EXPECT_EQ(PlayerPrefsController::GetMissionsSequenceState(PlanetType::EARTH), State::CLAIM);

    // Shown again later, the won missions keep the box claimable.
    SequenceFixture again;
    again.StartPack(0, 9);
    again.planet->list_pointers[0]->SetState(MissionPointerState::MISSION_COMPLETE, false, false);
    again.planet->list_pointers[1]->SetState(MissionPointerState::MISSION_COMPLETE, false, false);
    again.sequences->TryToShow(false);
    EXPECT_EQ(again.sequences->currState, State::CLAIM);
    EXPECT_TRUE(again.box->claimTease);
}

TEST(SequencesController, TheBoxIsClaimedOnceAndThePhaseRunsItsRoad) {
    SequenceFixture f;
    EXPECT_TRUE(f.sequences->CanClick());  // OFF
    f.StartPack(0, 9);
    f.sequences->TryToShow(true);
    // All missions done without the box: it waits, and keeps the planet from a new pack.
    EXPECT_TRUE(f.sequences->OnAllMissionsComplete());
    EXPECT_EQ(f.sequences->currState, State::CLAIM);
    EXPECT_TRUE(f.sequences->OnAllMissionsComplete());

    const int boxesBefore = PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE);
    f.planet->list_pointers[2]->missionLock->SetActive(true);  // a mission still locked
    EXPECT_TRUE(f.sequences->OnLootboxClick());
    EXPECT_EQ(f.sequences->currState, State::COLLECTED);
    EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE), boxesBefore + 1);
    EXPECT_FALSE(f.Locked(2));  // the rest of the pack is open
    EXPECT_FALSE(f.sequences->OnLootboxClick());

    f.sequences->TryToHideDown();
    EXPECT_EQ(f.sequences->currState, State::OFF);
    EXPECT_EQ(PlayerPrefsController::GetMissionsSequenceState(PlanetType::EARTH), State::OFF);
    f.sequences->TryToShow(true);  // OFF: nothing
    EXPECT_FALSE(f.box->shown);

    // A claim whose flight never ended reads as no sequence on the next visit.
    PlayerPrefsController::SetMissionsSequenceState(PlanetType::EARTH, State::COLLECTED, true);
    f.sequences->CheckState();
    EXPECT_EQ(f.sequences->currState, State::OFF);
    EXPECT_EQ(PlayerPrefsController::GetMissionsSequenceState(PlanetType::EARTH), State::OFF);
}

TEST(SequencesController, ASavedPatternTheTemplateLacksIsNoSequence) {
    SequenceFixture f;
    PlayerPrefsController::SetMissionsSequenceState(PlanetType::EARTH, State::ACTIVE, false);
    PlayerPrefsController::SetMissionsSequencePatternID_inUse(PlanetType::EARTH, 77, false);
    f.sequences->CheckState();
    f.sequences->TryToShow(true);
    EXPECT_EQ(f.sequences->currState, State::OFF);
    EXPECT_FALSE(f.box->shown);
    EXPECT_TRUE(f.sequences->CanClick());
    // The next sequence chooses a pattern of its own.
    EXPECT_GT(f.sequences->ChoosePattern(), 0);
    EXPECT_EQ(f.sequences->currState, State::ACTIVE);
}

TEST(SequencesController, EverySlotHasAnArrowOfItsOwnAcrossShows) {
    SequenceFixture f;
    f.StartPack(0, 9);
    // Three shows in a row, each one's arrows faded in before the next.
    for (int show = 0; show < 3; ++show) {
        SCOPED_TRACE(show);
        f.sequences->TryToShow(true);
        f.scene.StepFrames(120);
        std::set<const game::ArrowRenderer*> held;
        int slots = 0;
        for (const engine::Ref<game::SequenceMission>& m : f.first->missions)
            for (const engine::Ref<game::ArrowRenderer>& a : m->outArrows) {
                ++slots;
                ASSERT_TRUE(a);
                held.insert(a.Get());
                EXPECT_TRUE(a->GetGameObject().ActiveSelf());
                EXPECT_FALSE(f.pool->freeArrows.Contains(a.Get()));
            }
        EXPECT_EQ(slots, 4);  // m0 two, m1 and m2 one each (at the box)
        EXPECT_EQ(static_cast<int>(held.size()), slots);
    }
    // A mission that leads nowhere aims its one arrow at the box's place.
    EXPECT_EQ(f.first->missions[2]->outArrows[0]->target.Get(), &f.first->GetTransform().GetChild(3)->GetTransform());
}

}  // namespace

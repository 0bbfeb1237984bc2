/*
 * Puts a whole game scene under the stickmen and follows their states: idle in a prepared
 * location, running to hide, returning, celebrating and switched off. Tests reach the controllers
 * through their static inst pointers after the scene fixture has built them, and most choose a
 * location before looking at the figures. Events such as Runaway or OnLvlComplete start a change
 * of state, and stepping the scene carries it out. Where walking would move a figure, the test
 * writes its local position itself and takes one more step so that the arrival is noticed.
 */
#include "game/battle/StickmenController.h"

#include <gtest/gtest.h>

#include "game/battle/BackgroundController.h"
#include "game/battle/Stickman.h"
#include "game/battle/StickmanHat.h"
#include "game/meta/PVPscreenMenu.h"
#include "support/GameSceneFixture.h"

using game::Stickman;
using State = game::Stickman::StickmanState;

namespace {

struct Crowd : GameSceneFixture {
    std::vector<engine::Ref<Stickman>>& figures() { return game::StickmenController::inst->stickmen; }
    // Falls back to the default background when no object is called "Background_" plus the name,
    // so a misspelt location does not fail here; the test then runs in the default one.
    game::Background& Location(const std::string& name) {
        for (const auto& b : game::BackgroundController::inst->backgrounds)
            if (b->GetGameObject().name == "Background_" + name) return *b;
        return *game::BackgroundController::inst->GetDefaultBG();
    }
    // The location must be made current first, because PrepareCurrBackground takes no location and
    // works on the current one.
    void Go(const std::string& name) {
        game::BackgroundController::inst->SetCurrBackground(&Location(name));
        game::BackgroundController::inst->PrepareCurrBackground(true);
    }
};

}  // namespace

TEST(StickmenController, FiguresIdleInThePreparedLocationWithItsHidingPlaces) {
    Crowd crowd;
    // An empty crowd would let the loop below pass without checking anything.
    ASSERT_FALSE(crowd.figures().empty());
    crowd.Go("Port");
    for (const auto& f : crowd.figures()) {
        EXPECT_EQ(f->state, State::IDLE);
        EXPECT_TRUE(f->GetGameObject().ActiveSelf());
        // The location's stickmanPosesID is an index into the figure's own list of hiding places,
        // so each figure needs an entry for it.
        EXPECT_EQ(f->posHidden, f->posesHidden[static_cast<size_t>(crowd.Location("Port").stickmanPosesID)]);
    }
}

TEST(StickmenController, HelmetsFollowTheLocation) {
    Crowd crowd;
    crowd.Go("Moon");
    for (const auto& f : crowd.figures()) {
        // Has to be an assertion: the following lines go through currHat and would crash on an
        // empty one.
        ASSERT_TRUE(f->currHat) << f->GetGameObject().name;
        EXPECT_EQ(f->currHat.Get(), f->spaceHelmet.Get());
        EXPECT_TRUE(f->currHat->GetGameObject().ActiveSelf());
        EXPECT_EQ(f->currHat->GetTransform().Parent(), f->headTransform.Get());
    }
    // The same crowd moves on from the Moon, so this also proves that helmets already put on are
    // taken off again.
    crowd.Go("City");
    for (const auto& f : crowd.figures()) {
        EXPECT_FALSE(f->spaceHelmet->GetGameObject().ActiveSelf());
        // Outside space the hat depends on wearHelmet, and a figure without one must end with an
        // empty currHat, not with a leftover space helmet.
        EXPECT_EQ(f->currHat.Get(), f->wearHelmet ? f->safetyHelmet.Get() : nullptr);
    }
}

TEST(StickmenController, TheFirstSafetyHelmetIsTheTemplateAndTheRestAreCopies) {
    Crowd crowd;
    game::StickmenController& controller = *game::StickmenController::inst;
    // Gathered in crowd order, so the front entry belongs to the first figure that wears a helmet,
    // the one expected to hold the template itself.
    std::vector<game::StickmanHat*> hats;
    for (const auto& f : crowd.figures())
        if (f->wearHelmet) hats.push_back(f->safetyHelmet.Get());
    // Two helmets are the least that gives the copy loop something to compare; the assertion also
    // keeps front() off an empty vector.
    ASSERT_GE(hats.size(), 2u);
    EXPECT_EQ(hats.front(), controller.safetyHelmet.Get());
    EXPECT_FALSE(controller.safetyHelmet->active);
    for (size_t i = 1; i < hats.size(); ++i)
        EXPECT_NE(hats[i], hats.front());
    EXPECT_NE(controller.GetSpaceHelmet(), controller.spaceHelmet.Get()) << "space helmets are always copies";
}

TEST(StickmenController, TheCrowdRunsToItsHidingPlacesAndWatchesTheEnemy) {
    Crowd crowd;
    crowd.Go("City");
    Stickman& f = *crowd.figures().front();
    game::StickmenController::inst->Runaway();
    // The wait is tied to this figure's own runawayDelay, with 0.1 s to spare, so it holds
    // whatever delay the figure has.
    crowd.StepUntil([&] { return f.state == State::RUNAWAY; }, f.runawayDelay + 0.1);
    EXPECT_EQ(f.state, State::RUNAWAY);
    // The walking comes from the animation; here the figure is carried to its place.
    f.GetTransform().localPosition = f.posHidden + engine::Vector3{0.3f, 5.0f, 0.0f};
    // The figure is 0.3 to the side of its place and 5 above it, yet one step is enough to hide:
    // the check must tolerate a large height difference.
    crowd.scene.Step();
    EXPECT_EQ(f.state, State::HIDING);
}

TEST(StickmenController, ALeagueWinIsCelebratedOneSecondLater) {
    for (const bool league : {false, true}) {
        SCOPED_TRACE(league ? "league" : "mission");
        // A new crowd for each pass, so that the second one does not begin with figures already
        // celebrating.
        Crowd crowd;
        crowd.Go("City");
        // Set before OnLvlComplete, since this flag is the one difference between the two passes
        // and so decides the delay.
        game::PVPscreenMenu::pvpBattleStarted = league;
        game::StickmenController::inst->OnLvlComplete();
        Stickman& f = *crowd.figures().front();
        const double took = crowd.StepUntil([&] { return f.state == State::RETURNING; }, 2.0);
        // StepUntil returns the simulated seconds it took; the 0.02 leaves room for the step in
        // which the change is seen.
        EXPECT_NEAR(took, league ? 1.0 : 0.0, 0.02);
        // Standing 2.7 away along x still counts as having arrived to celebrate.
        f.GetTransform().localPosition = f.posCelebrate + engine::Vector3{2.7f, 0.0f, 0.0f};
        crowd.scene.Step();
        EXPECT_EQ(f.state, State::CELEBRATING);
    }
}

TEST(StickmenController, APhoningFigurePlaysOnlyItsPhoneClips) {
    Crowd crowd;
    crowd.Go("City");
    for (const auto& f : crowd.figures()) {
        if (f->idleAnimationType != Stickman::StickmanIdleAnimationType::PHONE) continue;
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(f->actionTime == f->phones[0] || f->actionTime == f->phones[1]);
            // The condition is never true, so this simply lets time pass: the y of the current
            // clip plus 0.8 s, after which the next round looks at actionTime again.
            crowd.StepUntil([&] { return false; }, f->actionTime.y + 0.8);
        }
        // One phoning figure is enough; returning here also avoids the failure below, which is
        // meant for a crowd that has none.
        return;
    }
    ADD_FAILURE() << "no phoning figure authored";
}

TEST(StickmenController, CleanupDisablesEveryFigure) {
    Crowd crowd;
    crowd.Go("City");
    game::StickmenController::inst->Disable();
    for (const auto& f : crowd.figures()) {
        EXPECT_EQ(f->state, State::DEACTIVE);
        EXPECT_FALSE(f->GetGameObject().ActiveSelf());
    }
}

TEST(StickmenController, AFigureTurnsOntoItsPointSettlesAndTurnsAgainWhenThePointMoves) {
    Crowd crowd;
    crowd.Go("City");
    Stickman& f = *crowd.figures().front();
    game::StickmenController::inst->Runaway();
    crowd.StepUntil([&] { return f.state == State::RUNAWAY; }, f.runawayDelay + 0.1);
    ASSERT_EQ(f.state, State::RUNAWAY);
    // Gives the angle in degrees between the figure's rotation and the direction to the point. The
    // y part is zeroed, so a higher or lower point does not count as a wrong heading.
    auto facing = [&](engine::Vector3 point) {
        const engine::Vector3 from = f.GetTransform().Position();
        const engine::Quaternion wanted = engine::Quaternion::LookRotation({point.x - from.x, 0.0f, point.z - from.z});
        return engine::Quaternion::Angle(f.GetTransform().Rotation(), wanted);
    };
    // Far enough that the figure, carried by nothing, never arrives.
    f.posHidden = f.GetTransform().localPosition + engine::Vector3{-30.0f, 0.0f, 4.0f};
    crowd.scene.StepFrames(600, GameSceneFixture::kFrame);
    EXPECT_LT(facing(f.posHidden), 0.01f);
    const engine::Quaternion settled = f.GetTransform().localRotation;
    crowd.scene.StepFrames(60, GameSceneFixture::kFrame);
    // Compared exactly and without a tolerance, so even a tiny correction in each frame would
    // fail.
    EXPECT_EQ(f.GetTransform().localRotation, settled) << "once facing its point it stays still";

    f.posHidden = f.GetTransform().localPosition + engine::Vector3{25.0f, 0.0f, 10.0f};
    // The heading has to swing from about -82 degrees (-30, 4) to about 68 degrees (25, 10),
    // roughly 150 in all. After a single step a good part must remain, which an instant snap would
    // not leave.
    crowd.scene.Step();
    EXPECT_GT(facing(f.posHidden), 1.0f) << "a new point is a new turn, made step by step";
    crowd.scene.StepFrames(600, GameSceneFixture::kFrame);
    EXPECT_LT(facing(f.posHidden), 0.01f);
}

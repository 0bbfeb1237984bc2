// The mission card on the planet map at level 5: its show/hide state table, what it shows for a
// single enemy, a boss and a squad, its colours by hardness and in the core-boosted set, the
// level label after a weaken, and the trail's tip on the pointer.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/EnemyWeaken_missionScreen.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/TriangleMesh.h"
#include "support/PlanetMapFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using game::PlanetMissionScreen;

// Tests open the card with Open or through the menu, move time on with Seconds or Step, and read
// the card's public fields directly. The card comes from its singleton, which the base fixture's
// map at level 5 provides, so a reference from Card is good only while the fixture lives.
struct CardFixture : PlanetMapFixture {
    CardFixture() : PlanetMapFixture(5) {}
    PlanetMissionScreen& Card() { return *PlanetMissionScreen::inst; }
    // Calls the card directly, past the menu, and hands back its answer: true when it took the
    // mission, false when it refused because it was moving or already showing that mission.
    bool Open(int i) { return Card().PrepareAndShow(&Mission(i), Pointer(i).targetPoint.Get()); }
    // Two open missions: the first two scripted packs hold at least that many.
    int A() { return OpenPointer(); }
    // The search starts one slot after A, so the two indexes differ. A negative result means no
    // second open mission, which the first test rules out before it uses the index.
    int B() { return OpenPointer(A() + 1); }
    game::Enemy* Roster(int i) { return game::EnemyController::inst->enemies[static_cast<size_t>(i)].Get(); }
};

// The card's panel waits for the first mission shown: what reaches the card before then (a
// hide, a boost's toggle, a shake, a mission without an enemy) finds it hidden and builds
// nothing. The first show builds the panel under the shown card and sets it up once: its back
// button answers, and a later show, taking the rest place and scale read then, builds no more.
TEST(PlanetMissionScreen, BuildsItsPanelOnTheFirstShowAndSetsItUpOnce) {
    CardFixture f;
    const int a = f.A(), b = f.B();
    ASSERT_GE(b, 0);
    PlanetMissionScreen& card = f.Card();
    EXPECT_TRUE(card.panel.Pending());
    EXPECT_EQ(f.scene.world.Find("ButtonMissionPlay"), nullptr);
    EXPECT_FALSE(card.HideDown());
    card.OnCoreBoostedLvlToggled(&f.Pointer(a));
    card.OnEnemyWeaken_ShakeFX();
    game::MissionDescription noEnemy;
    EXPECT_FALSE(card.PrepareAndShow(&noEnemy, nullptr));
    EXPECT_TRUE(card.panel.Pending()) << "nothing above needs the panel";
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.tween_shakeOnEnemyWeaken.IsActive());
    EXPECT_EQ(card.currMission, nullptr);

    f.menu->OnMissionClicked(a);
    ASSERT_FALSE(card.panel.Pending()) << "the first show built it";
    ASSERT_TRUE(card.rt && card.enemyWeaken && card.btn_bck);
    EXPECT_EQ(card.rt->GetTransform().Parent(), &card.GetTransform());
    EXPECT_TRUE(card.rt->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(game::EnemyWeaken_missionScreen::inst.Get(), card.enemyWeaken.Get());
    EXPECT_EQ(card.text_rewardCoins->text, std::to_string(f.Mission(a).coinsReward));
    f.Seconds(0.45f);
    const size_t objects = f.scene.world.ObjectCount();
    card.btn_bck->onClick();
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_OFF);
    f.Seconds(0.3f);

    ASSERT_TRUE(f.Open(b));
    f.Step(6);  // part-way through the growth: a set-up run now would read a moving card
    EXPECT_EQ(f.scene.world.ObjectCount(), objects);
    f.Seconds(0.45f);
    EXPECT_EQ(card.rt->anchoredPosition, (engine::Vector2{0.0f, 0.0f})) << "where the panel was built";
    EXPECT_FLOAT_EQ(card.rt->GetTransform().localScale.x, 1.0f);
    EXPECT_EQ(card.currMission, &f.Mission(b));
}

TEST(PlanetMissionScreen, RefusesWhileMovingOrForTheSameMissionAndCarriesOutAHideBookedWhileGrowing) {
    CardFixture f;
    const int a = f.A(), b = f.B();
    ASSERT_GE(b, 0);
    PlanetMissionScreen& card = f.Card();
    EXPECT_EQ(card.flowChecker.currState, FS::OFF);
    ASSERT_TRUE(f.Open(a));
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_FALSE(f.Open(b)) << "growing";
    card.OnPlayClicked();  // acts only once shown
    EXPECT_EQ(f.menu->startedMission, nullptr);
    // Long enough for the growth to finish; other tests use the same wait to reach ON. Play and
    // back do nothing before that.
    f.Seconds(0.45f);
    EXPECT_EQ(card.flowChecker.currState, FS::ON);
    EXPECT_FALSE(f.Open(a)) << "the mission already shown";
    // A different mission is taken while the card is ON, without a hide in between: the card swaps
    // the record and grows again.
    ASSERT_TRUE(f.Open(b));
    EXPECT_EQ(card.currMission, &f.Mission(b));
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_ON);

    // A hide while growing is booked and done once the card has grown.
    EXPECT_TRUE(card.HideDown());
    // The true returned by HideDown means the hide was accepted, not that it has begun.
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_ON);
    f.Seconds(0.45f);
    // The wait has to end after the growth but before the shrink is over. A much longer one would
    // find OFF here and miss the moving state.
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_OFF);
    EXPECT_FALSE(card.HideDown()) << "already hiding";
    f.Seconds(0.25f);
    EXPECT_EQ(card.flowChecker.currState, FS::OFF);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.HideDown());
    EXPECT_EQ(card.currMission, &f.Mission(b)) << "kept after the hide";
}

TEST(PlanetMissionScreen, TheBackButtonHidesAndThePlayButtonStartsTheMissionOnlyWhenShown) {
    CardFixture f;
    const int a = f.A();
    f.menu->OnMissionClicked(a);
    PlanetMissionScreen& card = f.Card();
    card.OnBackClicked();
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_ON) << "the back button waits for the card";
    f.Seconds(0.45f);
    card.OnBackClicked();
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_OFF);
    // The hide must run out before the next click, since a moving card refuses to open. The same
    // mission can then be opened again, as the refusal of a repeated mission holds only while it
    // is shown.
    f.Seconds(0.3f);
    f.menu->OnMissionClicked(a);
    f.Seconds(0.45f);
    card.OnPlayClicked();
    EXPECT_EQ(f.menu->startedMission, &f.Mission(a));
}

TEST(PlanetMissionScreen, ShowsOneEnemyItsBossMarkOrASquadWithItsGroup) {
    struct Case {
        int squad;
        bool boss;
        const char* why;
    };
    // A squad of 0 leaves challengeEnemies empty, so the card falls back on the record's single
    // enemy. The last case shows that a boss inside a squad does not bring up the boss mark.
    const Case cases[] = {{0, false, "one ordinary enemy"}, {0, true, "one boss"}, {2, false, "a squad of two"},
                          {3, true, "a squad of three, a boss among them"}};
    CardFixture f;
    const int a = f.A();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::MissionDescription& m = f.Mission(a);
        m.challengeEnemies.clear();
        for (int i = 0; i < c.squad; ++i)
            m.challengeEnemies.emplace_back(f.Roster(i));
        // Set for the squad cases too, which proves that a filled challengeEnemies takes
        // precedence: the name then reads SQUAD and not this enemy's name.
        m.enemy = f.Roster(0);
        // The roster's enemy object is shared by all cases, so its type is put back at the end of
        // the loop. Otherwise the boss of the second case would still be one in the third.
        const game::EnemyType was = m.enemy->enemyType;
        if (c.boss) m.enemy->enemyType = game::EnemyType::BOSS;
        // The record must be complete before this call. The checks follow without any time
        // passing, so the content is filled in on opening and not at the end of the growth.
        ASSERT_TRUE(f.Open(a));
        PlanetMissionScreen& card = f.Card();
        const int group = c.squad == 0 ? 1 : c.squad;
        EXPECT_EQ(card.go_enemyImg1->ActiveSelf(), group == 1);
        EXPECT_EQ(card.go_enemyImg2->ActiveSelf(), group == 2);
        EXPECT_EQ(card.go_enemyImg3->ActiveSelf(), group == 3);
        // Stops the test on a wrong size, because the sprite checks index this list up to group -
        // 1.
        ASSERT_EQ(card.enemyImg_curr.size(), static_cast<size_t>(group));
        if (c.squad == 0) {
            EXPECT_EQ(card.text_enemyName->text, m.enemy->enemyName);
            EXPECT_EQ(card.enemyImg_curr[0]->enemyRender->sprite, m.enemy->enemySprite);
        } else {
            EXPECT_EQ(card.text_enemyName->text, "SQUAD");
            for (int i = 0; i < c.squad; ++i)
                EXPECT_EQ(card.enemyImg_curr[static_cast<size_t>(i)]->enemyRender->sprite, f.Roster(i)->enemySprite);
        }
        EXPECT_EQ(card.go_bossMark->ActiveSelf(), c.boss && c.squad == 0);
        EXPECT_EQ(card.text_rewardCoins->text, std::to_string(m.coinsReward));
        EXPECT_EQ(card.text_rewardPlanetPoints->text, std::to_string(m.planetPointsReward));
        m.enemy->enemyType = was;
        card.currMission = nullptr;  // the next case opens the same record anew
        // Growing and then hiding in full brings the card back to OFF; left moving, it would
        // refuse the next case's Open.
        f.Seconds(0.45f);
        card.HideDown();
        f.Seconds(0.3f);
    }
}

TEST(PlanetMissionScreen, ColoursByHardnessOrInTheCoreSetAndSwitchesBackWhenTheBoostEnds) {
    CardFixture f;
    const int a = f.A();
    game::MissionDescription& m = f.Mission(a);
    m.isCoreBoosted = true;
    ASSERT_TRUE(f.Open(a));
    PlanetMissionScreen& card = f.Card();
    EXPECT_EQ(card.img_bg->color, card.color_bg_cores);
    EXPECT_EQ(card.enemyImg_curr[0]->enemyBgMask->color, card.color_enemyBgMask_cores);
    EXPECT_EQ(card.enemyImg_curr[0]->text_lvl->color, card.color_txtLvl_cores);
    EXPECT_FALSE(card.enemyWeaken->GetGameObject().ActiveSelf()) << "no weaken for the boosted mission";

    // The boost runs out while the card shows it.
    m.isCoreBoosted = false;
    // Changing the flag does not repaint an open card by itself. This call does, because the
    // pointer passed in is the one whose mission is shown.
    card.OnCoreBoostedLvlToggled(&f.Pointer(a));
    const float h = m.currentRelativeHardness();
    EXPECT_EQ(card.img_bg->color, card.color_bg_std);
    EXPECT_EQ(card.bg_outline->color, f.map->missionPointerGradientRing.Evaluate(h));
    EXPECT_EQ(card.enemyImg_curr[0]->enemyBgMask->color, f.map->missionPointerGradientMask.Evaluate(h));
    EXPECT_EQ(card.enemyImg_curr[0]->enemyBg->color, f.map->missionPointerGradientBg.Evaluate(h));
    EXPECT_EQ(card.enemyImg_curr[0]->text_lvl->text, "等级 " + std::to_string(m.missionLevel));
    // The weaken is offered from level 2 up; a level 1 mission keeps it hidden even without the
    // boost.
    EXPECT_EQ(card.enemyWeaken->GetGameObject().ActiveSelf(), m.missionLevel >= 2);
    // Another pointer's toggle leaves the card as it is.
    m.isCoreBoosted = true;
    // The shown record is boosted again at this point, so a card that ignored which pointer was
    // passed would turn to the core colours and fail the next check.
    card.OnCoreBoostedLvlToggled(&f.Pointer(f.B()));
    EXPECT_EQ(card.img_bg->color, card.color_bg_std);
}

TEST(PlanetMissionScreen, AWeakenOnTheCardHalvesTheLevelLabelAndAMapWeakenDoesNotShakeAClosedCard) {
    CardFixture f;
    const int a = f.A();
    // An odd level shows the rounding: half of 7 is 3.5 and the label must read 4, where plain
    // integer division would give 3.
    f.Mission(a).missionLevel = 7;
    ASSERT_TRUE(f.Open(a));
    f.Seconds(0.45f);
    PlanetMissionScreen& card = f.Card();
    card.OnEnemyWeaken();
    card.OnEnemyWeaken_SetColor();
    EXPECT_EQ(card.enemyImg_curr[0]->text_lvl->text, "等级 4");
    card.OnEnemyWeaken_ShakeFX();
    EXPECT_TRUE(card.tween_shakeOnEnemyWeaken.IsActive());
    // The first shake has to be over before the last check, which could not otherwise tell it from
    // one started on the closed card.
    f.Seconds(0.7f);
    card.HideDown();
    f.Seconds(0.3f);
    card.OnEnemyWeaken_ShakeFX();
    EXPECT_FALSE(card.tween_shakeOnEnemyWeaken.IsActive());
}

TEST(PlanetMissionScreen, TheCardGrowsFromThePointerAndTheTrailsTipFollowsIt) {
    CardFixture f;
    const int a = f.A();
    PlanetMissionScreen& card = f.Card();
    ASSERT_TRUE(f.Open(a));
    game::TriangleMesh& trail = *card.missionTrail;
    ASSERT_TRUE(trail.mesh);
    // Vertex 2 is the trail's tip, while 0 and 1 are the ends of its base, half a width to either
    // side of x = 0. The value is copied because the mesh changes later.
    const engine::Vector3 tip = trail.mesh->vertices[2];
    EXPECT_EQ(card.posStart, (engine::Vector2{tip.x, tip.y}));
    EXPECT_FALSE(trail.isActive) << "shown two frame ends later";
    f.Step(3);
    EXPECT_TRUE(trail.isActive);
    EXPECT_TRUE(trail.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(trail.mesh->vertices[0].x, -trail.width / 2.0f);
    EXPECT_FLOAT_EQ(trail.mesh->vertices[1].x, trail.width / 2.0f);
    f.Seconds(0.45f);
    EXPECT_EQ(card.rt->anchoredPosition, card.posStd);
    EXPECT_FLOAT_EQ(card.rt->GetTransform().localScale.x, card.scaleStd);

    // The planet turns: the tip is where the pointer's target point now stands on the screen.
    f.Planet().modelTransform->localRotation =
        f.Planet().modelTransform->localRotation * engine::Quaternion::Euler({0.0f, 40.0f, 0.0f});
    // One frame lets the trail move its tip to the turned model.
    f.Step(1);
    // The expected tip is worked out independently: world position to screen, then screen to the
    // trail's own rect, the space its vertices are in. Half a unit of difference is allowed.
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(f.Pointer(a).targetPoint->Position());
    const engine::Vector2 expected = engine::ScreenToLocalPoint(*trail.rt, {screen.x, screen.y});
    EXPECT_NEAR(trail.mesh->vertices[2].x, expected.x, 0.5f);
    EXPECT_NEAR(trail.mesh->vertices[2].y, expected.y, 0.5f);
    card.HideDown();
    f.Seconds(0.3f);
    EXPECT_FALSE(trail.isActive);
}

}  // namespace

// The dinosaur as the scene authors it: its strikes and their damage, the second level's
// weakening bites, the weapon mount and the core boost, its shell and block, the cancelled
// attack's silence and the knock-out's stars.
#include "game/monsters/AngryDino/AngryDino.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/AngryDinoModuleTeeth.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "support/FightFixture.h"

using game::AngryDino;
using game::DamageType;
using Integrity = AngryDino::DinoIntegrityState;

namespace {

constexpr int kDino = 1;

// Gives back the pointer unchecked. The scene test asserts that it is not null, while the other
// tests dereference it as soon as the fight is on.
AngryDino* Dino(FightFixture& fight) {
    return fight.EnemyAs<AngryDino>();
}

// Names the state the animator is moving into, or the one it is in when no transition runs, which
// shows as an empty next name. A strike can so be recognised while its blend has only just begun.
std::string Heading(const engine::Animator& a) {
    const engine::AnimatorStateInfo next = a.GetNextAnimatorStateInfo(0);
    return std::string(next.name.empty() ? a.GetCurrentAnimatorStateInfo(0).name : next.name);
}

// Searches the first layer only. A missing state gives -1, so comparing it with an attack time
// fails the test instead of reading past the end of the list.
float StateLength(const engine::Animator& a, const char* state) {
    const auto& states = a.Controller()->layers.front().states;
    const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
    return it == states.end() ? -1.0f : it->length;
}

// Only the highlighted part takes the blow meant for it, and twice its health plus 0.001 breaks
// it. The dinosaur gets 50 health first so that it outlives the breaking, even when two parts are
// broken in a row.
void BreakPart(AngryDino& dino, int index) {
    game::EnemyModule& part = *dino.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    dino.health = 50.0f;
    dino.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

}  // namespace

TEST(AngryDino, TheSceneAuthorsItsAnimatorPartsAndWeapon) {
    FightFixture fight({.enemyID = kDino});
    ASSERT_TRUE(fight.InFight());
    AngryDino* dino = Dino(fight);
    ASSERT_NE(dino, nullptr);
    const char* names[] = {"idle",  "bite",    "tailStrike", "fire",     "stunned",  "roar",
                           "block", "blocked", "damaged",    "damaged1", "knockout"};
    ASSERT_EQ(dino->animator->ParameterCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(dino->animator->GetParameter(i).name, names[i]) << i;
    EXPECT_EQ(dino->knockoutCondition, engine::Animator::StringToHash("knockout"));
    // Each state must last longer than its attack time. If it were shorter, the animation would be
    // over before its blow lands.
    EXPECT_GT(StateLength(*dino->animator, "Bite"), dino->biteAttackTime);
    EXPECT_GT(StateLength(*dino->animator, "TailStrike"), dino->tailStrikeAttackTime);
    EXPECT_GT(StateLength(*dino->animator, "Fire"), dino->fireAttackTime);
    ASSERT_GE(dino->bodyParts.size(), 6u);
    EXPECT_EQ(dino->bodyParts[0]->GetGameObject().name, "NoseShell");
    // Index 1 is the place that the other tests call WEAPON_MOUNT. Comparing the two pointers
    // shows that the mount and the dinosaur refer to the same weapon object.
    EXPECT_EQ(dino->bodyParts[1]->relatedWeapon.Get(), dino->weapon.Get()) << "the weapon sits on its mount";
    EXPECT_TRUE(dino->roarClip && dino->biteClip && dino->vzhoohClip);
}

TEST(AngryDino, StrikesLandAsTheirSharesAndPauseTheLoop) {
    struct Case {
        DamageType type;
        const char* state;
        float share;
        float pause;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, "Bite", 0.25f, 1.46f},
        {DamageType::HARD, "TailStrike", 0.42f, 1.88f},
        {DamageType::PROJECTILE, "Fire", 0.4f, 1.86f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A new fight for each strike, so that neither the player's lost health nor a pause still
        // running reaches the next case.
        FightFixture fight({.enemyID = kDino, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryDino& dino = *Dino(fight);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        dino.restrictActionsOnAttackCondition = true;
        dino.Strike(c.type);
        // The animator needs a frame to take up the strike before its state can be asked for.
        fight.Frames(1);
        EXPECT_EQ(Heading(*dino.animator), c.state);
        EXPECT_FLOAT_EQ(dino.attackBreakTimeGap, c.type == DamageType::SIMPLE ? 0.7f : 0.56f);
        fight.Seconds(dino.attackTime + 0.3f);  // a rocket flies 0.21 s more
        EXPECT_NEAR(before - player.health, c.share * dino.currLevelDamageMultiplier, 1e-4f);
        // Together with the wait above this stops 0.1 s short of the pause's end, counted from
        // attackTime. For the bite the flag is still up at 1.36 s and must be down by 1.56 s.
        fight.Seconds(c.pause - 0.4f);
        EXPECT_TRUE(dino.restrictActionsOnAttackCondition);
        fight.Seconds(0.2f);
        EXPECT_FALSE(dino.restrictActionsOnAttackCondition);
    }
}

TEST(AngryDino, OnTheSecondLevelItHasFixedHealthNoTailAndWeakeningBites) {
    FightFixture fight({.enemyID = kDino, .level = 2});
    ASSERT_TRUE(fight.InFight());
    AngryDino& dino = *Dino(fight);
    // The plain 0.4 is compared without a level multiplier, unlike the damage further down.
    EXPECT_FLOAT_EQ(dino.health, 0.4f);
    GameSceneFixture::EndBattleLesson();  // the level's block lesson holds the blows
    // The player's health is compared across many seconds below, so an attack of the dinosaur's
    // own in between would spoil the shares.
    dino.allowBehaviour(false);

    // The same roll that would bring a tail strike has to end as a bite on this level.
    engine::Random::QueueFloatDraws({0.4f});  // a tail strike's roll
    dino.Attack();
    EXPECT_EQ(dino.damageTypeToStrike, DamageType::SIMPLE);
    dino.CheckPunchCancel(true);
    fight.Seconds(0.2f);

    game::PlayerController& player = fight.Player();
    const float m = dino.currLevelDamageMultiplier;
    // The bite starts at 0.3 here, not at the 0.25 of level 5, and weakens to 0.75, 0.5 and then
    // 0.4 of that: 0.225, 0.15, 0.12. The first and last values come twice, to show that the
    // second bite is still full and that the fall stops at 0.12.
    for (const float share : {0.3f, 0.3f, 0.225f, 0.15f, 0.12f, 0.12f}) {
        const float before = player.health;
        dino.Strike(DamageType::SIMPLE);
        fight.Seconds(dino.attackTime + 0.05f);
        EXPECT_NEAR(before - player.health, share * m, 1e-4f);
        fight.Seconds(1.5f);
    }
    dino.Prepare(false, 2, game::MissionHardType::EASY, 1, false);
    EXPECT_FLOAT_EQ(dino.health, 0.4f) << "weakened all the same";
}

TEST(AngryDino, WithoutTheWeaponItsMountIsNeverReadyNorCarriesTheCore) {
    FightFixture fight({.enemyID = kDino, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDino& dino = *Dino(fight);
    // Must be switched before Prepare, which decides by it whether the mount is shown and may
    // carry the core.
    dino.useWeapon_ = false;
    // Only the mount is fit for the core: with the weapon off no part carries it, and the
    // search still ends.
    for (size_t i = 0; i < dino.bodyParts.size(); ++i)
        dino.bodyParts[i]->goodForCoreBoosting = i == AngryDino::WEAPON_MOUNT;
    dino.Disable();
    // The last argument asks for a core boost. As no part can take it, the boost is left out, and
    // a search that went on until it found a fit part would hang here.
    dino.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    game::EnemyModule& mount = *dino.bodyParts[AngryDino::WEAPON_MOUNT];
    for (const auto& part : dino.bodyParts)
        EXPECT_FALSE(part->isCoreBoosted);
    EXPECT_FALSE(mount.GetGameObject().ActiveSelf()) << "the mount stays hidden";
    EXPECT_FALSE(dino.allowWeapon());

    dino.useWeapon_ = true;
    dino.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    // The mount is the only part marked as fit, so once the weapon is allowed the choice can fall
    // on nothing else.
    EXPECT_TRUE(mount.isCoreBoosted) << "with the weapon the mount may carry it";
    EXPECT_TRUE(mount.GetGameObject().ActiveSelf());
}

TEST(AngryDino, AShotWhoseMountFallsDuringTheWindUpFiresNothing) {
    FightFixture fight({.enemyID = kDino, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDino& dino = *Dino(fight);
    game::PlayerController& player = fight.Player();
    dino.Strike(DamageType::PROJECTILE);
    fight.Seconds(1.0f);  // past the break window: the mount's fall does not cancel by time
    // Set by hand so that the mount falls while an attack counts as running, whatever the strike
    // has done with the flag by now.
    dino.attackStarted = true;
    dino.OnWeaponTossed();
    EXPECT_EQ(dino.integrityState, Integrity::WEAPON_MISSING);
    // Read after the mount has gone. The 1.5 s that follow leave time for a shot to be fired and
    // to arrive, if there were one.
    const float before = player.health;
    fight.Seconds(1.5f);
    EXPECT_FLOAT_EQ(player.health, before);
    EXPECT_FALSE(dino.allowWeapon());

    engine::Random::QueueFloatDraws({0.9f});  // a shot's roll, without a weapon a tail strike
    // An empty history keeps earlier strikes from changing what the roll gives.
    dino.damageTypeList.Drop();
    dino.Attack();
    EXPECT_EQ(dino.damageTypeToStrike, DamageType::HARD);
}

TEST(AngryDino, ItAlwaysBlocksAndItsShellDecidesWhatGetsThrough) {
    FightFixture fight({.enemyID = kDino, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDino& dino = *Dino(fight);
    struct Case {
        Integrity integrity;
        float punch, projectile;
    };
    // Only the shell counts: losing the weapon leaves 0.5 and 0.75 as they were, and losing the
    // shell raises them to 0.75 and 0.9 with or without the weapon.
    for (const Case c : {Case{Integrity::FULL, 0.5f, 0.75f}, Case{Integrity::WEAPON_MISSING, 0.5f, 0.75f},
                         Case{Integrity::BLOCK_SHELL_MISSING, 0.75f, 0.9f},
                         Case{Integrity::ALL_MISSING, 0.75f, 0.9f}}) {
        dino.integrityState = c.integrity;
        EXPECT_FLOAT_EQ(dino.GetBlockedDamageMultiplier(false), c.punch);
        EXPECT_FLOAT_EQ(dino.GetBlockedDamageMultiplier(true), c.projectile);
    }
    // The loop ends on ALL_MISSING, so the state is put back before real breaks are tried. The
    // shell goes first and the mount second, and the second loss must add to the first.
    dino.integrityState = Integrity::FULL;
    BreakPart(dino, 0);
    EXPECT_EQ(dino.integrityState, Integrity::BLOCK_SHELL_MISSING);
    BreakPart(dino, AngryDino::WEAPON_MOUNT);
    EXPECT_EQ(dino.integrityState, Integrity::ALL_MISSING);
    fight.Seconds(1.3f);
    EXPECT_TRUE(dino.StartBlocking()) << "without its shell too";
    EXPECT_TRUE(dino.blocking);
}

TEST(AngryDino, ACancelledAttackFallsSilent) {
    struct Case {
        DamageType type;
        float cancelAt;
        const char* clip;
        bool heard;
    };
    // Each pair of times closes in on the moment when the clip starts: between 0.3 and 0.4 s for
    // the bite, between 1.2 and 1.35 s for the tail. A cancel before it must stop the sound, while
    // one after it finds the sound already played.
    const Case cases[] = {
        {DamageType::SIMPLE, 0.3f, "angry_dino_bite", false},
        {DamageType::SIMPLE, 0.4f, "angry_dino_bite", true},
        {DamageType::HARD, 1.2f, "angry_dino_tail_swish", false},
        {DamageType::HARD, 1.35f, "angry_dino_tail_swish", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.cancelAt));
        FightFixture fight({.enemyID = kDino, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryDino& dino = *Dino(fight);
        engine::AudioJournal::Clear();
        dino.Strike(c.type);
        fight.Seconds(c.cancelAt);
        dino.CheckPunchCancel(true);
        // The extra second runs past the moment when the clip would have started, so a sound that
        // was only scheduled and not dropped would be counted.
        fight.Seconds(1.0f);
        EXPECT_EQ(engine::AudioJournal::CountPlays(c.clip), c.heard ? 1 : 0);
    }
}

TEST(AngryDino, AKnockOutBringsBirdsAndStarsThatGoAtTheNextDisable) {
    FightFixture fight({.enemyID = kDino, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDino& dino = *Dino(fight);
    engine::AudioJournal::Clear();
    dino.DealDamage(dino.health + 1.0f, false, -1.0f);
    EXPECT_TRUE(dino.knockedOut);
    EXPECT_EQ(engine::AudioJournal::CountPlays("angry_dino_dmg"), 1);
    EXPECT_EQ(engine::AudioJournal::CountPlays("birds"), 1);
    // The sounds are counted at once, but the stars are only looked for after this wait, as they
    // need not be there with the blow itself.
    fight.Seconds(0.6f);
    game::KnockedOutEffect* stars = game::KnockedOutEffect::inst.Get();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->active);
    dino.Disable();
    EXPECT_FALSE(stars->active);
}

TEST(AngryDino, ItsTeethGoAsTheyAreHurtUntilOneIsLeftAndComeBackNextFight) {
    FightFixture fight({.enemyID = kDino, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDino& dino = *Dino(fight);
    game::AngryDinoModuleTeeth* teeth = nullptr;
    for (const auto& part : dino.bodyParts)
        if (auto* t = dynamic_cast<game::AngryDinoModuleTeeth*>(part.Get())) teeth = t;
    ASSERT_NE(teeth, nullptr);
    ASSERT_EQ(teeth->teethParts.size(), 8u);
    ASSERT_TRUE(teeth->peTeethUpper && teeth->peTeethLower && teeth->breakSound);
    // Counts the teeth that can really be seen: an entry must exist, and it and all its parents
    // must be active. A whole set inside a hidden dinosaur therefore counts as 0, which the end of
    // this test relies on.
    const auto shown = [&] {
        return std::count_if(teeth->teethParts.begin(), teeth->teethParts.end(),
                             [](const auto& tooth) { return tooth && tooth->ActiveInHierarchy(); });
    };
    EXPECT_EQ(shown(), 8);

    dino.health = 50.0f;  // the dinosaur itself stays standing
    engine::AudioJournal::Clear();
    // Three tenths of the teeth's health for each hit, so the fourth hit brings the sum to 1.2
    // times the whole and breaks them.
    const float step = teeth->maxHealth * 0.3f;
    long before = shown();
    teeth->Highlight(1.0f);
    dino.DealDamage(step, false, -1.0f);
    EXPECT_LT(shown(), before) << "a tooth goes with the hit";
    // Either emitter will do, since the tooth that goes may be an upper or a lower one.
    EXPECT_TRUE(teeth->peTeethUpper->IsEmitting() || teeth->peTeethLower->IsEmitting());
    EXPECT_EQ(engine::AudioJournal::CountPlays("angry_dino_teeth_break"), 1);
    EXPECT_NEAR(50.0f - dino.health, step, 1e-4f) << "the hit hurts the dinosaur too";

    // Stops as soon as the teeth count as tossed. The limit of four more hits, 1.5 times their
    // health in all, keeps the loop from running on if that never happens.
    for (int i = 0; i < 4 && !teeth->tossed; ++i) {
        before = shown();
        // Highlighted again before each blow, so that every hit goes to the teeth and not just to
        // the body.
        teeth->Highlight(1.0f);
        dino.DealDamage(step, false, -1.0f);
        // Less strict than after the first hit: a blow may leave the number of teeth as it is, but
        // must not bring one back.
        EXPECT_LE(shown(), before);
    }
    EXPECT_TRUE(teeth->tossed);
    EXPECT_EQ(shown(), 1) << "the last of the list stays";
    EXPECT_EQ(dino.integrityState, Integrity::FULL) << "the teeth report to nothing";
    EXPECT_TRUE(teeth->GetGameObject().ActiveSelf()) << "the jaw never leaves the model";

    // A new fight is played through by hand: Disable, Prepare, then Arrive. The teeth are counted
    // both before and after Arrive, because only then does the dinosaur they hang on become
    // visible.
    dino.Disable();
    dino.Prepare(false, 5, game::MissionHardType::EASY, 0, false);
    EXPECT_EQ(shown(), 0) << "hidden with the dinosaur until it arrives";
    dino.Arrive();
    EXPECT_EQ(shown(), 8);
}

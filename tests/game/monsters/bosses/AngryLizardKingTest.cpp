// The lizard king's own parts: its weapons looked up by attack kind, its damage table, the
// stone's flight and report, and its weak point that follows its health.
#include <gtest/gtest.h>

#include "game/monsters/bosses/AngryLizardKing.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/monsters/bosses/LizardKingChargeWeapon.h"
#include "game/monsters/bosses/LizardKingComboWeapon.h"
#include "game/monsters/bosses/Stone.h"
#include "support/BossFightFixture.h"

namespace {

using game::AngryLizardKing;
using Kind = game::EnemyBossAttackType;

// Adds typed access to the king and his charge weapon. Tests assert InFight before they use
// either.
struct LizardKing : BossFightFixture {
    LizardKing() : BossFightFixture(kLizardKing) {}
    AngryLizardKing& King() { return Boss<AngryLizardKing>(); }
    // The authored data gives it one.
    game::LizardKingChargeWeapon& ChargeWeapon() {
        // The last match is kept, the same rule the king's own lookup follows.
        game::LizardKingChargeWeapon* found = nullptr;
        for (auto& w : King()._weapons)
            if (auto* c = dynamic_cast<game::LizardKingChargeWeapon*>(w.Get())) found = c;
        return *found;
    }
};

// The added combo weapon comes after the authored ones and must win its kind. Projectile has no
// weapon of its own, so the lookup falls back to the front of the list.
TEST(AngryLizardKing, TheLastWeaponOfAKindServesItAndTheFirstServesAKindWithoutOne) {
    LizardKing f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& king = f.King();
    // Created in the fight's own world, so it lives as long as the king that refers to it.
    auto& later = f.fight.game.scene.world.CreateObject("LaterCombo").AddComponent<game::LizardKingComboWeapon>();
    king._weapons.emplace_back(&later);
    EXPECT_EQ(king.CurrentWeapon(Kind::Combo), &later);
    EXPECT_EQ(king.CurrentWeapon(Kind::Projectile), king._weapons.front().Get());
    EXPECT_EQ(king._weapon.Get(), king._weapons.front().Get());  // it stays current
}

// Each kind is measured twice: bare, for its full damage, and under heavy armour, for the least
// share that always gets through. A combo thus keeps 0.6 of its damage and a charged shot 0.2.
TEST(AngryLizardKing, EachAttackKindHurtsByItsShareAndLeastShare) {
    LizardKing f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& king = f.King();
    const float m = king.currLevelDamageMultiplier;
    struct Case {
        Kind kind;
        float damage;
        float least;
    };
    // The continuing attack is checked per event, a quarter of its total. The tail blow belongs to
    // the table too, but deals nothing here.
    const Case cases[] = {
        {Kind::Combo, king.comboAttackDamageTotal * m, 0.6f},
        {Kind::Continuing, king.continuingAttackDamageTotal / 4.0f * m, 0.4f},  // four events in its clip
        {Kind::ChargedUnavoidable, king.chargedAttackDamageMax * m, 0.2f},
        {Kind::Counter, king.counterAttackDamage * m, 0.3f},
        {Kind::Short, king.shortAttackDamage * m, 0.3f},
        {Kind::Projectile, king.chargedAttackDamageMax * m, 0.2f},
        {Kind::TailBlow, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Armour is reset in every row, because the row before left it at 100.
        BossFightFixture::Armour(0.0f);
        EXPECT_NEAR(BossFightFixture::Loss([&] { king.InflictDamageToThePlayer(c.kind, true); }), c.damage, 1e-5f);
        BossFightFixture::Armour(100.0f);  // only the least share gets through
        EXPECT_NEAR(BossFightFixture::Loss([&] { king.InflictDamageToThePlayer(c.kind, false); }), c.damage * c.least, 1e-5f);
    }
}

TEST(AngryLizardKing, TheStoneFliesEvenlyAndReportsItsHitAfterABreak) {
    LizardKing f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& king = f.King();
    king.SpawnMissile(Kind::ChargedUnavoidable);
    game::LizardKingChargeWeapon& weapon = f.ChargeWeapon();
    game::BossMissile* stone = weapon._currentStone.Get();
    ASSERT_NE(stone, nullptr);
    king.SpawnMissile(Kind::ChargedUnavoidable);  // a second spawn keeps the one held
    EXPECT_EQ(weapon._currentStone.Get(), stone);
    // Read before the shot, as the halfway point is worked out from it.
    const engine::Vector3 from = stone->GetTransform().Position();

    const float loss = BossFightFixture::Loss([&] {
        king.ShotFromWeapon(Kind::ChargedUnavoidable);
        f.fight.Seconds(0.5f);
        // Even flight means half the way at half the time: 0.5 s of a flight of about one second.
        const engine::Vector3 half = from + (game::LizardKingChargeWeapon::TARGET - from) * 0.5f;
        EXPECT_NEAR(engine::Vector3::Distance(stone->GetTransform().Position(), half), 0.0f, 0.1f);
        // The break comes with the stone already in the air. It must not call back the throw, so
        // the damage still falls inside this measurement.
        king.CheckPunchCancel();
        weapon.BreakAttack();
        // Brings the flight to 1.05 s, just past its end.
        f.fight.Seconds(0.55f);
    });
    EXPECT_NEAR(loss, king.chargedAttackDamageMax * king.currLevelDamageMultiplier, 1e-5f);
    EXPECT_EQ(weapon._currentStone.Get(), nullptr);  // the next charge makes a new one
}

// Takes away one thing after another: the stone, its prefab, the shot point and at last all the
// weapons. The calls must go through each time without effect.
TEST(AngryLizardKing, MissingWeaponsAndMissilesDoNothing) {
    LizardKing f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& king = f.King();
    // A shot with no stone spawned throws nothing.
    EXPECT_EQ(BossFightFixture::Loss([&] {
                  king.ShotFromWeapon(Kind::ChargedUnavoidable);
                  // Longer than a stone's whole flight, so a late hit would be noticed.
                  f.fight.Seconds(1.2f);
              }),
              0.0f);
    f.ChargeWeapon()._missilePrefab = "NoSuchMissile";
    king.SpawnMissile(Kind::ChargedUnavoidable);
    EXPECT_EQ(f.ChargeWeapon()._currentStone.Get(), nullptr);
    f.ChargeWeapon()._attackShotPoint = nullptr;
    king.SpawnMissile(Kind::ChargedUnavoidable);

    // From here on ChargeWeapon() has nothing to find, so the steps that use it come earlier.
    king._weapons.clear();
    EXPECT_EQ(king.CurrentWeapon(Kind::Combo), nullptr);
    king.SpawnMissile(Kind::Short);
    king.ShotFromWeapon(Kind::Combo);
    king.PlayWeaponEffects(Kind::Combo, true);
    // Puts the king in the middle of a charge by hand, with the health at its start noted as 1, so
    // that the hit below is large enough to break it.
    king.isAttacking = true;
    king.charging = true;
    king._enemyHealthAtStartCharge = 1.0f;
    king.weakPoint->Highlight(1.0f);
    king.DealDamage(king.getHealthTotal() * 0.3f, false, -1.0f);  // breaks the charge, no weapon to break
    EXPECT_FALSE(king.isAttacking);
}

// The weak point is given the health the king had before the hit. The first quarter therefore
// leaves it full, and the second brings it to 0.75.
TEST(AngryLizardKing, ItsWeakPointFollowsTheHealthBeforeEachHitAndBreaksAtTheKnockOut) {
    LizardKing f;
    ASSERT_TRUE(f.fight.InFight());
    AngryLizardKing& king = f.King();
    game::BossWeakPoint& weak = *king.weakPoint;
    const float total = king.getHealthTotal();
    weak.Highlight(1.0f);
    king.DealDamage(0.25f * total, false, -1.0f);
    EXPECT_NEAR(weak.health(), weak.maxHealth, 1e-5f);  // one hit behind
    king.DealDamage(0.25f * total, false, -1.0f);
    EXPECT_NEAR(weak.health(), weak.maxHealth * 0.75f, 1e-5f);
    // The knock out does not wait for another hit: it empties the weak point, tosses it and hides
    // it.
    king.KnockOut();
    EXPECT_EQ(weak.health(), 0.0f);
    EXPECT_TRUE(weak.tossed);
    EXPECT_FALSE(weak.GetGameObject().ActiveSelf());
}

}  // namespace

/*
 * Runs the income fly-in in a simulated game and checks what a player would see of its reward
 * cards. A batch is opened with PREPARE_1, filled by the Prepare_ calls and started by Fire, after
 * which the tests step scene time and read the cards' state. Access goes through the
 * IncomeVIP::inst singleton, so a GameSceneFixture has to stand before FlyIn() is called. Timing
 * tests sample at moments picked inside a card's entry, stay or exit, and picture tests call a
 * card's own Prepare without firing anything.
 */
#include "game/services/IncomeVIP.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/IncomeVIP_ae.h"
#include "game/services/IncomeVIP_cores.h"
#include "game/services/IncomeVIP_golda.h"
#include "game/services/IncomeVIP_lboxes.h"
#include "game/services/IncomeVIP_noAds.h"
#include "game/services/IncomeVIP_skin.h"
#include "support/GameSceneFixture.h"

using game::IncomeVIP;

namespace {

// The singleton is looked up on each call and not cached, because the first test builds a second
// game in its loop and a kept reference would still point into the first one.
IncomeVIP& FlyIn() {
    return *IncomeVIP::inst;
}

// The card on screen, by its object's name; "" when none.
std::string Showing() {
    // The handles of the five cards are dereferenced before the first is looked at. The first
    // active card in reward order wins, so if two were up together the later one would go
    // unreported.
    for (const engine::GameObject* card :
         {&FlyIn().incomeGolda->GetGameObject(), &FlyIn().incomeCores->GetGameObject(),
          &FlyIn().incomeNoAds->GetGameObject(), &FlyIn().incomeSkin->GetGameObject(),
          &FlyIn().incomeLBoxes->GetGameObject()})
        if (card->ActiveSelf()) return card->name;
    return "";
}

}  // namespace

// Likewise when the cards are built by the first batch, as the game builds them.
TEST(IncomeVIP, TheCardsComeOneAfterAnotherInTheOrderOfTheRewardsAndThenTheBatchCompletes) {
    for (const bool cardsUpFront : {true, false}) {
        SCOPED_TRACE(cardsUpFront ? "cards built with the scene" : "cards built by the first batch");
        // Built inside the loop so that the second pass starts from a new game whose cards are
        // still waiting to be built.
        GameSceneFixture game(6, false, "", true, {.ui = cardsUpFront});
        EXPECT_EQ(FlyIn().cards.Pending(), !cardsUpFront);
        int completed = 0;
        // The second argument asks for the touch block, which is why img_collider is expected on
        // after Fire here and off once the batch has completed.
        FlyIn().PREPARE_1([&] { ++completed; }, true);
        FlyIn().Prepare_Golda(1000, -1);
        FlyIn().Prepare_Cores(40, -1);
        FlyIn().Prepare_NoAds();
        FlyIn().Prepare_Skin();
        // The middle number counts the blue boxes, as the picture test below shows with the same
        // argument order.
        FlyIn().Prepare_LootBoxes(0, 4, 0);
        ASSERT_TRUE(FlyIn().Fire(0.0f, false));
        EXPECT_TRUE(FlyIn().img_collider->Enabled()) << "touches held back";
        std::vector<std::string> order;
        // The limit of 840 frames keeps a batch that never completes from hanging the test;
        // normally the callback ends the loop earlier.
        for (int frame = 0; frame < 60 * 14 && completed == 0; ++frame) {
            const std::string now = Showing();
            // Records changes and not frames: a card seen for a hundred frames in a row is one
            // entry, and gaps with no card are skipped. A card that came back after another would
            // be entered again and break the comparison below.
            if (!now.empty() && (order.empty() || order.back() != now)) order.push_back(now);
            game.scene.Step(GameSceneFixture::kFrame);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"IncomeGolda", "IncomeCores", "IncomeNoAds", "IncomeSkin",
                                                   "IncomeLBoxes"}));
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(FlyIn().img_collider->Enabled());
    }
}

// The one card is also the last, so the darkening has to go out together with it and not wait
// until it has gone.
TEST(IncomeVIP, WithOneCardTheDarkeningFadesAsItLeaves) {
    GameSceneFixture game(6);
    FlyIn().PREPARE_1(nullptr, false);
    FlyIn().Prepare_Cores(40, -1);
    ASSERT_TRUE(FlyIn().Fire(0.0f, false));
    // Adds up to 1.9 s, just into the exit. The sample has to fall there: earlier the tween would
    // not yet run backward, and much later it would have finished and IsActive would fail.
    game.scene.StepSeconds(0.35f + 1.5f + 0.05f);  // in, stayed, leaving
    EXPECT_EQ(FlyIn().tween_darken.direction, game::Tween::Direction::BACKWARD);
    EXPECT_TRUE(FlyIn().tween_darken.IsActive());
}

// Every card glitters from its fire, bursts its ring once it is in, and takes both effects
// away when it closes.
TEST(IncomeVIP, EachCardsStarsPlayFromItsFireItsRingOnceItIsInAndBothGoWithIt) {
    GameSceneFixture game(6);
    // Pairs a card, through the base type that holds its effects and flow state, with the call
    // that puts it into a batch, so one loop can check five cards whose Prepare_ calls take
    // different arguments.
    struct Card {
        game::IncomeVIP_ae* card;
        std::function<void()> prepare;
    };
    const Card cards[] = {
        {FlyIn().incomeGolda.Get(), [] { FlyIn().Prepare_Golda(1000, -1); }},
        {FlyIn().incomeCores.Get(), [] { FlyIn().Prepare_Cores(40, -1); }},
        {FlyIn().incomeNoAds.Get(), [] { FlyIn().Prepare_NoAds(); }},
        {FlyIn().incomeSkin.Get(), [] { FlyIn().Prepare_Skin(); }},
        {FlyIn().incomeLBoxes.Get(), [] { FlyIn().Prepare_LootBoxes(0, 4, 0); }},
    };
    // The cards take turns in the same game, so each round must end with its card OFF and its
    // effects gone before the next PREPARE_1.
    for (const Card& c : cards) {
        ASSERT_NE(c.card, nullptr);
        SCOPED_TRACE(c.card->GetGameObject().name);
        engine::ParticleSystem* stars = c.card->pe_stars.Get();
        engine::ParticleSystem* ring = c.card->pe_ring.Get();
        ASSERT_NE(stars, nullptr);
        ASSERT_NE(ring, nullptr);
        FlyIn().PREPARE_1(nullptr, false);
        c.prepare();
        ASSERT_TRUE(FlyIn().Fire(0.0f, false));
        // At 0.2 s the card is still on its way in, so the stars must be out already and the ring
        // must not.
        game.scene.StepSeconds(0.2f);
        EXPECT_TRUE(stars->IsEmitting());
        EXPECT_GT(stars->ParticleCount(), 0);
        EXPECT_FALSE(ring->IsAlive()) << "not before the card is in";
        // Brings the total to 0.45 s, past the 0.35 s entry and well short of the end of the 1.5 s
        // stay, so the state is ON and the ring's particles are still there to count.
        game.scene.StepSeconds(0.25f);
        EXPECT_EQ(c.card->flowChecker.currState, game::FlowChecker::FlowState::ON);
        EXPECT_GT(ring->ParticleCount(), 0);
        game.scene.StepSeconds(1.5f + 0.25f + 1.2f);  // stayed, left, and the flying cards' late close
        EXPECT_EQ(c.card->flowChecker.currState, game::FlowChecker::FlowState::OFF);
        EXPECT_FALSE(stars->IsAlive());
        EXPECT_FALSE(ring->IsAlive());
    }
}

// An empty batch never completed, and with its touch block on it held every touch for good.
TEST(IncomeVIP, AnEmptyBatchCompletesAtOnceAndReleasesItsTouchBlock) {
    GameSceneFixture game(6);
    int completed = 0;
    FlyIn().PREPARE_1([&] { ++completed; }, true);
    // Fire returns false because there is nothing to show, yet it runs the callback itself: no
    // scene step comes between this call and the checks.
    EXPECT_FALSE(FlyIn().Fire(0.0f, false));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(FlyIn().img_collider->Enabled());
    EXPECT_EQ(Showing(), "");
}

TEST(IncomeVIP, ThePicturesFollowTheAmounts) {
    GameSceneFixture game(6);
    struct Boxes {
        int count;
        const char* picture;
        bool label;
    };
    // One box has its own picture and no label, three have their own picture with a label, and
    // four fall to the picture for many.
    for (const Boxes& b : {Boxes{1, "Blue1", false}, Boxes{3, "Blue3", true}, Boxes{4, "BlueMany", true}}) {
        SCOPED_TRACE(b.count);
        game::IncomeVIP_lboxes& card = *FlyIn().incomeLBoxes;
        // The same card is prepared again for each row, so a picture, label or header left on by
        // the row before would fail the checks.
        card.Prepare(0, b.count, 0);
        for (const auto* p : {&card.go_var_blue_1, &card.go_var_blue_3, &card.go_var_blue_many})
            EXPECT_EQ((*p)->ActiveSelf(), (*p)->name == b.picture) << (*p)->name;
        EXPECT_EQ(card.go_quantTxtBg->ActiveSelf(), b.label);
        EXPECT_EQ(card.go_header_one->ActiveSelf(), b.count == 1);
        EXPECT_EQ(card.go_header_many->ActiveSelf(), b.count > 1);
        if (b.label) {
            EXPECT_EQ(card.txt_quantity->text, "+" + std::to_string(b.count));
        }
        // The two zero counts leave no entry, and the size stays 1 from row to row, so Prepare
        // starts the list afresh and does not add to it.
        ASSERT_EQ(card.lbTypesQuantsArray.size(), 1u);
        EXPECT_EQ(card.lbTypesQuantsArray[0].second, b.count);
    }
    struct Amount {
        game::IncomeVIP_amount* card;
        int quantity;
        int picture;
    };
    // Coins have limits of 500 and 3000: 1000 lies between them and gets picture 2, 500 sits on
    // the first limit and still gets picture 1, and 3001 is one past the second and gets picture
    // 3. Cores have a first limit of 100, so 40 gets picture 1.
    for (const Amount& a : {Amount{FlyIn().incomeGolda.Get(), 1000, 2}, Amount{FlyIn().incomeGolda.Get(), 500, 1},
                            Amount{FlyIn().incomeGolda.Get(), 3001, 3}, Amount{FlyIn().incomeCores.Get(), 40, 1}}) {
        SCOPED_TRACE(a.quantity);
        a.card->Prepare(a.quantity, -1);
        EXPECT_EQ(a.card->go_var1->ActiveSelf(), a.picture == 1);
        EXPECT_EQ(a.card->go_var2->ActiveSelf(), a.picture == 2);
        EXPECT_EQ(a.card->go_var3->ActiveSelf(), a.picture == 3);
        EXPECT_EQ(a.card->txt_quantity->text, std::to_string(a.quantity));
    }
}

TEST(IncomeVIP, TheAmountCardsStepTheirPicturesAtLimitsOfTheirOwn) {
    TestScene scene;
    // Read through the base type to show that the limits are set per card on shared fields: 500 is
    // still within the first step for coins but past it for cores.
    const game::IncomeVIP_amount& coins = scene.Add<game::IncomeVIP_golda>();
    const game::IncomeVIP_amount& cores = scene.Add<game::IncomeVIP_cores>();
    EXPECT_EQ(std::pair(coins.quantiyLimit_var1, coins.quantiyLimit_var2), std::pair(500, 3000));
    EXPECT_EQ(std::pair(cores.quantiyLimit_var1, cores.quantiyLimit_var2), std::pair(100, 1000));
}

// The rewards popup in the whole scene: its two layouts, the elements' stagger, the stay and
// the ways it closes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "support/GameSceneFixture.h"

using FS = game::FlowChecker::FlowState;

namespace {
constexpr double kFrame = GameSceneFixture::kFrame;

struct IncomeFixture : GameSceneFixture {
    game::Income_receivedElement* Element(bool oneShot = true) {
        engine::GameObject& go = scene.Object("reward");
        go.AddComponent<engine::RectTransform>();
        // The alpha of 0.8 is deliberately not 1: a later test can then tell a restored authored
        // colour from one that was simply made opaque.
        go.AddComponent<engine::Image>().color = {1.0f, 0.5f, 0.2f, 0.8f};
        engine::GameObject& label = scene.Object("quantity", &go.GetTransform());
        label.AddComponent<engine::Text>().color = {1.0f, 1.0f, 1.0f, 1.0f};
        auto& e = go.AddComponent<game::Income_receivedElement>();
        e.oneShot = oneShot;
        return &e;
    }
    double Until(const std::function<bool()>& done) { return StepUntil(done); }

    // The base fixture is constructed before this initialiser runs, so the popup of the finished
    // scene can already be fetched.
    game::Income* income = game::Income::inst.Get();
};
}  // namespace

TEST(Income, LayoutOnePopsItsElementsInOneAfterAnotherAndHidesAfterItsStay) {
    IncomeFixture game;
    auto* income = game.income;
    std::vector<game::Income_receivedElement*> elements = {game.Element(), game.Element(), game.Element()};
    const double start = game.Now();
    income->PrepareAndShow_var1(elements, 0.0f, 40.0f, 3.0f, 200.0f, 0.35f);
    // The state changes to opening within the call, although the popup object stays inactive until
    // the 0.35 s delay is over.
    EXPECT_EQ(income->flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_TRUE(income->go_var1->ActiveSelf());
    EXPECT_FALSE(income->go_var2->ActiveSelf());
    EXPECT_TRUE(income->img_btn->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(income->rt->sizeDelta.y, 200.0f);
    EXPECT_EQ(income->gridLayout_var1->spacing.x, 40.0f);
    EXPECT_FALSE(income->GetGameObject().ActiveSelf());
    EXPECT_NEAR(game.Until([&] { return income->GetGameObject().ActiveSelf(); }), 0.35, kFrame + 1e-3);
    // Each element pops in 0.14 s after the one before, once the panel has faded in.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        game.Until([&] { return elements[i]->GetTransform().localScale.x > 0.0f; });
        // Times are measured from the show call, not from the element before: 0.35 s delay, 0.25 s
        // fade-in, then 0.14 s per element. The third one is due at 0.88 s.
        EXPECT_NEAR(game.Now() - start, 0.35 + 0.25 + 0.14 * i, 3 * kFrame + 1e-3);
    }
    game.Until([&] { return income->flowChecker.currState == FS::ON; });
    // The popup counts as on 0.3 s after the last element starts to pop in, at 0.88 + 0.3 = 1.18
    // s.
    EXPECT_NEAR(game.Now() - start, 0.35 + 0.25 + 0.28 + 0.3, 3 * kFrame + 1e-3);
    EXPECT_FLOAT_EQ(elements[2]->GetTransform().localScale.x, 1.0f);
    game.Until([&] { return income->flowChecker.currState == FS::FLOW_TO_OFF; });
    // The 3 s stay starts when the popup is on, not at the call, so hiding begins at 4.18 s.
    EXPECT_NEAR(game.Now() - start, 1.18 + 3.0, 4 * kFrame + 1e-3);
    game.Until([&] { return income->flowChecker.currState == FS::OFF; });
    EXPECT_FALSE(income->GetGameObject().ActiveSelf());
}

TEST(Income, ATapWhileOpeningOnlyShortensTheStayAndOnHideDownRunsOnce) {
    IncomeFixture game;
    auto* income = game.income;
    auto* element = game.Element();
    income->PrepareAndShow_var2(element, -120.0f, 20.0f, 3.0f, 180.0f, 0.35f);
    int hides = 0;
    income->OnHideDown = [&] { ++hides; };
    EXPECT_FALSE(income->img_btn->GetGameObject().ActiveSelf());  // layout 2 has no close button
    // The tap is accepted, hence true, but the opening runs to its end. Its effect shows later:
    // the stay shrinks from 3 s to 0.2 s.
    EXPECT_TRUE(income->HideDown(true));
    EXPECT_EQ(income->flowChecker.currState, FS::FLOW_TO_ON);  // never cut short
    game.Until([&] { return income->flowChecker.currState == FS::ON; });
    EXPECT_NEAR(game.Until([&] { return income->flowChecker.currState == FS::FLOW_TO_OFF; }), 0.2,
                kFrame + 1e-3);
    // The callback has run by the time hiding begins. HideDown then returns false both while
    // hiding and when off, and neither call may run it again.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(income->HideDown(false));  // hiding already
    game.Until([&] { return income->flowChecker.currState == FS::OFF; });
    EXPECT_FALSE(income->HideDown(true));
    EXPECT_EQ(hides, 1);
}

TEST(Income, AHideOnlyByItsOwnCallerIgnoresTapsAnywhere) {
    IncomeFixture game;
    auto* income = game.income;
    income->PrepareAndShow_var2({game.Element(), game.Element()}, -150.0f, 50.0f, 5.0f, 135.0f, 0.35f);
    income->hideOnMasterTap = false;
    game.Until([&] { return income->flowChecker.currState == FS::ON; });
    // The argument tells a tap anywhere (true) from the caller's own request (false). With
    // hideOnMasterTap off the tap is refused while the popup is fully on, and the direct request
    // still closes it.
    EXPECT_FALSE(income->HideDown(true));
    EXPECT_TRUE(income->HideDown(false));
}

TEST(Income, ShowingAgainParksTheOldElementsAndAReusedOneComesBackInFullColour) {
    IncomeFixture game;
    auto* income = game.income;
    auto* reused = game.Element(false);
    auto* old = game.Element();
    income->PrepareAndShow_var1({old}, 0.0f, 25.0f, 0.5f, 200.0f, 0.0f);
    game.Until([&] { return income->flowChecker.currState == FS::ON; });
    // The second show comes while the first popup is still on, so the old element has to be
    // replaced without a closing phase. It is moved under the junkyard and switched off.
    income->PrepareAndShow_var2(reused, 0.0f, 20.0f, 0.5f, 180.0f, 0.0f);
    EXPECT_EQ(&old->GetTransform().Parent()->GetGameObject().GetTransform(), income->junkyard.Get());
    EXPECT_FALSE(old->GetGameObject().ActiveSelf());
    game.Until([&] { return income->flowChecker.currState == FS::OFF; });
    auto* img = reused->GetGameObject().GetComponent<engine::Image>();
    EXPECT_LE(img->color.a, 0.0f);  // faded out with the popup (the pop-in curve overshoots)

    income->PrepareAndShow_var2(reused, 0.0f, 20.0f, 0.5f, 180.0f, 0.0f);
    // No step is run between the show and these checks, so the call itself must restore the colour
    // and set the scale to zero, ready for the pop-in. Without the reset, the reused element would
    // stay as transparent as the last fade left it.
    EXPECT_FLOAT_EQ(img->color.a, 0.8f);
    EXPECT_FLOAT_EQ(reused->GetTransform().localScale.x, 0.0f);
}

TEST(Income, AShowWithoutElementsIsRefusedAndTheMenuStaysHidden) {
    IncomeFixture game;
    LogCapture log;
    auto* income = game.income;
    // An empty list and a list holding only a null pointer are treated alike: each call logs the
    // refusal once, so two are counted.
    income->PrepareAndShow_var1({}, 0.0f, 25.0f, 2.0f, 200.0f, 0.35f);
    income->PrepareAndShow_var2(std::vector<game::Income_receivedElement*>{nullptr}, 0.0f, 25.0f, 2.0f,
                                200.0f, 0.0f);
    EXPECT_EQ(log.Count("Rewards popup: a show without reward elements was refused"), 2);
    // One second is longer than the 0.35 s delay of the first call, so a show that had been
    // scheduled anyway would be noticed.
    game.scene.StepSeconds(1.0f);
    EXPECT_EQ(income->flowChecker.currState, FS::OFF);
    EXPECT_FALSE(income->GetGameObject().ActiveSelf());
}

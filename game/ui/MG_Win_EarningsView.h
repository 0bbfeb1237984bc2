#pragma once
// The row of earnings on the win screen. Preparing it rolls the extras: the base coins and the
// mission's medals are only shown (already booked), while the cores, cards and green box drawn
// here are granted at once. An extra whose remote chance is 0 is off.
#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/ui/MG_Win_RV_Earning.h"

namespace game {

class MG_Win_EarningsView : public engine::Behaviour {
public:
    void Init();
    // Rolls and shows the earnings; the strip unrolls after delay. Returns the earning the
    // video bonus goes to, drawn from those shown.
    MG_Win_RV_Earning* PrepareAndShow(int rawGolda, float delay);
    void Deact();
    void UpdateQuantitiesToAddForRv();

    // An extra with this chance (percent) is granted for this draw of 0..99.
    static bool ExtraGranted(int draw, int chance) { return chance > 0 && draw <= chance; }

    engine::Ref<engine::RectTransform> rt_scrollView;
    engine::Ref<engine::Image> img_scrollViewBg;
    engine::Color color_scrollViewBg;
    engine::Ref<engine::RectTransform> rt_content;
    engine::Ref<MG_Win_RV_Earning> earning_coins;
    engine::Ref<MG_Win_RV_Earning> earning_pp;
    engine::Ref<MG_Win_RV_Earning> earning_cores;
    std::array<engine::Ref<MG_Win_RV_Earning>, 4> earnings_upcards;  // melee, gun, shield, armour
    MyList<MG_Win_RV_Earning*> rvEarningsInUse{7};
    engine::Ref<engine::GameObject> go_earnedGreenLB;
    engine::Ref<engine::RectTransform> rt_earnedGreenLB;
    bool hasLootBox = false;
    float pitch_earnedLB = 1.2f;
    float delayStep = 0.11f;
    int goldaAddedOverDefault = 0;
    int coresAdded = 0;
    std::array<int, 4> upCardsAdded{};
    TweenValue tween_show;
    TweenValue tween_showEarnedLB;

private:
    void Reveal();
};

}  // namespace game

#pragma once
// The win screen from the third level on: a header slides in, the row of earnings unrolls and
// pops in (the extras rolled there are granted at once), a video button offers a bonus on one
// earning, and tap-to-close hands the extra coins and cores to the level-complete state. A
// watched bonus closes the screen by itself and asks for no interstitial. The screen stays up,
// its buttons off, until the clean-up state's Deact. Everything under the screen's root is
// built on its first show, since most start-ups never reach a win from level 3 on.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class MG_Win_EarningsView;
class MG_Win_AdsEnhancer;

class MenuGamover_Win_New : public engine::Behaviour {
public:
    void Awake() override;

    // rawGolda: the base coin reward, already on the balance.
    void ShowUp(int rawGolda);
    void Deact();
    // The banner came or went: re-lays out the content, only while the screen is active.
    void SwitchPos_main();
    // Forwarded to the video button while the screen is active and no video was watched.
    void CheckSkipitsIcon(bool hasSkipits);
    void OnFirebaseFetchComplete();
    void OnRvWatched();
    void OnCloseBtnPressed();

    static inline engine::Ref<MenuGamover_Win_New> inst;

    engine::Subscription skipitsListener;  // connected where inst is set

    engine::Subscription remoteValuesListener;  // connected where inst is set
    static constexpr float POS_Y_NO_ADS = -175.0f;
    static constexpr float POS_Y_BANNER_ANDROID = -130.0f;
    static constexpr float ADD_POS_Y = 50.0f;
    static constexpr float EW_POS_Y_RVBTN_ON = 0.0f;
    static constexpr float EW_POS_Y_RVBTN_OFF = -30.0f;
    static constexpr float TTC_POS_Y_RVBTN_ON = -244.0f;
    static constexpr float TTC_POS_Y_RVBTN_OFF = -210.0f;
    static constexpr float TTC_DELAY_RVBTN_ON = 2.2f;
    static constexpr float TTC_DELAY_RVBTN_OFF = 1.75f;

    engine::Ref<engine::RectTransform> rt_innerWrapper;
    engine::Ref<engine::RectTransform> rt_earningsWrapper;
    engine::Ref<engine::RectTransform> rt_tapToClose_wrapper;
    engine::Ref<engine::RectTransform> rt_youGot;
    float youGot_hiddenX = -900.0f;
    float youGot_deltaX = 0.0f;
    float youGot_y = 0.0f;
    engine::Ref<MG_Win_EarningsView> earningsView;
    engine::Ref<MG_Win_AdsEnhancer> adsEnhancer;
    engine::Ref<engine::Button> btn_tapToClose;
    engine::Ref<engine::RectTransform> rt_tapToClose_bg;
    engine::Ref<engine::Text> txt_tapToClose;
    engine::Color color_tapToCloseTxt;
    engine::AnimationCurve curve_rayAlpha;
    TweenValue tween_showYouGot;
    TweenValue tween_showTapToClose;
    bool rvWatched = false;
    engine::DeferredPart parts{"the win screen's parts"};  // every entry point that reaches them asks

private:
    void SetUpParts();
    void FadeOutTapToClose();
};

}  // namespace game

#pragma once
// The medal panel under the planet carousel: how far the player's medals have come towards the
// price of the next locked planet, with the price, the count and the unlock prize; the medals
// that fly in after a won mission land on its icon. When the planet on screen is complete, the
// planet-complete banner stands in its place. The planets menu decides when it shows and hides;
// the panel only animates and points the carousel at a planet the medals can now unlock. It
// also owns the short number format of medal counts, used wherever medals are shown.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlanetComplete;
class PlanetScene;

class NextWorldHintPP : public engine::Behaviour {
public:
    // Once, from the planets menu: the tweens, the counted medals, the banner; then off.
    void Init();
    // planetToUnlock: the first locked planet, or none; ppBefore < 0: the real count.
    void ShowUp(PlanetScene* planetToUnlock, bool togglePlanet, int ppBefore);
    // hideAll hides the banner too.
    void HideDown(bool hideAll);
    void OnPlanetUnlocked(PlanetScene* planetToUnlock);
    // Each landing medal, with the count so far.
    void UpdateText(int amountToShow, bool withFX);
    // Where flying medals land: the panel's icon, or the banner's while the panel is off.
    engine::Vector3 GetMedalPos() const;
    // Up to three digits as they are, then one cut (never rounded) decimal with k, M or "B:)";
    // a negative amount stands for the player's medals.
    static std::string GetFormattedText(int ppAmount);
    bool CanShowNextLockedPlanet() const;
    engine::Routine WaitAndToggleToLockedPlanetCRT();
    void OnClick();

    static inline engine::Ref<NextWorldHintPP> inst;

    // The panel and the banner show only on the planets screen, one in the other's place: each is
    // built on its first show, the banner also when medals fly to it, and set up by Init, now or
    // when built. The banner's is mutable for the medals' look-up of their landing place.
    engine::DeferredPart panelPart{"the next world hint's panel"};
    mutable engine::DeferredPart bannerPart{"the planet-complete banner"};

    // The panel, a child of this holder, which stays on for the banner beside it.
    engine::Ref<engine::RectTransform> rt;
    float posY_hidden = -300.0f;
    float posY_delta = 0.0f;
    engine::Ref<engine::GameObject> go_headerNextWorld;
    engine::Ref<engine::RectTransform> rt_headerNextWorld;
    engine::Ref<engine::RectTransform> rt_fill;
    static constexpr float FILL_WIDTH_EMPTY = -230.0f;
    static constexpr float FILL_WIDTH_FULL_DELTA = 226.0f;
    engine::Vector2 fill_sizeDeltaStd;
    float fillWidth_start = 0.0f;
    float fillWidth_delta = 0.0f;
    float fillUpDelay = 0.8f;
    engine::Ref<engine::GameObject> go_ppAmount;
    engine::Ref<engine::Text> txt_price;
    engine::Ref<engine::Text> txt_has;
    engine::Ref<engine::Text> txt_has_only;
    engine::Ref<engine::ParticleSystem> pe_full;
    engine::Ref<engine::RectTransform> rt_medal;
    engine::Ref<engine::RectTransform> rt_planetUnlockPrize;
    engine::Ref<engine::GameObject> go_notification;
    engine::Ref<PlanetComplete> planetComplete;
    engine::Ref<PlanetScene> planetToUnlock;
    bool togglePlanetAfterFillUpFX = false;
    int ppAmount_unsync = 0;
    bool useFillUp = false;
    TweenValue tween_show;
    TweenValue tween_showHeader;
    TweenValue tween_hide;
    TweenValue tween_fillUp;
    TweenValue tween_medalFX;
    TweenValue tween_planetUnlockPrize_showHide;
    FlowChecker flowChecker;
    float wait_toggleToLockedPlanet = 0.6f;  // seconds of game time

private:
    void SetUpPanel();
    static float FillWidth(float ratio);
    // Price, header, amount group and the lone count by whether a planet is left to unlock.
    int ApplyPlanet(PlanetScene* planet);
    void SetFillWidth(float width);
    void SetPanelActive(bool on);
    void OnShown();
    void OnFilledUp();
    void SetScale(engine::RectTransform* r, engine::Vector3 s);
};

}  // namespace game

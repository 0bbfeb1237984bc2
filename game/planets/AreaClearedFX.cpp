/*
 * Plays a banner whose width and text opacity follow one tween. Init records the authored size and
 * colour, builds the tween and hides the object, so it must run before Play. Play picks the
 * colour, shows the object and starts the tween, which hides it again at the end.
 */
#include "game/planets/AreaClearedFX.h"

#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/planets/PlanetsMenu.h"

namespace game {

void AreaClearedFX::Init() {
    if (!rt_txtParent) rt_txtParent = GetComponent<engine::RectTransform>();
    if (!img_parentBg) img_parentBg = GetComponent<engine::Image>();
    if (rt_txtParent) txtParentSizeStd = rt_txtParent->sizeDelta;
    if (text) textColrStd = text->color;
    tween_showHideTxt = TweenValue(DURATION, [this](float v) {
        const PlanetsMenu* menu = PlanetsMenu::inst.Get();
        // Without the planets menu the raw progress serves as the curve.
        const float a = menu ? menu->curve_showHide1.Evaluate(v) : v;
        // Scaled from the recorded size, not the current one, so the steps do not compound: a
        // width of 400 at a = 0.5 becomes 200, with the height unchanged.
        if (rt_txtParent) rt_txtParent->sizeDelta = {txtParentSizeStd.x * a, txtParentSizeStd.y};
        if (text) text->color = Tween::GetColorWithAlphaMultiplied(textColrStd, a);
    });
    tween_showHideTxt.onComplete = [this] { GetGameObject().SetActive(false); };
    GetGameObject().SetActive(false);
}

void AreaClearedFX::Play(int colorID) {
    // The scene may pick more effects than the colours cover; such an index reads the first.
    if (img_parentBg && !colors.empty())
        img_parentBg->color = colors[colorID >= 0 && static_cast<size_t>(colorID) < colors.size()
                                         ? static_cast<size_t>(colorID)
                                         : 0];
    GetGameObject().SetActive(true);
    tween_showHideTxt.Start();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(sound_areaCleared, 0.5f, uint8_t{0}, 1.0f);
}

}  // namespace game

#pragma once
// One section of the shop: its header fades in as it slides up into place, then its active
// offers pop in one after another; on the way out the offers pop out in reverse and the last
// to finish parks the section off screen. The shop staggers its sections the same way.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Easing;
class IAP_offer;

class IAP_subdivision : public engine::Behaviour {
public:
    void Init();
    // Takes the header's colours to fade to; again once a header built later is in place.
    void InitHeader();
    void ShowUp(int delayIndex);
    void HideDown(int delayIndex);
    void SetOffersBtnsEnabled(bool enabled);

    static constexpr float POS_Y_OFF = -10000.0f;

    engine::Ref<engine::RectTransform> rt;
    float stdPosY = 0.0f;
    float startPosY = 0.0f;
    float deltaPosY = 200.0f;
    float timeShowUp = 0.4f;
    float timeHideDown = 0.21f;
    float delayTime_show = 0.15f;
    float delayTime_hide = 0.1f;
    std::vector<engine::Ref<engine::Image>> header_imgs;
    std::vector<engine::Color> header_imgColors;
    std::vector<engine::Ref<engine::Text>> header_texts;
    std::vector<engine::Color> header_txtColors;
    std::vector<engine::Ref<IAP_offer>> offers;
    FlowChecker flowChecker;
    TweenValue tween_showHide;
    const Easing* easingShowHide = nullptr;

private:
    void Step(float p);
    void OnCycleStart();
    void OnTweenComplete();
    void Park();
};

}  // namespace game

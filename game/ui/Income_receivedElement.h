#pragma once
// One reward element of the rewards popup: an icon with a quantity, built and filled by the
// caller. The popup parents it into its grid; the element pops itself in (scale, OutBack) after
// its stagger and fades itself out. A reused element (oneShot false) restores its colours
// before a show that follows a hide.
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class Income_receivedElement : public engine::Behaviour {
public:
    // Readies a pop-in after delayID x SHOW_DELAY_TIME; onShowUpComplete (may be none) runs when it ends.
    void Prepare(int delayID, std::function<void()> onShowUpComplete);
    void HideDown();

    static constexpr float SHOW_TIME = 0.3f;
    static constexpr float SHOW_DELAY_TIME = 0.14f;

    float scale = 1.0f;
    bool oneShot = true;
    engine::Ref<engine::RectTransform> rt;
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Color> colors_images;
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Color> colors_texts;
    TweenValue tweenShowHide;
    std::function<void()> playSoundAction;

private:
    void ReadParts();
    void PopInStep(float p);
    void FadeStep(float p);
    void RestoreColors();

    bool prepared = false;
};

}  // namespace game

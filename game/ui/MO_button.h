#pragma once
// One toggle of the options panel: it shows its setting by sprite and tint and flips it when
// tapped; the setting is saved and applied at once. The panel moves it out from the gear and
// fades it in as it unrolls, and lets it take taps only while fully open. Each kind says which
// setting it shows and what flipping it does.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MyButton;

class MO_button : public engine::Behaviour {
public:
    // Records its authored place and switches itself off with its button disabled.
    void Awake() override;

    // Shows the saved state.
    virtual void Prepare() = 0;
    // Flips the setting.
    virtual void OnClick() = 0;

    // Out from the gear by the opening fraction; the alpha does not follow an overshoot.
    void SetDiffering(float percent);
    void SetBtnEnabled(bool enabled);

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<MyButton> button;
    engine::Ref<engine::Image> image;
    std::string spr_on;
    std::string spr_off;
    static inline engine::Vector2 posHided{0.0f, 0.0f};
    engine::Vector2 posDelta;
    static inline const engine::Color color_on{0.8f, 1.0f, 0.96862745f, 1.0f};
    static inline const engine::Color color_off{1.0f, 0.81960785f, 0.8f, 1.0f};
    bool shownOn = false;  // the look shown: on or off

protected:
    void ShowState(bool on);
};

}  // namespace game

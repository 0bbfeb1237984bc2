#pragma once
// The options gear on the main screen. A tap unrolls a small panel from the gear with the music,
// sound and vibration toggles; the gear turns while the panel is open or moving. Another tap on
// the gear, or any touch that reaches the game's input surface, closes it, but only once it is
// fully open. The panel runs on the unscaled clock, so a slowed fight does not slow it.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/ui/MO_button_music.h"

namespace game {

class MenuOptions : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Closes the panel when it is fully open; otherwise nothing.
    void Hide_Inner();
    // Lays the panel out for the opening fraction val.
    void SetDiffering(float val);
    // The gear's tap.
    void OnOptionsClick();

    static inline engine::Ref<MenuOptions> inst;

    engine::Ref<engine::RectTransform> rt_background_vibro;
    engine::Ref<engine::RectTransform> rt_background_noVibro;
    engine::Ref<engine::RectTransform> rt_background;
    engine::Ref<engine::BoxCollider2D> box_background;
    engine::Vector2 background_sizeOff;
    engine::Vector2 background_sizeDeltaOn;
    float boxOffsetY_multiplier = -0.5f;
    engine::Ref<engine::RectTransform> rt_btnOptions;
    float btnOptions_rotSpeed = -45.0f;  // degrees per second; negative turns clockwise
    engine::Ref<MO_button_music> btn_music;
    engine::Ref<MO_button> btn_sound;
    engine::Ref<MO_button> btn_vibro;
    MyList<MO_button*> buttons{3};
    FlowChecker flowChecker;
    TweenValue tween_showHide_inner;

private:
    void OnShowHideComplete();
    float gearAngle = 0.0f;
};

}  // namespace game

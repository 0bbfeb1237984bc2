#pragma once
// The planet-points bar of the planet map: its medal icon is where flying medals land, and
// its two texts show the medals counted so far. So far only what the medal effect asks of it.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class NextWorldHintPP : public engine::Behaviour {
public:
    void Awake() override;

    // The medal icon's point on the canvas; the bar's own point without an icon.
    static engine::Vector3 GetMedalPos();
    // Both texts show amountToShow; withFX pulses the medal icon.
    static void UpdateText(int amountToShow, bool withFX);

    static inline engine::Ref<NextWorldHintPP> inst;
    engine::Ref<engine::RectTransform> rt_medal;
    engine::Ref<engine::Text> txt_pp;
    engine::Ref<engine::Text> txt_ppShadow;
    TweenValue tween_medalPulse;
};

}  // namespace game

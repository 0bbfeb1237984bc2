#pragma once
// An earned-amount text that nothing shows any more; it switches itself off on its first frame
// and fades out when a revive starts.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class EarnedText : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Fades from the current alpha to 0 in 0.5 s and switches off; at alpha 0 only stops the fade.
    void Hide();

    static inline engine::Ref<EarnedText> inst;
    engine::Ref<engine::Text> txt;
    bool showing = false;
    TweenValue tween_fade;
};

}  // namespace game

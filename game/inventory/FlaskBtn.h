#pragma once
// The inventory's flask button that opens and closes the merge panel, with its can-merge badge
// and its locked look while no group of three exists.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class FlaskBtn : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Init();
    // Runs the group check; the first time it finds a group it saves the merge as unlocked.
    bool CheckMergeAvailable();
    void UpdateButtonState(bool onInvMenuShowUp);
    void TryToEnableTutton();
    void OnClick();
    void OnMergeMenuClose(bool canMerge);
    void OnFurtherMergeUnavailable();
    void OnInvMenuClose();

    static inline engine::Ref<FlaskBtn> inst;

    engine::Ref<engine::RectTransform> rt_flask;
    engine::Ref<engine::RectTransform> rt_flaskShadow;
    engine::AnimationCurve curve_flask;
    engine::Ref<engine::GameObject> go_lock;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::ParticleSystem> chemPE;
    engine::Ref<engine::GameObject> notif_canMerge;
    engine::Ref<engine::Image> img_whiteBG;
    engine::Ref<engine::Text> text_merge;
    engine::Color color_disabled{0.45f, 0.45f, 0.45f, 1.0f};
    TweenValue tween_onClick;
    bool mergeAvailable = false;
};

}  // namespace game

#pragma once
// One weekly milestone of the daily missions: that many loot boxes of one kind, claimable once
// the week's count of claimed missions reaches its step, granted on its claim button, and
// waiting again from the next week on. Its state is saved ("dm26_" + id).
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/save/DM_MsRewardState.h"
#include "game/core/save/LootBoxType.h"

namespace game {

class DM_MsReward : public engine::Behaviour {
public:
    using State = DM_MsRewardState;

    // Once, from the strip's Init: the saved state.
    void Init();
    // Once its face is built: the claim button and the standard scale.
    void SetUpPieces();
    // Turns claimable once stepsComplete reaches the step; refreshes the look while the
    // window shows (-1 only refreshes).
    void CheckAndPrepare(int stepsComplete);
    // The slide from the strip's origin (percent 1) to its place (0).
    void UpdateShowUp(float percent);
    void OnUpdate_ScaleClaimFX(float percent);
    void Rearm(bool write);
    void OnClaimClicked();

    static inline float StdScale = -1.0f;
    static constexpr engine::Color ColorGranted{0.690196f, 0.690196f, 0.690196f, 1.0f};
    static void ResetStatics() { StdScale = -1.0f; }

    // Scene values.
    int id = 0;
    int stepsToGet = 1;
    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    int lootBoxesQuantity = 1;
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    engine::Ref<engine::GameObject> go_blur;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_reward;
    engine::Ref<engine::Button> btn_claim;
    engine::Ref<engine::GameObject> go_checkMark;

    engine::Ref<engine::RectTransform> rt_btnClaim;
    float innerWrapperDeltaX = 0.0f;
    State currState = State::AWAITING;
};

}  // namespace game

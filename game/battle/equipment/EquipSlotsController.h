#pragma once
// The robot's equipment slots in the inventory. So far it holds only the authored bump curve
// that the slots share with other screens' small pops (the counters' number bump).
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EquipSlotsController : public engine::Behaviour {
public:
    void Awake() override;

    static void ResetStatics();

    static inline engine::Ref<EquipSlotsController> inst;
    engine::AnimationCurve curve_slotApplyItem;  // 0 up and back to 0 over 0..1
};

}  // namespace game

#pragma once
// The VIP subscription offer. So far the outfits the subscription grants: a colour, a face and
// an attachment, which the league robot wears in its VIP look.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/inventory/CustomizationCell.h"

namespace game {

class VipPack : public engine::Behaviour {
public:
    void Awake() override { inst = this; }
    void OnDestroy() override {
        if (inst.Get() == this) inst = nullptr;
    }

    static inline engine::Ref<VipPack> inst;
    engine::Ref<CustomizationCell> cell_color_subscription;
    engine::Ref<CustomizationCell> cell_face_subscription;
    engine::Ref<CustomizationCell> cell_addon_subscription;
};

}  // namespace game

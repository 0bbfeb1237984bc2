#pragma once
// The header and chances panel of one box type on the loot-box screen; the guarantee banner
// follows it in and out.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"

namespace game {

class LootBoxDescription : public engine::Behaviour {
public:
    void Init();
    void ShowUp();
    void HideDown();

    FlowChecker flowChecker;
};

}  // namespace game

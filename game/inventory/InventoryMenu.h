#pragma once
// The inventory screen; its root object is activated just before its Init, which starts the
// equipment pools and then the slots that look items up in them, and readies the failure
// toast it holds.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"

namespace game {

class EquipSlotsController;
class EquipTypePoolsController;
class OopsMsg;

class InventoryMenu : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // So far the screen only opens and closes at once; ignoreCamera leaves the camera alone.
    void ShowUp(bool ignoreCamera);
    // False when it was not open.
    bool HideDown(bool ignoreCamera);

    static inline engine::Ref<InventoryMenu> inst;
    engine::Ref<EquipTypePoolsController> equipTypePoolsController;
    engine::Ref<EquipSlotsController> equipSlotsController;
    engine::Ref<OopsMsg> oopsMsg;
    bool inited = false;
    FlowChecker flowChecker;
};

}  // namespace game

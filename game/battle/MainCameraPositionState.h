#pragma once
// The pose the camera rig is in or moving to (MainCamera::PositionState); menus and the
// loot-box scene compare it.
namespace game {

enum class MainCameraPositionState {
    NONE = 0,
    PREPARE = 1,
    INVENTORY = 2,
    UPGRADE = 3,
    FIRST_PERSON = 4,
    LOOTBOX_PREPARE_IN = 5,
    LOOTBOX_PREPARE_OUT = 6,
    LOOTBOX_SHOW = 7,
    PLANETS = 8,
    PLANET_MISSION = 9,
    CUSTOMIZATION = 10,
    WIN_POS = 11
};

}  // namespace game

#pragma once
// The whole scene with the inventory open, and helpers to open the outfit menu and reach its
// cells and the preview robot.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationCellsPool.h"
#include "game/inventory/customization/SprayBtn.h"
#include "tests/game/inventory/InventoryFixture.h"

struct CustomizationGame : InventoryGame {
    struct KeepStore {};
    CustomizationGame() = default;
    // Starts on the store the test filled, as the next launch would.
    explicit CustomizationGame(KeepStore) : InventoryGame(false) {}

    static game::CustomizationMenu& Custom() { return *game::CustomizationMenu::inst; }
    static game::PlayerCustomizer& Preview() { return *game::PlayerCustomizer::inst; }
    static game::CustomizationCell& Cell(game::CustomizationType type, int id) {
        return *Custom().GetCell(type, id);
    }

    bool OpenCustomization() {
        if (!OpenInventory()) return false;
        game::SprayBtn::inst->OnClick();
        return StepUntilOn(Custom().flowChecker);
    }
    bool CloseCustomization() {
        Custom().HideDown(true);
        return StepUntil([] { return Custom().flowChecker.currState == game::FlowChecker::FlowState::OFF; }, 3.0) >=
               0.0;
    }
    static int Saved(const std::string& key, int otherwise = -99) { return engine::PlayerPrefs::GetInt(key, otherwise); }
};

/*
 * Builds a scene for level 5 and hands tests the inventory's controllers through their inst
 * pointers, so a fixture object must be alive before any helper is called. A test usually gives
 * itself items through the loot path, opens the panel or the item screen, and lets the Open
 * helpers step frames until the flow checker is ON. The helpers that write, such as Give and
 * SetCoinsAndCards, change the game's own shared state and keep no copy here. ViewBoxOf and Logged
 * only read, from the camera and from the analytics kept in memory.
 */
#pragma once
// The whole scene past the level that opens the inventory, with helpers to own more items and
// to open the panel and the item screen.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/Renderer.h"
#include "engine/services/Services.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeSystem.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/Loot.h"
#include "support/GameSceneFixture.h"

struct InventoryGame : GameSceneFixture {
    static constexpr int kHammer = 101;
    static constexpr int kGreatsword = 106;
    static constexpr int kRivetGun = 201;
    static constexpr int kStormGun = 202;
    static constexpr int kTrainingShield = 301;
    static constexpr int kBulwark = 302;
    static constexpr int kGreaves = 501;

    InventoryGame() : GameSceneFixture(5) {}
    // With freshStore false the scene starts on the preferences already in the store, so a test
    // has to fill them before it constructs this object.
    explicit InventoryGame(bool freshStore) : GameSceneFixture(5, false, "", freshStore) {}

    static game::EquipTypePoolsController& Pools() { return *game::EquipTypePoolsController::inst; }
    static game::EquipSlotsController& Slots() { return *game::EquipSlotsController::inst; }
    static game::EquipItemScreen& Screen() { return *game::EquipItemScreen::inst; }
    static game::InventoryMenu& Menu() { return *game::InventoryMenu::inst; }
    static game::ItemsScrollListController& List() { return *game::ItemsScrollListController::inst; }
    static game::MergeSystem& Merge() { return *game::MergeSystem::inst; }
    static game::UpgradeCardsController& Cards() { return *game::UpgradeCardsController::inst; }

    // A new owned instance, as loot brings it.
    static game::EquipItem* Give(int uid, int rarity = 1) {
        // The uid must belong to a template, because the index found for it is used without a
        // check.
        game::EquipItem* tmpl = Pools().itemsPrefabs[static_cast<size_t>(Pools().FindTemplateIndex(uid))].Get();
        // The first loot entry carries the new instance, and the caller gets a plain pointer that
        // it must not delete.
        return Pools().GenerateLoot(tmpl, rarity, true)[0]->lootedItem.Get();
    }
    static game::EquipItem* Owned(int uid, int sub = 0) { return Pools().GetItemByTupleID({uid, sub}); }
    static void Unequip(game::EquipItem* item) { Slots().DeselectThisItemFromAllSlots(item, false); }
    static void UnequipAll() {
        // Goes by slot and passes over empty ones, so calling it with nothing worn is harmless.
        for (const auto& slot : Slots().equipSlots)
            if (slot && slot->selectedItem) Unequip(slot->selectedItem.Get());
    }

    bool OpenInventory() {
        // The argument false asks for the plain opening, which also moves the camera; true is the
        // switch from the outfit menu.
        Menu().ShowUp(false);
        return StepUntilOn(Menu().flowChecker);
    }
    bool OpenScreen(game::EquipItem* item) {
        // A refused item returns at once, without stepping a frame.
        if (!Screen().ShowUp(item)) return false;
        return StepUntilOn(Screen().flowChecker);
    }
    static void SetCoinsAndCards(int coins, game::EquipType type, int cards) {
        game::PlayerPrefsController::golda = coins;
        // Cards can only be added here, so the difference to the wanted amount goes in: with 7
        // held and 3 wanted it adds -4.
        const int have = Cards().GetUpCardsAmount(type);
        Cards().AddUpCards(type, cards - have);
    }
    // An empty reference counts as not shown. ActiveSelf asks the object's own flag, so a hidden
    // parent makes no difference.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

    // Where the main camera shows the drawn shapes under the object named `root`, in viewport
    // units (0..1 from the bottom left).
    struct ViewBox {
        // Starts inside out so that the corners can pull the edges apart. When no shape is found,
        // top - bottom stays at 0 - 1 = -1, which a minimum height check catches.
        float left = 1.0f, right = 0.0f, bottom = 1.0f, top = 0.0f;
        float CentreX() const { return (left + right) * 0.5f; }
    };
    ViewBox ViewBoxOf(const std::string& root) {
        const engine::Camera& camera = *engine::Camera::Main();
        ViewBox box;
        std::vector<engine::Renderer*> renderers;
        scene.world.FindObjectsOfType(renderers);
        for (const engine::Renderer* r : renderers) {
            const engine::Transform& t = r->GetGameObject().GetTransform();
            bool under = false;
            // The walk starts at the renderer's own object, so shapes on the root itself count
            // too, and it ends at the first matching name.
            for (const engine::Transform* at = &t; at && !under; at = at->Parent())
                under = at->GetGameObject().name == root;
            const auto* shapes = r->GetGameObject().GetComponent<engine::PrimitiveShapes>();
            if (!under || !shapes || !r->GetGameObject().ActiveInHierarchy()) continue;
            for (const engine::PrimitiveShape& s : shapes->shapes)
                for (int corner = 0; corner < 8; ++corner) {
                    // The three low bits of corner choose the signs: corner 5 is binary 101 and
                    // gives +x, -y, +z. TransformPoint then applies the object's place, turn and
                    // scale, so a rotated box is measured by its real corners.
                    const engine::Vector3 half = s.size * 0.5f;
                    const engine::Vector3 p = t.TransformPoint({s.offset.x + (corner & 1 ? half.x : -half.x),
                                                                s.offset.y + (corner & 2 ? half.y : -half.y),
                                                                s.offset.z + (corner & 4 ? half.z : -half.z)});
                    const engine::Vector3 v = camera.WorldToViewportPoint(p);
                    box.left = std::fmin(box.left, v.x), box.right = std::fmax(box.right, v.x);
                    box.bottom = std::fmin(box.bottom, v.y), box.top = std::fmax(box.top, v.y);
                }
        }
        return box;
    }
    static bool Logged(const std::string& event) {
        // Needs the whole event name to match and tells neither when nor how often it was logged.
        for (const std::string& e : engine::Services::GetLocalAnalytics()->EventsInMemory())
            if (e == event) return true;
        return false;
    }
};

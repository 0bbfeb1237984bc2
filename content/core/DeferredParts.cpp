/*
 * Finds the scene's objects of each type that puts off building some of its parts, and calls the
 * Ensure method that builds them now. EachOf does the search and BuildEveryDeferredPart lists the
 * types with their calls. A new type with deferred parts has to be added to that list, or surveys
 * of the whole scene will miss them.
 */
#include "content/core/DeferredParts.h"

#include <vector>

#include "engine/scene/World.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/enemies/Enemy.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/MergeSystem.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/MedalTournament.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/Menu_Gamover_Fail.h"

namespace content {

namespace {
// Collects the whole list before the first call, because `f` creates objects and must not change
// what is being walked. An object of type T made by `f` itself is not visited in the same pass,
// and `f` must not destroy another T, since the list holds plain pointers.
template <class T, class F>
void EachOf(engine::World& world, F&& f) {
    std::vector<T*> found;
    world.FindObjectsOfType(found, true);
    for (T* t : found)
        f(*t);
}
}  // namespace

// Each line searches the world afresh, so a later type is looked for after the earlier ones have
// built their parts.
void BuildEveryDeferredPart(engine::World& world) {
    EachOf<game::Enemy>(world, [](game::Enemy& e) { e.EnsureBuilt(); });
    EachOf<game::PlanetsSceneController>(world, [](game::PlanetsSceneController& c) { c.EnsurePlanets(); });
    EachOf<game::CustomizationMenu>(world, [](game::CustomizationMenu& m) { m.EnsurePanel(); });
    EachOf<game::MergeSystem>(world, [](game::MergeSystem& m) { m.EnsurePanel(); });
    EachOf<game::EquipTypePoolsController>(world,
                                           [](game::EquipTypePoolsController& p) { p.EnsureAllEquipment(); });
    EachOf<game::LootBoxesMenuController>(world, [](game::LootBoxesMenuController& m) { m.EnsureLootReveal(); });
    EachOf<game::MenuGamover_Win_New>(world, [](game::MenuGamover_Win_New& s) { s.EnsureParts(); });
    EachOf<game::Menu_Gamover_Fail>(world, [](game::Menu_Gamover_Fail& o) { o.EnsureCountdown(); });
    EachOf<game::PVPscreenMenu>(world, [](game::PVPscreenMenu& s) { s.EnsureParts(); });
    EachOf<game::MedalTournament>(world, [](game::MedalTournament& t) { t.EnsureScreen(); });
}

}  // namespace content

#include "content/battle/AnnouncerContent.h"
#include "content/meta/DailyContent.h"
#include "content/meta/LeagueContent.h"
#include "content/planets/PlanetsContent.h"
#include "content/scene/Builders.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Material.h"
#include "game/battle/GameManager.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/MedalTournament.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PatrolScreen.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"

namespace content {

engine::Transform& BuildMeta(engine::World& world, game::GameManager& manager) {
    engine::GameObject& meta = world.CreateObject("Meta");
    engine::Transform* root = &meta.GetTransform();
    manager.planetsMenu = AddOn<game::PlanetsMenu>(world, "PlanetsMenu", root);
    auto& planets = AddOn<game::PlanetsSceneController>(world, "PlanetsScene", root);
    // A dark, thin fog over the map, so the planets stand out against space.
    planets.spaceSkyboxMaterial = std::make_shared<engine::Material>("Skybox_Space");
    planets.spaceSkyboxMaterial->color = {0.02f, 0.02f, 0.06f, 1.0f};
    planets.fogColor = {0.05f, 0.06f, 0.12f, 1.0f};
    planets.fogDensity = 0.002f;
    AuthorMissionPointerGradients(planets);
    engine::GameObject* canvas = world.Find("GUI");
    engine::Transform* screens = canvas ? &canvas->GetTransform() : root;
    const int firstScreenPart = screens->ChildCount();
    BuildPlanets(world, planets, *manager.planetsMenu, screens, manager.enemyController.Get(),
                 manager.backgroundController.Get());
    manager.patrolScreen = BuildPatrol(world, screens);
    manager.dmController = BuildDailyMissions(world, root, screens);
    // The popups over the planets screen's buttons, and all of it under the menus' overlays
    // built before it (the rewards popup, the fly effects, the lessons, the toast), as every
    // other screen lies.
    for (const char* popup : {"PatrolScreen", "DailyMissionsWindow"})
        if (engine::Transform* t = screens->Find(popup)) t->SetAsLastSibling();
    if (engine::Transform* overlays = screens->Find("Income"); overlays && canvas) {
        const int at = overlays->GetSiblingIndex();
        const int parts = screens->ChildCount() - firstScreenPart;
        for (int i = 0; at < firstScreenPart && i < parts; ++i)
            screens->GetChild(firstScreenPart + i)->SetSiblingIndex(at + i);
    }
    // The league's screens place themselves just under the tab bar.
    manager.medalTournament = BuildMedalTournament(world, screens);
    manager.pvpScreenMenu = BuildLeague(world, screens);
    return *root;
}

}  // namespace content

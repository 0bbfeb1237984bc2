#include "content/AnnouncerContent.h"
#include "content/PlanetsContent.h"
#include "content/meta/LeagueContent.h"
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
    manager.patrolScreen = AddOn<game::PatrolScreen>(world, "PatrolScreen", root);
    manager.planetsMenu = AddOn<game::PlanetsMenu>(world, "PlanetsMenu", root);
    auto& planets = AddOn<game::PlanetsSceneController>(world, "PlanetsScene", root);
    // A dark, thin fog over the map, so the planets stand out against space.
    planets.spaceSkyboxMaterial = std::make_shared<engine::Material>("Skybox_Space");
    planets.spaceSkyboxMaterial->color = {0.02f, 0.02f, 0.06f, 1.0f};
    planets.fogColor = {0.05f, 0.06f, 0.12f, 1.0f};
    planets.fogDensity = 0.002f;
    AuthorMissionPointerGradients(planets);
    engine::GameObject* canvas = world.Find("GUI");
    BuildPlanets(world, planets, *manager.planetsMenu, canvas ? &canvas->GetTransform() : root);
    manager.medalTournament = BuildMedalTournament(world, canvas ? &canvas->GetTransform() : root);
    manager.pvpScreenMenu = BuildLeague(world, canvas ? &canvas->GetTransform() : root);
    manager.dmController = AddOn<game::DailyMissionsController>(world, "DailyMissions", root);
    return *root;
}

}  // namespace content

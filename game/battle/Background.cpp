/*
 * Switches a location on for a fight or out of sight. Init records its identity and hides it;
 * Prepare shows the object, sets the shared water and gravity, and sky and fog when asked, then
 * hands itself to the crowd.
 */
#include "game/battle/Background.h"

#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/StickmenController.h"

namespace game {

bool Background::Equals(const Background* other) const {
    return other && other->tupleID == tupleID;
}

void Background::Init(PlanetType planetType, int id) {
    tupleID = {planetType, id};
    Disable();
}

void Background::Prepare(bool setSkyboxParamsImmediately) {
    if (setSkyboxParamsImmediately) {
        engine::RenderSettings::skybox = skyBoxMaterial;
        engine::RenderSettings::fogColor = fogColor;
        engine::RenderSettings::fogDensity = fogOnPrepare;
    }
    GetGameObject().SetActive(true);
    if (BackgroundController* controller = BackgroundController::inst.Get())
        if (controller->backgroundWater) controller->backgroundWater->SetActive(enableWater);
    engine::Physics::SetGravity({0.0f, gravityY, 0.0f});
    if (StickmenController* crowd = StickmenController::inst.Get()) crowd->Prepare(this);
}

// Hides the object only; gravity and water stay as the last Prepare left them.
void Background::Disable() {
    GetGameObject().SetActive(false);
}

}  // namespace game

#include "game/battle/Background.h"

#include "engine/render/RenderSettings.h"

namespace game {

void Background::Prepare(bool setSkyboxParamsImmediately) {
    if (!setSkyboxParamsImmediately) return;
    engine::RenderSettings::skybox = skyBoxMaterial;
    engine::RenderSettings::fogColor = fogColor;
    engine::RenderSettings::fogDensity = fogOnPrepare;
}

}  // namespace game

#include "game/planets/ArrowRenderer.h"

#include "engine/scene/GameObject.h"

namespace game {

void ArrowRenderer::Init() {
    GetGameObject().SetActive(false);
}

void ArrowRenderer::ShowUp() {
    GetGameObject().SetActive(true);
}

void ArrowRenderer::HideDown() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

}  // namespace game

/*
 * Stores the arrow's share of the cycle and looks up its components; without an image the arrows'
 * tween passes it over.
 */
#include "game/meta/DecoArrow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void DecoArrow::Init(float arrowDelay) {
    delay = arrowDelay;
    rt = GetGameObject().GetComponent<engine::RectTransform>();
    img = GetGameObject().GetComponent<engine::Image>();
}

}  // namespace game

/*
 * Scales a graphic's own alpha by that of its canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::GroupAlpha(GetGameObject());
}

}  // namespace engine

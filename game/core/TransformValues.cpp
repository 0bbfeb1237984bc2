/*
 * Reads a pose out of a Transform and compares, hashes and prints it, with both constructor and
 * refresh going through UpdateValues.
 */
#include "game/core/TransformValues.h"

#include "game/core/Tween.h"
#include "game/core/ValueTypeMath.h"

namespace game {

TransformValues::TransformValues(const engine::Transform& transform, engine::Space space) {
    UpdateValues(transform, space);
}

void TransformValues::UpdateValues(const engine::Transform& transform, engine::Space space) {
    position = space == engine::Space::Self ? transform.localPosition : transform.Position();
    // GetRotation folds each axis into -180 to 180 degrees, so 350 is stored as -10 and the offset
    // from a pose at 0 stays small.
    rotation = Tween::GetRotation(transform, space);
    scale = transform.localScale;
}

bool TransformValues::Equals(const TransformValues& other) const {
    return valuemath::ApproxEqual(position, other.position) &&
           valuemath::ApproxEqual(rotation, other.rotation) && valuemath::ApproxEqual(scale, other.scale);
}

size_t TransformValues::GetHashCode() const {
    return valuemath::Hash(position) ^ valuemath::Hash(rotation) ^ valuemath::Hash(scale);
}

std::string TransformValues::ToString() const {
    return "position: " + position.ToString() + " rotation: " + rotation.ToString() +
           " scale: " + scale.ToString();
}

}  // namespace game

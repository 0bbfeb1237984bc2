#pragma once
// The look the rewards popup's elements share wherever a screen builds them: an icon (two,
// one behind the other, for several boxes) over its amount, on a 150 px square. The caller fills
// the amount and decides whether the element is a template to copy or shown itself.
#include <string>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

inline constexpr engine::Color kRewardBlueBox{0.3f, 0.5f, 0.95f, 1.0f};
inline constexpr engine::Color kRewardRedBox{0.95f, 0.3f, 0.3f, 1.0f};

// Active, with an empty "Amount" label.
engine::GameObject& BuildRewardElement(engine::World& world, engine::Transform* parent, const std::string& name,
                                       const std::string& sprite, engine::Color color,
                                       const std::string& pictureName = "Icon", bool several = false);

}  // namespace content

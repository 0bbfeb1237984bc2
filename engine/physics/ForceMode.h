#pragma once
// How a force given to a rigid body is applied: over the next step (Force, Acceleration) or
// at once (Impulse, VelocityChange); with its mass (Force, Impulse) or without it.
namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine

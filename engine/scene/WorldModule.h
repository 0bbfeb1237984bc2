#pragma once
// Per-world state kept by a layer above the scene kernel (the physics scene). The world owns
// it, steps it at every fixed step before the FixedUpdate hooks, and destroys it after its
// objects, so components can still detach from it while they go.
namespace engine {

class WorldModule {
public:
    virtual ~WorldModule() = default;
    // One fixed step of `step` seconds (always positive).
    virtual void FixedStep(float step) = 0;
};

}  // namespace engine

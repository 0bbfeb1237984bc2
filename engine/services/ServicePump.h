#pragma once
// Runs the device services' pending completions on the main thread, once a frame, as the
// platform's callbacks would arrive. One per scene, on an object that survives scene loads.
#include "engine/scene/Behaviour.h"

namespace engine {

class ServicePump : public Behaviour {
public:
    void Update() override;
};

}  // namespace engine

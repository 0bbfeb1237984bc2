#pragma once
// The social SDK's start: reports the app as activated once the SDK is initialised. No
// social service is reachable here; with the switch on the app is reported in one line.
#include "engine/scene/Behaviour.h"

namespace game {

class SocialSdkManager : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game

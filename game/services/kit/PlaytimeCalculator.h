#pragma once
// Counts the application's starts ("sessionCounter", only while level attribution is on) and
// the play time of this run in game time, paused while the application is.
#include "engine/scene/Behaviour.h"

namespace game {

class QirvoSDKSettings;

class PlaytimeCalculator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    static constexpr const char* kSessionKey = "sessionCounter";
    QirvoSDKSettings* settings = nullptr;
    bool isCalculatingTimer = true;
};

}  // namespace game

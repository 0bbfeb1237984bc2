#pragma once
// The reward box at the end of a planet's mission sequence. So far its states and its grant:
// placed, shown (waiting or claimable), hidden, and collected, which adds one SIMPLE loot box
// and ends its flight at once. Its animations come with the box's own looks.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace game {

class Lootbox_Planet_Simple : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void Init(Callback onFlyboxComplete);
    void Deact();
    void ActivateAndSetPosition(engine::Vector3 position);
    void ShowUp(float delay, bool claimTease);
    void SetClaimTease(bool claimTease);
    void HideDown();
    void Collect(engine::Vector3 posCenter);
    bool BoxAnimActive() const { return collectFXActive; }

    Callback onFlyboxComplete;
    bool isActive = false;
    bool shown = false;
    bool claimTease = false;
    bool collectFXActive = false;
    float delay = 0.0f;
};

}  // namespace game

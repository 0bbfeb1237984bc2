#pragma once
// One flying coin or core of the coins and cores effects: shows one of its two models and
// spins while it flies, slowing in the burst and speeding up again in the flight.
#include "engine/scene/GameObject.h"
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class EarnedCoinGUI : public EarnedFlyingItem {
public:
    void Update() override;

    // coin: the coin look, else the core look.
    void Play(bool coin, const Flight& flight);

    bool coin = true;
    engine::Ref<engine::GameObject> coinGO;
    engine::Ref<engine::GameObject> coreGO;
    float angSpeed = 0.0f;  // degrees per second
    engine::Vector3 rotAxis;
    float rotSpeedModifier = 1.0f;
    bool active = false;
    int addGold = 0;  // its share of the amount

protected:
    void OnStageStep(float v) override;
};

}  // namespace game

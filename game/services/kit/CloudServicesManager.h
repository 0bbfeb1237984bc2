#pragma once
// The services kit's cloud side: posts the kit's remote defaults, fetches and activates the
// remote values once per run, copies its advert values into RemoteConfigValues and raises
// the one-shot event that the game's remote settings wait for. Never raised when the fetch
// fails or stays pending. So far only the remote configuration.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class CloudServicesManager : public engine::Behaviour {
public:
    void Start() override;

    // Subscribers run once, in the order they subscribed, when the remote values have been
    // activated; the list is then cleared, so a later subscriber is never called.
    static inline std::vector<std::function<void()>> OnRemoteConfigValuesReceived;
    static inline bool IsInitialized = false;  // the kit's defaults are set
    static void ResetStatics() {
        OnRemoteConfigValuesReceived.clear();
        IsInitialized = false;
    }

    // The kit's settings: defaults of its advert keys.
    double int_grace_time = 30.0;
    int64_t int_grace_level = 3;
    double cooldown_between_INTs = 45.0;
    double cooldown_after_RVs = 30.0;

private:
    static void RaiseRemoteConfigValuesReceived();
};

}  // namespace game

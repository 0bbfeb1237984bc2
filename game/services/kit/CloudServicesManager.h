#pragma once
// The services kit's cloud side: subscribes the messaging topic, posts the kit's remote
// defaults, fetches and activates the remote values once per run, copies its advert values
// into RemoteConfigValues and raises the one-shot event that the advert gate and the game's
// remote settings wait for; 6 s of game time later it may send the A/B test's attribution
// event. Never raised when the dependencies are missing or the fetch fails or stays pending.
//
// The service answers its dependency check on a worker thread; what that thread makes (the
// defaults) is handed to the main thread, which alone touches the service and the statics.
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace game {

class QirvoSDKSettings;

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

    // The A/B test's group key; its default is its own name.
    static constexpr const char* kAbGroupKey = "firebase_test";
    // Before the campaign's name in the analytics event that follows the A/B test.
    static constexpr const char* kCampaignEventPrefix = "attribution_campaign_";

    QirvoSDKSettings* settings = nullptr;

private:
    void StartRemoteConfig();
    static void OnDefaultsSet();
    static void OnFetched(bool success);
    static void OnActivated();
    engine::Routine SendAttributionTestEventWithDelay();
    static void RaiseRemoteConfigValuesReceived();
};

}  // namespace game

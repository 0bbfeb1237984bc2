#pragma once
// The connectivity check beside the intro: one request to a public page; its outcome, and then
// the region lookup, feed the consent decision.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class RegionIdentifier;

class InternetCheckerController : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    void Start() override;

    void CheckInternetConnection(Action successCallback, Action noInternetCallback);

    static constexpr const char* kTestUrl = "https://www.velkaron.example/";
    static inline bool isNoInternetConnection = false;
    static inline std::vector<Action> OnNoInternet;
    static void RaiseNoInternet();
    static void ResetStatics() {
        isNoInternetConnection = false;
        OnNoInternet.clear();
    }
    engine::Ref<RegionIdentifier> regionIdentifier;
};

}  // namespace game

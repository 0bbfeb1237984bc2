/*
 * Runs the start-up as a chain. Start begins the scene load and the StartUp routine, which plays
 * the intro, waits for the region and decides whether to ask for consent. With no popup to show,
 * StartUp goes on to InitializeQirvoSDK itself; otherwise the routine ends early and the popup's
 * completion gets there through OnGDPRCompleted.
 */
#include "game/services/kit/SDKStarter.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/services/kit/CheckGDPRCountry.h"
#include "game/services/kit/GDPR.h"
#include "game/services/kit/InternetCheckerController.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/services/kit/RegionIdentifier.h"

namespace game {

void SDKStarter::Start() {
    if (GDPR* popup = gdpr.Get()) popup->GetGameObject().SetActive(false);
    if (engine::GameObject* i = intro.Get()) i->SetActive(false);
    asyncOperation = GetGameObject().GetWorld().LoadSceneAsync(gameScene);
    StartRoutine(StartUp());
}

engine::Routine SDKStarter::StartUp() {
    if (engine::GameObject* i = intro.Get()) i->SetActive(true);
    engine::Log::Info("Start-up: intro");
    co_await engine::WaitSeconds{kIntroSeconds};
    if (engine::GameObject* i = intro.Get()) i->SetActive(false);
    const QirvoSDKSettings& settings = QirvoSDKSettings::Load();
    // The flag is tested once per frame and the wait is the sum of frame times, so it ends on the
    // first frame at or past 3 s. An answer that came during the intro skips the loop.
    for (float waited = 0.0f; !RegionIdentifier::lookupDone && waited < kLookupWaitSeconds;
         waited += engine::Time::DeltaTime())
        co_await engine::NextFrame{};
    if (!RegionIdentifier::lookupDone) engine::Log::Warning("Start-up: the region lookup did not answer in time");
    const bool consentCountry = CheckGDPRCountry::CheckCountryForGDPR();
    const std::string where = RegionIdentifier::region ? RegionIdentifier::region->code : std::string("unknown");
    if (!consentCountry) {
        engine::Log::Info("Start-up: region " + where + " asks for no consent");
    } else if (GDPR::IsAlreadyAsked()) {
        engine::Log::Info("Start-up: consent given before");
    } else if (!settings.GDPR) {
        engine::Log::Info("Start-up: the consent popup is switched off");
    } else {
        engine::World::Current().DontDestroyOnLoad(GetGameObject());
        if (GDPR* popup = gdpr.Get()) {
            // Added before the popup is switched on, so a completion cannot come ahead of its
            // listener. The Ref is tested at the call, since the popup may outlive this component.
            popup->OnCompleted.emplace_back([self = engine::Ref<SDKStarter>(this)] {
                if (SDKStarter* s = self.Get()) s->OnGDPRCompleted();
            });
            popup->GetGameObject().SetActive(true);
            waitingForConsent = true;
            engine::Log::Info("Start-up: consent popup shown (region " + where + ")");
            co_return;
        }
    }
    InitializeQirvoSDK();
}

void SDKStarter::OnGDPRCompleted() {
    waitingForConsent = false;
    InitializeQirvoSDK();
}

void SDKStarter::InitializeQirvoSDK() {
    // Lets a repeated call do nothing, as this method is public and has two callers here.
    if (initialized) return;
    initialized = true;
    if (engine::GameObject* kit = qirvoSDK.Get()) {
        kit->SetActive(true);
        // Marked before the load is released below, because the scene change would otherwise take
        // the kit with the first scene.
        GetGameObject().GetWorld().DontDestroyOnLoad(*kit);
    }
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
    engine::Log::Info("Start-up: services kit on; the game scene starts");
}

}  // namespace game

#include "game/services/AdsController.h"

#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/MainCamera.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/services/SkipitFX.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/RewardCatcher.h"
#include "game/ui/OopsMsg.h"

namespace game {

void AdsController::Init() {
    inst = this;
    inited = true;
}

void AdsController::ShowBanner() {
    if (bannerShown || !PlayerPrefsController::bannerActivated) return;
    bannerShown = true;
    UpdateSpecifiedPositions();
}

void AdsController::HideBanner(bool relayout) {
    if (!bannerShown) return;
    bannerShown = false;
    if (relayout) UpdateSpecifiedPositions();
}

void AdsController::UpdateSpecifiedPositions() {
    // The planet map's camera pose depends on the free height the banner leaves.
    if (MainCamera::inst) MainCamera::inst->SwitchPos_main();
    if (NewMainMenu::inst) NewMainMenu::inst->SwitchPos_main();
    if (ButtonPlay::inst) ButtonPlay::inst->UpdatePos_main();
    if (ButtonRepair::inst) ButtonRepair::inst->UpdatePos_main();
    if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->SwitchPos_main();
    if (RewardCatcher::inst) RewardCatcher::inst->SwitchPos_main();
    if (EnemyWeaken_main::inst) EnemyWeaken_main::inst->SwitchPos_main();
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->SwitchPos_main(true);
}

bool AdsController::IsRVready() const {
    if (GameManager::isEditor) return true;
    if (engine::Services::GetAdverts().IsRewardedReady()) return true;
    return PlayerPrefsController::skipits > 0;
}

void AdsController::ShowRewardedAd(std::function<void()> onSuccessAdEvent,
                                   std::function<void()> onFailedAdEvent,
                                   std::function<void()> onFinishAdEvent,
                                   std::function<void()> onStartAdEvent) {
    skipitUsed = PlayerPrefsController::skipits > 0;
    if (skipitUsed) {
        if (SkipitFX::inst)
            SkipitFX::inst->Fire(std::move(onSuccessAdEvent));
        else {
            PlayerPrefsController::AddSkipits(-1, true);
            if (onSuccessAdEvent) onSuccessAdEvent();
        }
        return;
    }
    if (GameManager::isEditor) {
        if (onSuccessAdEvent) onSuccessAdEvent();
        return;
    }
    rvStartTime = engine::Time::RealtimeSinceStartupPrecise();
    if (onStartAdEvent) onStartAdEvent();
    engine::Services::GetAdverts().ShowRewarded(
        "rewarded",
        [onSuccessAdEvent = std::move(onSuccessAdEvent), onFailedAdEvent = std::move(onFailedAdEvent),
         onFinishAdEvent = std::move(onFinishAdEvent)](engine::AdvertResult result) {
            if (result == engine::AdvertResult::Completed) {
                if (onSuccessAdEvent) onSuccessAdEvent();
            } else if (result == engine::AdvertResult::NotAvailable) {
                if (onFailedAdEvent) onFailedAdEvent();
            }
            if (result != engine::AdvertResult::NotAvailable && onFinishAdEvent) onFinishAdEvent();
        });
}

bool AdsController::CheckRvReallyWatched(const std::string& logRvEvent) {
    DailyMissionsController* dm = DailyMissionsController::inst.Get();
    if (GameManager::isEditor) {
        if (dm) dm->dm_watchRV.AddProgress(1, true);
        return true;
    }
    if (skipitUsed) {
        MyFirebaseRemoteConfig::LogEvent("Skip" + logRvEvent);
        if (dm) dm->dm_watchRV.AddProgress(1, true);
        return true;
    }
    if (engine::Time::RealtimeSinceStartupPrecise() - rvStartTime < RV_MIN_SECONDS) {
        if (OopsMsg::inst) OopsMsg::inst->ShowUp(OopsMsg::inst->ADS_OOPS, -1.0f, -520.0f);
        return false;
    }
    LogRV(logRvEvent);
    MyFirebaseRemoteConfig::LogEvent(logRvEvent);
    if (dm) dm->dm_watchRV.AddProgress(1, true);
    return true;
}

bool AdsController::IsBannerActive() const {
    return bannerShown;
}

void AdsController::Interstitial_LevelFinished(bool win) {
    interstitialsAsked.push_back(win);
}

void AdsController::LogRV(const std::string& placement) {
    for (auto& entry : loggedRVs)
        if (entry.first == placement) {
            ++entry.second;
            return;
        }
    loggedRVs.emplace_back(placement, 1);
}

std::string AdsController::LoggedRVsToString() {
    if (loggedRVs.empty()) return "(none)";
    std::string text = "(";
    for (size_t i = 0; i < loggedRVs.size(); ++i) {
        if (i > 0) text += ", ";
        text += "'" + loggedRVs[i].first + "'";
        if (loggedRVs[i].second > 1) text += " x" + std::to_string(loggedRVs[i].second);
    }
    text += ")";
    loggedRVs.clear();
    return text;
}

}  // namespace game

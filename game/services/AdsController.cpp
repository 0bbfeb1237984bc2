#include "game/services/AdsController.h"

#include <utility>

#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/MenuGamover_Win_New.h"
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
    bannerShown = false;
    if (relayout) UpdateSpecifiedPositions();
}

void AdsController::UpdateSpecifiedPositions() {
    if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->SwitchPos_main();
}

bool AdsController::IsBannerActive() const {
    return bannerShown;
}

void AdsController::Interstitial_LevelFinished(bool win) {
    interstitialsAsked.push_back(win);
}

bool AdsController::IsRVready() const {
    return engine::Services::GetAdverts().IsRewardedReady() || PlayerPrefsController::skipits > 0 ||
           GameManager::isEditor;
}

void AdsController::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                   std::function<void()> onFinish, std::function<void()> onStart) {
    if (PlayerPrefsController::skipits > 0) {
        rvPaidBySkipit = true;
        PlayerPrefsController::AddSkipits(-1, true);
        if (onSuccess) onSuccess();
        if (onFinish) onFinish();
        return;
    }
    rvPaidBySkipit = false;
    rvStartTime = engine::Time::RealtimeSinceStartupPrecise();
    if (onStart) onStart();
    engine::Services::GetAdverts().ShowRewarded(
        "rewarded", [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed),
                     onFinish = std::move(onFinish)](engine::AdvertResult r) {
            if (r == engine::AdvertResult::Completed) {
                if (onSuccess) onSuccess();
            } else if (onFailed) {
                onFailed();
            }
            if (onFinish) onFinish();
        });
}

bool AdsController::CheckRvReallyWatched(const std::string& placement) {
    if (rvPaidBySkipit) {
        rvPaidBySkipit = false;
        MyFirebaseRemoteConfig::LogEvent("Skip");
    } else if (engine::Time::RealtimeSinceStartupPrecise() - rvStartTime < RV_MIN_SECONDS) {
        if (OopsMsg::inst) OopsMsg::inst->ShowUp(OopsMsg::inst->ADS_OOPS, -1.0f, -420.0f);
        return false;
    }
    MyFirebaseRemoteConfig::LogEvent(placement);
    LogRV(placement);
    return true;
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

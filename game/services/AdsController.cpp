#include "game/services/AdsController.h"

#include "game/battle/MainCamera.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void AdsController::Init() {
    inst = this;
    inited = true;
}

void AdsController::ShowBanner() {
    if (bannerShown || !PlayerPrefsController::bannerActivated) return;
    bannerShown = true;
    // The planet map's pose depends on the free height the banner leaves.
    if (MainCamera::inst) MainCamera::inst->SwitchPos_main();
}

void AdsController::HideBanner(bool relayout) {
    (void)relayout;
    if (!bannerShown) return;
    bannerShown = false;
    if (MainCamera::inst) MainCamera::inst->SwitchPos_main();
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

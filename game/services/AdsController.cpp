/*
 * Adverts run here along three separate paths. Banner calls change the banner first and then have
 * the screens on its level lay themselves out again. The interstitial after a level only compares
 * the level with the grace level and hands over to the kit. A rewarded request goes from
 * ShowRewardedAd to RunConfirmed, which opens `confirming` on the live instance and runs the
 * caller's callback; CheckRvReallyWatched, called from that callback, writes its verdict there,
 * and RunConfirmed reads it back for the log. In the editor a placeholder object stands in for the
 * banner and rewarded requests succeed at once.
 */
#include "game/services/AdsController.h"

#include <fmt/format.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/MainCamera.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/services/IAP_Controller.h"
#include "game/services/SkipitFX.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/services/kit/RemoteConfigValues.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/RewardCatcher.h"
#include "game/services/VipPack.h"

namespace game {

namespace {

void AdsOops() {
    if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, -1.0f, -520.0f);
}

// Counts confirmed watches for the daily mission, whether a video, a ticket or an editor request
// stood behind them.
void CountWatched() {
    if (DailyMissionsController* dm = DailyMissionsController::inst.Get()) dm->dm_watchRV.AddProgress(1, true);
}

}  // namespace

void AdsController::Init() {
    inst = this;
    if (GameManager::isEditor) bannerEditorTest = go_bannerAndroid_test;
}

void AdsController::Start() {
    StartRoutine(BannerAtStart());
}

engine::Routine AdsController::BannerAtStart() {
    co_await engine::WaitSeconds{1.0f};
    // With no game manager the state counts as not fighting, so the banner is shown. During a
    // fight it needs the remote setting.
    const GameManager* manager = GameManager::inst.Get();
    const bool fighting = manager && manager->GetGameState() == GameStateType::ACTIVE;
    if (!fighting || MyFirebaseRemoteConfig::show_banner_in_stage) ShowBanner();
}

// Each refusal returns before the re-layout at the end, so the screens move only after a banner
// was really asked for.
void AdsController::ShowBanner() {
    if (GameManager::isEditor) {
        engine::GameObject* placeholder = bannerEditorTest.Get();
        if (PlayerPrefsController::noAds() || !placeholder || placeholder->ActiveSelf() ||
            !PlayerPrefsController::bannerActivated)
            return;
        placeholder->SetActive(true);
    } else {
        if (PlayerPrefsController::noAds() || AdvertisementManager::IsBannerActive ||
            !PlayerPrefsController::bannerActivated || !engine::Services::IsNetworkReachable())
            return;
        AdvertisementManager::ShowBanner();
    }
    UpdateSpecifiedPositions();
}

// There is no check for the no-adverts purchase here, so a banner that is already up can still be
// taken down after it.
void AdsController::HideBanner(bool updateSpecPos) {
    if (GameManager::isEditor) {
        engine::GameObject* placeholder = bannerEditorTest.Get();
        if (!placeholder || !placeholder->ActiveSelf()) return;
        placeholder->SetActive(false);
    } else {
        if (!AdvertisementManager::IsBannerActive) return;
        AdvertisementManager::HideBanner();
    }
    // With false the screens keep their present places, and the caller answers for the layout.
    if (updateSpecPos) UpdateSpecifiedPositions();
}

bool AdsController::IsBannerActive() const {
    if (GameManager::isEditor) return bannerEditorTest && bannerEditorTest->ActiveSelf();
    return AdvertisementManager::IsBannerActive;
}

// A screen with no live instance is passed over, so this may be called at any stage of the game.
void AdsController::UpdateSpecifiedPositions() {
    if (NewMainMenu::inst) NewMainMenu::inst->SwitchPos_main();
    if (EquipItemScreen::inst) EquipItemScreen::inst->SwitchPos_main();
    if (LootBoxesMenuController::inst) LootBoxesMenuController::inst->SwitchPos_main();
    if (ButtonPlay::inst) ButtonPlay::inst->UpdatePos_main();
    if (ButtonRepair::inst) ButtonRepair::inst->UpdatePos_main();
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->SwitchPos_main(true);
    if (VipPack::inst) VipPack::inst->SwitchPos_main();
    if (EnemyWeaken_main::inst) EnemyWeaken_main::inst->SwitchPos_main();
    if (MainCamera::inst) MainCamera::inst->SwitchPos_main();
    if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->SwitchPos_main();
    if (IAP_Controller::inst) IAP_Controller::inst->SwitchPos_main();
    if (RewardCatcher::inst) RewardCatcher::inst->SwitchPos_main();
}

void AdsController::Interstitial_LevelFinished(bool win) {
    if (GameManager::isEditor || PlayerPrefsController::noAds()) return;
    const int64_t level = PlayerPrefsController::level;
    const int64_t grace = RemoteConfigValues::int_grace_level;
    // A win needs a level above the grace level, a loss only one equal to it, plus the remote
    // switch. With a grace level of 5, a win at 5 asks for nothing and a win at 6 does; a loss at
    // 5 asks if show_int_if_fail is on.
    const bool ask = win ? level > grace : level >= grace && RemoteConfigValues::show_int_if_fail;
    if (!ask) return;
    engine::Log::Info(fmt::format("Advert: interstitial asked for after a {} at level {}", win ? "win" : "loss", level));
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, nullptr);
}

bool AdsController::IsRVready() const {
    if (GameManager::isEditor) return true;
    if (AdvertisementManager::IsRewardedAdReady()) return true;
    // A ticket is enough with no video loaded, because ShowRewardedAd turns to tickets before it
    // asks the kit for a video.
    return PlayerPrefsController::skipits > 0;
}

void AdsController::ShowRewardedAd(Action onSuccessAdEvent, Action onFailedAdEvent, Action onFinishAdEvent,
                                   Action onStartAdEvent) {
    // Tickets go first, even when a video is loaded and even in the editor. On this path only the
    // success callback is used; the start, finish and failure callbacks belong to a real video.
    skipitUsed = PlayerPrefsController::skipits > 0;
    if (skipitUsed) {
        // The start time is 0.0 because a ticket has no running time: the check grants it before
        // it looks at the clock.
        auto paid = [onSuccess = std::move(onSuccessAdEvent)] { RunConfirmed(onSuccess, true, 0.0); };
        if (SkipitFX* fx = SkipitFX::inst.Get()) {
            fx->Fire(std::move(paid));
        } else {
            // With no effect object the ticket is settled here. This batch spans both the reward
            // and the ticket's removal, while the one inside RunConfirmed covers the callback
            // alone.
            const engine::PlayerPrefs::SaveBatch batch;
            paid();
            PlayerPrefsController::AddSkipits(-1, true);
        }
        return;
    }
    if (GameManager::isEditor) {
        // No real video was asked for, so the field goes back to the value it has before any.
        dt_startRV = std::numeric_limits<double>::max();
        RunConfirmed(onSuccessAdEvent, true, 0.0);
        return;
    }
    // The clock starts at the request, so a wait before the video appears counts as watched time
    // too.
    const double started = engine::Time::RealtimeSinceStartupPrecise();
    dt_startRV = started;
    // Each callback knows its own request; none holds this component, which may be gone
    // by the time the advert closes.
    auto watched = std::make_shared<bool>(false);
    // `watched` is shared with the finish callback, which has no other way to tell a completed
    // video from one closed early. The finish log is right only when success is called first.
    auto success = [onSuccess = std::move(onSuccessAdEvent), started, watched] {
        *watched = true;
        RunConfirmed(onSuccess, false, started);
    };
    auto finish = [onFinish = std::move(onFinishAdEvent), started, watched] {
        if (!*watched)
            engine::Log::Info(fmt::format("Advert: rewarded video closed after {:.1f} s, before its end; no reward",
                                          engine::Time::RealtimeSinceStartupPrecise() - started));
        // Runs whether or not the video was watched to its end, so callers can restore their state
        // here.
        if (onFinish) onFinish();
    };
    auto failed = [onFailed = std::move(onFailedAdEvent)] {
        engine::Log::Info("Advert: no rewarded video could be shown");
        if (onFailed) onFailed();
    };
    AdvertisementManager::ShowRewardedAd(std::move(onStartAdEvent), std::move(finish), std::move(failed),
                                         std::move(success));
}

// Static, and working through `inst`, because an advert can close after the component that asked
// for it is gone.
void AdsController::RunConfirmed(const Action& onSuccess, bool skipit, double startedAt) {
    AdsController* front = inst.Get();
    if (!front) {
        if (onSuccess) onSuccess();  // its check finds no front and grants nothing
        return;
    }
    // A success callback may ask for the next advert: the outer confirmation is kept aside.
    Confirmation outer = std::move(front->confirming);
    front->confirming = Confirmation{true, skipit, startedAt, {}, false};
    {
        // The inner braces end the batch as soon as the callback returns, before the instance is
        // looked up again.
        const engine::PlayerPrefs::SaveBatch batch;
        if (onSuccess) onSuccess();
    }
    // The callback may have removed or replaced the component, so the earlier pointer must not be
    // used past this point.
    front = inst.Get();
    if (!front) return;
    // The result is moved out before the outer confirmation goes back, which would otherwise
    // overwrite it.
    const Confirmation done = std::move(front->confirming);
    front->confirming = std::move(outer);
    // A confirmation still open means that no check took it. Closed and granted is a reward;
    // closed without a grant is a video that ran too short, since a ticket is granted as soon as
    // it is checked.
    if (done.open) {
        engine::Log::Info(skipit ? "Advert: paid with a skip-it ticket; no reward claimed it"
                                 : "Advert: rewarded video watched; no reward claimed it");
    } else if (done.granted) {
        engine::Log::Info(skipit ? "Advert: " + done.placement + " paid with a skip-it ticket"
                                 : fmt::format("Advert: {} watched ({:.1f} s)", done.placement,
                                               engine::Time::RealtimeSinceStartupPrecise() - startedAt));
    } else {
        engine::Log::Info(fmt::format("Advert: {} shorter than {:.0f} s; no reward", done.placement, RV_MIN_SECONDS));
    }
}

bool AdsController::CheckRvReallyWatched(const std::string& logRvEvent) {
    if (GameManager::isEditor) {
        CountWatched();
        return true;
    }
    // Only the request whose success callback runs is confirmed, and only once.
    if (!confirming.open) {
        AdsOops();
        return false;
    }
    // Closed before the verdict, so a second check in the same callback fails, even when the first
    // one found the video too short.
    confirming.open = false;
    confirming.placement = logRvEvent;
    // A ticket is logged under the placement with \"Skip\" in front and is kept out of LogRV, so
    // LoggedRVsToString tells of real videos only.
    if (confirming.skipit) {
        MyFirebaseRemoteConfig::LogEvent("Skip" + logRvEvent);
        CountWatched();
        confirming.granted = true;
        return true;
    }
    // The limit itself passes: 2.9 s is refused, 3.0 s is granted.
    if (engine::Time::RealtimeSinceStartupPrecise() - confirming.startedAt < RV_MIN_SECONDS) {
        AdsOops();
        return false;
    }
    LogRV(logRvEvent);
    MyFirebaseRemoteConfig::LogEvent(logRvEvent);
    CountWatched();
    confirming.granted = true;
    return true;
}

// The two lists run in parallel: the count at index i belongs to the placement at index i.
// Watching a, b, a leaves the names a, b and the counts 2, 1.
void AdsController::LogRV(const std::string& placement) {
    for (int i = 0; i < loggedRV_strs.Count(); ++i)
        if (loggedRV_strs[i] == placement) {
            ++loggedRV_quant[i];
            return;
        }
    loggedRV_strs.Add(placement);
    loggedRV_quant.Add(1);
}

// A count is written only above one: a watched twice and b once give ('a' x2, 'b').
std::string AdsController::LoggedRVsToString() {
    if (loggedRV_strs.IsEmpty()) return "(none)";
    std::string text = "(";
    for (int i = 0; i < loggedRV_strs.Count(); ++i) {
        if (i > 0) text += ", ";
        text += "'" + loggedRV_strs[i] + "'";
        if (loggedRV_quant[i] > 1) text += " x" + std::to_string(loggedRV_quant[i]);
    }
    text += ")";
    // Both lists are emptied together; clearing one alone would pair later counts with the wrong
    // placements.
    loggedRV_strs.Drop();
    loggedRV_quant.Drop();
    return text;
}

}  // namespace game

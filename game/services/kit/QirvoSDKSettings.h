#pragma once
// The services kit's settings asset: the switches of its optional services, their identifiers
// and event tokens, the store links and the defaults of the kit's advert values. The values
// are authored (content/data/kit.json, checked whole at start-up); the code holds none.
//
// Only public identifiers are authored. The game-analytics secret keys are never shipped:
// a build that signs its events is given one through the environment at start-up, and no
// code writes it to a log or a file.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class AttributionLevelEventMode { LevelsMode = 0, IdleMode = 1 };

struct StringValueModel {
    std::string valueName;
    std::string defaultValue;
};
struct BooleanValueModel {
    std::string valueName;
    bool defaultValue = false;
};
struct NumberValueModel {
    std::string valueName;
    float defaultValue = 0.0f;
};
struct CustomRemoteConfigModel {
    std::vector<StringValueModel> stringValues;
    std::vector<BooleanValueModel> booleanValues;
    std::vector<NumberValueModel> numberValues;
};

class QirvoSDKSettings {
public:
    // The one settings asset; every call returns the same one.
    static QirvoSDKSettings& Load();
    // The asset as authored, undoing any change made to it in this run.
    static void ResetStatics();
    // What content registers as the authored asset.
    static void SetAuthored(const QirvoSDKSettings& authored);

    bool CloudServices = false;
    double int_grace_time = 0.0;
    int64_t int_grace_level = 0;
    double cooldown_between_INTs = 0.0;
    double cooldown_after_RVs = 0.0;
    bool show_int_if_fail = false;
    bool int_in_stage = false;
    CustomRemoteConfigModel customRemoteConfig;
    bool ProgressionAnalytics = false;
    std::string progressionAnalyticsIosGameKey;
    std::string progressionAnalyticsIosSecretKey;  // never authored, never logged
    std::string progressionAnalyticsAndroidGameKey;
    std::string progressionAnalyticsAndroidSecretKey;  // never authored, never logged
    bool SocialSdk = false;
    std::string socialSdkAppId;
    std::string socialSdkClientId;
    bool Attribution = false;
    std::string attributionAppToken;
    std::string attributionPurchaseRevenueToken;  // empty switches revenue reporting off
    std::string attributionTestEventToken;        // empty switches the A/B test event off
    std::string UA_1, UA_2, UA_3, UA_4;
    bool AttributionLevelEvent = false;
    std::string attributionLevelsEventToken;
    AttributionLevelEventMode attributionLevelEventMode = AttributionLevelEventMode::LevelsMode;
    bool ExtraAdNetwork = false;
    std::string extraAdNetworkIOSAppKey;
    std::string extraAdNetworkAndroidAppKey;
    bool Mediation = false;
    std::string mediationSdkKey;
    std::string interstitialAndroidAdUnit;
    std::string rewardedVideoAndroidAdUnit;
    std::string bannerAndroidAdUnit;
    std::string interstitialIOSAdUnit;
    std::string rewardedVideoIOSAdUnit;
    std::string bannerIOSAdUnit;
    bool Prebid = false;
    std::string prebidAndroidAppId;
    std::string PrebidAndroidRewardedVideoSlotID;
    std::string PrebidAndroidInterstitialSlotID;
    std::string PrebidAndroidBannerSlotID;
    std::string prebidIOSAppId;
    std::string PrebidIOSRewardedVideoSlotID;
    std::string PrebidIOSInterstitialSlotID;
    std::string PrebidIOSBannerSlotID;
    bool AudioAds = false;
    bool GDPR = false;
    std::string appIcon;  // sprite name
    bool StudioLogo = false;
    std::string studioLogoSprite;  // sprite name
    bool rateUsScreen = false;
    std::string googlePlayLink;
    std::string appStoreLink;
};

}  // namespace game

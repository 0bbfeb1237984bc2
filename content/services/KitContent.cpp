/*
 * Reads the services kit's settings from JSON, checks them and keeps the result in one table cache
 * shared by the whole program. Text passed to ParseKitTable and the file loaded through
 * LoadKitTable go through the same ParseInto, so both obey the same rules. Problems are reported
 * to the JSON reader as fields are read, and the outcome is decided once at the end. The analytics
 * secret comes from the environment and is added only after the table has been accepted.
 */
#include "content/services/KitContent.h"

#include <cmath>
#include <cstdlib>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "engine/json/JsonObjectReader.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace content {

namespace {

// A build that signs its game-analytics events is given the secret here, never in a file.
constexpr const char* kSecretVariable = "VELKARON_PROGRESSION_SECRET";

// Couples each read with a presence check, so that leaving a field out is an error rather than a
// silent default. A rejection does not stop the parse: reading carries on, and ParseInto asks the
// reader for the verdict after the last field.
struct Reader {
    engine::JsonObjectReader& r;
    void Need(const char* name) {
        if (!r.Has(name)) r.Reject(name, "is missing");
    }
    void Flag(const char* name, bool& out) {
        Need(name);
        r.Read(name, out);
    }
    void Text(const char* name, std::string& out) {
        Need(name);
        r.Read(name, out);
    }
    // The upper bound is one day. The isfinite test is needed because NaN compares false with both
    // bounds and would otherwise pass as in range.
    void Seconds(const char* name, double& out) {
        Need(name);
        r.Read(name, out);
        if (!std::isfinite(out) || out < 0.0 || out > 86400.0) r.Reject(name, "must be 0 to 86400 seconds");
    }
};

// The whole section is optional, and without it the three lists stay as they were. Entries are
// appended, so the model passed in must start out empty or earlier values would remain in front of
// the new ones.
void ReadCustom(engine::JsonObjectReader& r, game::CustomRemoteConfigModel& out) {
    if (!r.Has("customRemoteConfig")) return;
    engine::JsonObjectReader c = r.ReadObject("customRemoteConfig");
    for (engine::JsonObjectReader& e : c.ReadObjects("stringValues")) {
        game::StringValueModel m;
        e.Read("valueName", m.valueName);
        e.Read("defaultValue", m.defaultValue);
        out.stringValues.push_back(m);
    }
    for (engine::JsonObjectReader& e : c.ReadObjects("booleanValues")) {
        game::BooleanValueModel m;
        e.Read("valueName", m.valueName);
        e.Read("defaultValue", m.defaultValue);
        out.booleanValues.push_back(m);
    }
    for (engine::JsonObjectReader& e : c.ReadObjects("numberValues")) {
        game::NumberValueModel m;
        e.Read("valueName", m.valueName);
        e.Read("defaultValue", m.defaultValue);
        out.numberValues.push_back(m);
    }
}

// The kit's own keys: a custom default may not take one of their names.
bool IsKitKey(const std::string& name) {
    // The match is exact and case-sensitive. The list is kept by hand apart from the fields
    // ParseInto reads, so a key added to the kit must be added here too, or a custom default could
    // take its name.
    static const char* const kKeys[] = {"int_grace_time", "int_grace_level", "cooldown_between_INTs",
                                        "cooldown_after_RVs", "show_int_if_fail", "int_in_stage",
                                        "firebase_test", "test_name", "test_id", "test_parameter",
                                        "is_baseline", "test_value"};
    for (const char* k : kKeys)
        if (name == k) return true;
    return false;
}

// Fills the settings field by field and returns false with the reader's message if anything was
// rejected. On failure the settings may be partly filled, so the caller must throw them away; the
// error string is written only in that case.
bool ParseInto(engine::JsonObjectReader& r, game::QirvoSDKSettings& s, std::string& error) {
    Reader f{r};
    // The key's presence alone is enough for a refusal; its value is never looked at.
    for (const char* secret : {"progressionAnalyticsIosSecretKey", "progressionAnalyticsAndroidSecretKey"})
        if (r.Has(secret)) r.Reject(secret, "is a secret and has no place in the table");
    f.Flag("CloudServices", s.CloudServices);
    f.Seconds("int_grace_time", s.int_grace_time);
    f.Need("int_grace_level");
    r.Read("int_grace_level", s.int_grace_level);
    // Zero is accepted, as is 1000000 itself; a negative level or 1000001 is rejected.
    if (s.int_grace_level < 0 || s.int_grace_level > 1000000) r.Reject("int_grace_level", "must be 0 to 1000000");
    f.Seconds("cooldown_between_INTs", s.cooldown_between_INTs);
    f.Seconds("cooldown_after_RVs", s.cooldown_after_RVs);
    f.Flag("show_int_if_fail", s.show_int_if_fail);
    f.Flag("int_in_stage", s.int_in_stage);
    ReadCustom(r, s.customRemoteConfig);
    // Runs after the custom section is read, over all three lists alike, so the type of a value
    // makes no difference to which names it may use.
    auto rejectKitName = [&r](const std::string& name) {
        if (name.empty() || IsKitKey(name)) r.Reject("customRemoteConfig", "names an empty or a kit key: " + name);
    };
    for (const auto& v : s.customRemoteConfig.stringValues) rejectKitName(v.valueName);
    for (const auto& v : s.customRemoteConfig.booleanValues) rejectKitName(v.valueName);
    for (const auto& v : s.customRemoteConfig.numberValues) rejectKitName(v.valueName);
    f.Flag("ProgressionAnalytics", s.ProgressionAnalytics);
    f.Text("progressionAnalyticsIosGameKey", s.progressionAnalyticsIosGameKey);
    f.Text("progressionAnalyticsAndroidGameKey", s.progressionAnalyticsAndroidGameKey);
    f.Flag("SocialSdk", s.SocialSdk);
    f.Text("socialSdkAppId", s.socialSdkAppId);
    f.Text("socialSdkClientId", s.socialSdkClientId);
    f.Flag("Attribution", s.Attribution);
    f.Text("attributionAppToken", s.attributionAppToken);
    f.Text("attributionPurchaseRevenueToken", s.attributionPurchaseRevenueToken);
    f.Text("attributionTestEventToken", s.attributionTestEventToken);
    f.Text("UA_1", s.UA_1);
    f.Text("UA_2", s.UA_2);
    f.Text("UA_3", s.UA_3);
    f.Text("UA_4", s.UA_4);
    f.Flag("AttributionLevelEvent", s.AttributionLevelEvent);
    f.Text("attributionLevelsEventToken", s.attributionLevelsEventToken);
    // The mode is read as text and mapped to the enum by exact spelling. Any other word is
    // rejected instead of falling back to one of the modes.
    std::string mode;
    f.Text("attributionLevelEventMode", mode);
    if (mode == "LevelsMode")
        s.attributionLevelEventMode = game::AttributionLevelEventMode::LevelsMode;
    else if (mode == "IdleMode")
        s.attributionLevelEventMode = game::AttributionLevelEventMode::IdleMode;
    else
        r.Reject("attributionLevelEventMode", "must be LevelsMode or IdleMode");
    f.Flag("ExtraAdNetwork", s.ExtraAdNetwork);
    f.Text("extraAdNetworkIOSAppKey", s.extraAdNetworkIOSAppKey);
    f.Text("extraAdNetworkAndroidAppKey", s.extraAdNetworkAndroidAppKey);
    f.Flag("Mediation", s.Mediation);
    f.Text("mediationSdkKey", s.mediationSdkKey);
    f.Text("interstitialAndroidAdUnit", s.interstitialAndroidAdUnit);
    f.Text("rewardedVideoAndroidAdUnit", s.rewardedVideoAndroidAdUnit);
    f.Text("bannerAndroidAdUnit", s.bannerAndroidAdUnit);
    f.Text("interstitialIOSAdUnit", s.interstitialIOSAdUnit);
    f.Text("rewardedVideoIOSAdUnit", s.rewardedVideoIOSAdUnit);
    f.Text("bannerIOSAdUnit", s.bannerIOSAdUnit);
    f.Flag("Prebid", s.Prebid);
    f.Text("prebidAndroidAppId", s.prebidAndroidAppId);
    f.Text("PrebidAndroidRewardedVideoSlotID", s.PrebidAndroidRewardedVideoSlotID);
    f.Text("PrebidAndroidInterstitialSlotID", s.PrebidAndroidInterstitialSlotID);
    f.Text("PrebidAndroidBannerSlotID", s.PrebidAndroidBannerSlotID);
    f.Text("prebidIOSAppId", s.prebidIOSAppId);
    f.Text("PrebidIOSRewardedVideoSlotID", s.PrebidIOSRewardedVideoSlotID);
    f.Text("PrebidIOSInterstitialSlotID", s.PrebidIOSInterstitialSlotID);
    f.Text("PrebidIOSBannerSlotID", s.PrebidIOSBannerSlotID);
    f.Flag("AudioAds", s.AudioAds);
    f.Flag("GDPR", s.GDPR);
    f.Text("appIcon", s.appIcon);
    f.Flag("StudioLogo", s.StudioLogo);
    f.Text("studioLogoSprite", s.studioLogoSprite);
    f.Flag("rateUsScreen", s.rateUsScreen);
    f.Text("googlePlayLink", s.googlePlayLink);
    f.Text("appStoreLink", s.appStoreLink);
    // This is the single exit for every rejection above, so a new field's check must come before
    // it to have an effect.
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    // An unset or empty variable leaves both secret fields untouched. A non-empty one supplies the
    // same secret for both platforms.
    if (const char* secret = std::getenv(kSecretVariable); secret && *secret)
        s.progressionAnalyticsAndroidSecretKey = s.progressionAnalyticsIosSecretKey = secret;
    return true;
}

// The cache is created on first use, which avoids depending on the initialisation order of globals
// in other files. It ties together the file name, the wording for messages, the parser and the
// function that receives the finished settings.
TableCache<game::QirvoSDKSettings>& Cache() {
    static TableCache<game::QirvoSDKSettings> cache("kit.json", "the services kit's settings", ParseInto,
                                                    game::QirvoSDKSettings::SetAuthored);
    return cache;
}

}  // namespace

// Parses into a local object and hands it to the cache only on success, so a bad text leaves the
// cache's current settings alone.
bool ParseKitTable(const std::string& text, const std::string& what, std::string& error) {
    game::QirvoSDKSettings s;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, s, error)) return false;
    Cache().Keep(std::move(s));
    return true;
}

bool LoadKitTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Exposes the same cache through its base type, so callers can handle it without knowing the
// settings type.
TableCacheBase& KitTableCache() {
    return Cache();
}

}  // namespace content

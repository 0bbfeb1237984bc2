#pragma once
// Where game code finds the device and online services. Each starts as its local stand-in;
// tests and the runner swap in their own instance (kept alive here until replaced).
#include <memory>

#include "engine/services/AdvertService.h"
#include "engine/services/Analytics.h"
#include "engine/services/CloudMessaging.h"
#include "engine/services/AttributionService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/ProgressionService.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/StoreService.h"
#include "engine/services/Vibrator.h"
#include "engine/services/WebRequests.h"

namespace engine {

class Services {
public:
    static Vibrator& GetVibrator();
    static AttributionService& GetAttribution();
    static AdvertService& GetAdverts();
    static StoreService& GetStore();
    static ProgressionService& GetProgression();
    static NotificationService& GetNotifications();
    static RemoteConfig& GetRemoteConfig();
    static Analytics& GetAnalytics();
    static WebRequests& GetWebRequests();
    static CloudMessaging& GetCloudMessaging();
    // A reference that reads as empty once the vibrator is replaced, for callers that keep one.
    static std::weak_ptr<Vibrator> GetVibratorHandle();

    // None restores a fresh local stand-in.
    static void SetVibrator(std::shared_ptr<Vibrator> s);
    static void SetAttribution(std::shared_ptr<AttributionService> s);
    static void SetAdverts(std::shared_ptr<AdvertService> s);
    static void SetStore(std::shared_ptr<StoreService> s);
    static void SetProgression(std::shared_ptr<ProgressionService> s);
    static void SetNotifications(std::shared_ptr<NotificationService> s);
    static void SetRemoteConfig(std::shared_ptr<RemoteConfig> s);
    static void SetAnalytics(std::shared_ptr<Analytics> s);
    static void SetWebRequests(std::shared_ptr<WebRequests> s);
    static void SetCloudMessaging(std::shared_ptr<CloudMessaging> s);

    // The local stand-ins when they are the ones in use, else none.
    static LocalVibrator* GetLocalVibrator();
    static LocalAttributionService* GetLocalAttribution();
    static LocalAdvertService* GetLocalAdverts();
    static LocalStoreService* GetLocalStore();
    static LocalProgressionService* GetLocalProgression();
    static LocalNotificationService* GetLocalNotifications();
    static LocalRemoteConfig* GetLocalRemoteConfig();
    static LocalAnalytics* GetLocalAnalytics();
    static LocalWebRequests* GetLocalWebRequests();
    static LocalCloudMessaging* GetLocalCloudMessaging();

    // Opens a web or store link on the device. No browser or store is reachable here: the
    // link is logged in one line and nothing opens.
    static void OpenURL(const std::string& url);

    // Whether the device reports any connection; an offline run reports none.
    static bool IsNetworkReachable() { return networkReachable; }
    static void SetNetworkReachable(bool reachable) { networkReachable = reachable; }

    // Every service back to a fresh local stand-in.
    static void ResetStatics();

private:
    static inline bool networkReachable = true;
};

}  // namespace engine

#include "engine/services/Services.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
// Local must derive from Interface and build without arguments; Interface must be polymorphic for
// the cast in GetLocal.
template <class Interface, class Local>
struct Slot {
    std::shared_ptr<Interface> instance;
    Interface& Get() {
        // Built on first use, and again on the first use after a null Set.
        if (!instance) instance = std::make_shared<Local>();
        return *instance;
    }
    // Gives up the slot's share of the old instance, which is destroyed here if nobody else owns
    // it.
    void Set(std::shared_ptr<Interface> s) { instance = std::move(s); }
    Local* GetLocal() { return dynamic_cast<Local*>(&Get()); }
};

Slot<Vibrator, LocalVibrator> vibratorSlot;
Slot<AttributionService, LocalAttributionService> attributionSlot;
Slot<AdvertService, LocalAdvertService> advertSlot;
Slot<StoreService, LocalStoreService> storeSlot;
Slot<ProgressionService, LocalProgressionService> progressionSlot;
Slot<NotificationService, LocalNotificationService> notificationSlot;
Slot<RemoteConfig, LocalRemoteConfig> remoteConfigSlot;
Slot<Analytics, LocalAnalytics> analyticsSlot;
Slot<WebRequests, LocalWebRequests> webSlot;
Slot<CloudMessaging, LocalCloudMessaging> messagingSlot;
}  // namespace

Vibrator& Services::GetVibrator() {
    return vibratorSlot.Get();
}
std::weak_ptr<Vibrator> Services::GetVibratorHandle() {
    // Fills the slot first: a weak_ptr taken from an empty shared_ptr would be expired from the
    // start.
    vibratorSlot.Get();
    return vibratorSlot.instance;
}
AttributionService& Services::GetAttribution() {
    return attributionSlot.Get();
}
AdvertService& Services::GetAdverts() {
    return advertSlot.Get();
}
StoreService& Services::GetStore() {
    return storeSlot.Get();
}
ProgressionService& Services::GetProgression() {
    return progressionSlot.Get();
}
NotificationService& Services::GetNotifications() {
    return notificationSlot.Get();
}
RemoteConfig& Services::GetRemoteConfig() {
    return remoteConfigSlot.Get();
}
Analytics& Services::GetAnalytics() {
    return analyticsSlot.Get();
}

WebRequests& Services::GetWebRequests() {
    return webSlot.Get();
}
CloudMessaging& Services::GetCloudMessaging() {
    return messagingSlot.Get();
}
void Services::SetWebRequests(std::shared_ptr<WebRequests> s) {
    webSlot.Set(std::move(s));
}
void Services::SetCloudMessaging(std::shared_ptr<CloudMessaging> s) {
    messagingSlot.Set(std::move(s));
}
LocalWebRequests* Services::GetLocalWebRequests() {
    return webSlot.GetLocal();
}
LocalCloudMessaging* Services::GetLocalCloudMessaging() {
    return messagingSlot.GetLocal();
}
void Services::OpenURL(const std::string& url) {
    Log::Info("Link opened: " + url);
}

void Services::SetVibrator(std::shared_ptr<Vibrator> s) {
    vibratorSlot.Set(std::move(s));
}
void Services::SetAttribution(std::shared_ptr<AttributionService> s) {
    attributionSlot.Set(std::move(s));
}
void Services::SetAdverts(std::shared_ptr<AdvertService> s) {
    advertSlot.Set(std::move(s));
}
void Services::SetStore(std::shared_ptr<StoreService> s) {
    storeSlot.Set(std::move(s));
}
void Services::SetProgression(std::shared_ptr<ProgressionService> s) {
    progressionSlot.Set(std::move(s));
}
void Services::SetNotifications(std::shared_ptr<NotificationService> s) {
    notificationSlot.Set(std::move(s));
}
void Services::SetRemoteConfig(std::shared_ptr<RemoteConfig> s) {
    remoteConfigSlot.Set(std::move(s));
}
void Services::SetAnalytics(std::shared_ptr<Analytics> s) {
    analyticsSlot.Set(std::move(s));
}

LocalVibrator* Services::GetLocalVibrator() {
    return vibratorSlot.GetLocal();
}
LocalAttributionService* Services::GetLocalAttribution() {
    return attributionSlot.GetLocal();
}
LocalAdvertService* Services::GetLocalAdverts() {
    return advertSlot.GetLocal();
}
LocalStoreService* Services::GetLocalStore() {
    return storeSlot.GetLocal();
}
LocalProgressionService* Services::GetLocalProgression() {
    return progressionSlot.GetLocal();
}
LocalNotificationService* Services::GetLocalNotifications() {
    return notificationSlot.GetLocal();
}
LocalRemoteConfig* Services::GetLocalRemoteConfig() {
    return remoteConfigSlot.GetLocal();
}
LocalAnalytics* Services::GetLocalAnalytics() {
    return analyticsSlot.GetLocal();
}

void Services::ResetStatics() {
    vibratorSlot.Set(nullptr);
    attributionSlot.Set(nullptr);
    advertSlot.Set(nullptr);
    storeSlot.Set(nullptr);
    progressionSlot.Set(nullptr);
    notificationSlot.Set(nullptr);
    remoteConfigSlot.Set(nullptr);
    analyticsSlot.Set(nullptr);
    webSlot.Set(nullptr);
    messagingSlot.Set(nullptr);
    // Held outside the slots, so it needs its own reset.
    networkReachable = true;
}

}  // namespace engine

#include "engine/services/Services.h"

namespace engine {

namespace {
template <class Interface, class Local>
struct Slot {
    std::shared_ptr<Interface> instance;
    Interface& Get() {
        if (!instance) instance = std::make_shared<Local>();
        return *instance;
    }
    void Set(std::shared_ptr<Interface> s) { instance = std::move(s); }
    Local* GetLocal() { return dynamic_cast<Local*>(&Get()); }
};

Slot<Vibrator, LocalVibrator> vibratorSlot;
Slot<AttributionService, LocalAttributionService> attributionSlot;
Slot<AdvertService, LocalAdvertService> advertSlot;
Slot<StoreService, LocalStoreService> storeSlot;
Slot<ProgressionService, LocalProgressionService> progressionSlot;
Slot<NotificationService, LocalNotificationService> notificationSlot;
}  // namespace

Vibrator& Services::vibrator() {
    return vibratorSlot.Get();
}
AttributionService& Services::attribution() {
    return attributionSlot.Get();
}
AdvertService& Services::adverts() {
    return advertSlot.Get();
}
StoreService& Services::store() {
    return storeSlot.Get();
}
ProgressionService& Services::progression() {
    return progressionSlot.Get();
}
NotificationService& Services::notifications() {
    return notificationSlot.Get();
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

LocalVibrator* Services::localVibrator() {
    return vibratorSlot.GetLocal();
}
LocalAttributionService* Services::localAttribution() {
    return attributionSlot.GetLocal();
}
LocalAdvertService* Services::localAdverts() {
    return advertSlot.GetLocal();
}
LocalStoreService* Services::localStore() {
    return storeSlot.GetLocal();
}
LocalProgressionService* Services::localProgression() {
    return progressionSlot.GetLocal();
}
LocalNotificationService* Services::localNotifications() {
    return notificationSlot.GetLocal();
}

}  // namespace engine

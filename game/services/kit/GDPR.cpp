#include "game/services/kit/GDPR.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/kit/CheckGDPRCountry.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

bool GDPR::IsAlreadyAsked() {
    return engine::PlayerPrefs::GetInt(SaveName, 0) > 0;
}

bool GDPR::HasUserConsent() {
    return IsAlreadyAsked() || !CheckGDPRCountry::CheckCountryForGDPR();
}

void GDPR::Start() {
    const QirvoSDKSettings& s = QirvoSDKSettings::Load();
    if (engine::Button* b = agreeButton.Get())
        b->onClick = [self = engine::Ref<GDPR>(this)] {
            if (GDPR* g = self.Get()) g->Agree();
        };
    if (engine::Text* t = appName.Get()) {
        const size_t at = t->text.find("{0}");
        if (at != std::string::npos) t->text.replace(at, 3, kProductName);
    }
    if (engine::Image* icon = appIcon.Get()) icon->sprite = s.appIcon;
}

void GDPR::Agree() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Stored before anyone hears of it: the services it starts read the consent from the store.
    engine::PlayerPrefs::SetInt(SaveName, 1);
    engine::PlayerPrefs::Save();
    engine::Log::Info("Start-up: consent given");
    GetGameObject().SetActive(false);
    // Moved out first: a handler may end the start-up and take this popup with it.
    std::vector<std::function<void()>> handlers = std::move(OnCompleted);
    OnCompleted.clear();
    for (auto& h : handlers)
        if (h) h();
}

}  // namespace game

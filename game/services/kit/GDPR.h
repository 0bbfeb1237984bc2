#pragma once
// The data-protection consent popup: asked once per installation, in the consent countries.
// Agreeing stores the consent, hides the popup and then raises OnCompleted, so that what
// the event starts finds the consent stored.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GDPR : public engine::Behaviour {
public:
    void Start() override;
    void Agree();

    static constexpr const char* SaveName = "GDPR";
    static constexpr const char* kProductName = "Velkaron";
    static bool IsAlreadyAsked();
    // The consent the advert service may be told: given by this player, or not needed where
    // the player is.
    static bool HasUserConsent();

    std::vector<std::function<void()>> OnCompleted;
    engine::Ref<engine::Text> appName;  // its text holds "{0}" for the product name
    engine::Ref<engine::Image> appIcon;
    engine::Ref<engine::Button> agreeButton;
};

}  // namespace game

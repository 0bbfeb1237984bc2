/*
 * Plays the studio intro as routines started from Start, which first hides the logos and parks the
 * cards off their places. Play launches one Move per card without waiting for it to end, then a
 * Move and a Fade for the logo. The routines share nothing but the scene objects, and check their
 * own again after each frame's wait because the scene may be torn down meanwhile.
 */
#include "game/services/kit/IntroAnimationController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

// The clamp lets callers overshoot the end. Example: 0.25 gives 0.156 after the first pass and
// about 0.066 after the second, while 0.5 stays 0.5.
float IntroAnimationController::Ease(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    const float once = p * p * (3.0f - 2.0f * p);
    return once * once * (3.0f - 2.0f * once);
}

void IntroAnimationController::Start() {
    engine::Time::SetTargetFrameRate(120);
    if (engine::Image* l = logo.Get()) {
        l->GetGameObject().SetActive(false);
        if (auto* rt = l->GetGameObject().GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0.0f, -20.0f};
    }
    if (engine::Image* s = studioLogo.Get()) s->GetGameObject().SetActive(false);
    for (const auto& card : cards)
        if (card) card->anchoredPosition = {0.0f, -2000.0f};
    StartRoutine(Play());
}

engine::Routine IntroAnimationController::Play() {
    for (size_t i = 0; i < cards.size(); ++i) {
        StartRoutine(Move(cards[i], {0.0f, -40.0f * static_cast<float>(i)}, cardMoveDuration));
        // Waits shrink by 0.04 s per card: with the 0.25 s default they are 0.21, 0.17, 0.13 and
        // so on, held at 0 from the seventh card. Each is shorter than the 0.3 s move, so
        // neighbouring cards overlap.
        co_await engine::WaitSeconds{std::max(0.0f, cardMoveDelay - 0.04f * static_cast<float>(i + 1))};
    }
    co_await engine::WaitSeconds{0.25f};
    if (engine::Image* l = logo.Get()) {
        // Cleared before Fade activates the object, so the logo doesn't flash at full opacity.
        l->color.a = 0.0f;
        StartRoutine(Move(l->GetGameObject().GetComponent<engine::RectTransform>(), {0.0f, 0.0f},
                          logoAppearenceDuration));
        StartRoutine(Fade(logo));
    }
    const QirvoSDKSettings& s = QirvoSDKSettings::Load();
    if (engine::Image* studio = studioLogo.Get(); studio && s.StudioLogo) {
        studio->sprite = s.studioLogoSprite;
        studio->color.a = 0.0f;
        StartRoutine(Fade(studioLogo));
    }
}

engine::Routine IntroAnimationController::Move(engine::Ref<engine::RectTransform> rt, engine::Vector2 to,
                                               float duration) {
    if (!rt) co_return;
    const engine::Vector2 from = rt->anchoredPosition;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        if (!rt) co_return;
        const float t = Ease(duration > 0.0f ? elapsed / duration : 1.0f);
        rt->anchoredPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        if (elapsed < duration) co_await engine::NextFrame{};
    }
    // Lands exactly on the target, and does the whole move when the duration is zero and the loop
    // never runs.
    if (rt) rt->anchoredPosition = to;
}

engine::Routine IntroAnimationController::Fade(engine::Ref<engine::Image> image) {
    if (!image) co_return;
    image->GetGameObject().SetActive(true);
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        if (!image) co_return;
        // A duration of zero gives full opacity on the first pass instead of dividing by zero.
        image->color.a = std::min(1.0f, logoAppearenceDuration > 0.0f ? elapsed / logoAppearenceDuration : 1.0f);
        if (image->color.a >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* blink = eyeBlink.Get()) blink->SetActive(true);
    co_await engine::WaitSeconds{0.5f};
}

}  // namespace game

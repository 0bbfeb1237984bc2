#include "game/services/OfferCooldownTimer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void OfferCooldownTimer::LoadStart() const {
    if (startLoaded) return;
    startLoaded = true;
    startTicks = -1;
    const std::string saved = PlayerPrefsController::GetTimeTicks_byID(timeID);
    char* end = nullptr;
    const long long ticks = std::strtoll(saved.c_str(), &end, 10);
    if (!saved.empty() && end != saved.c_str()) startTicks = ticks;  // unreadable: no cooldown, never a stuck one
}

double OfferCooldownTimer::SecondsLeft() const {
    LoadStart();
    if (startTicks < 0) return 0.0;
    const int64_t ticks = startTicks;
    const int minutes = getMinutesDelay ? getMinutesDelay() : 0;
    const engine::DateTime ends = engine::DateTime(ticks).AddMinutes(minutes);
    const double left = ends.SecondsSince(engine::DateTime::Now());
    return left > 0.0 ? left : 0.0;
}

bool OfferCooldownTimer::CheckDelay(bool prepareToShow) {
    const bool running = SecondsLeft() > 0.0;
    if (prepareToShow) {
        ShowRunning(running);
        if (!running && onDelayEnd) onDelayEnd();
    }
    return running;
}

void OfferCooldownTimer::StartDelay(bool toggleImmediately) {
    startTicks = engine::DateTime::Now().Ticks();
    startLoaded = true;
    PlayerPrefsController::SetTimeTicks_byID(timeID, std::to_string(startTicks));
    if (toggleImmediately) ShowRunning(true);
}

void OfferCooldownTimer::ClearDelayData() {
    startTicks = -1;
    startLoaded = true;
    PlayerPrefsController::SetTimeTicks_byID(timeID, "");
}

void OfferCooldownTimer::Update() {
    if (!shownRunning) return;
    const double left = SecondsLeft();
    if (left <= 0.0) {
        ShowRunning(false);
        if (onDelayEnd) onDelayEnd();
        return;
    }
    RefreshText(left);
}

void OfferCooldownTimer::ShowRunning(bool running) {
    shownRunning = running;
    lastShownSecond = -1;
    for (const auto& go : standardObjects)
        if (go) go->SetActive(!running);
    for (const auto& b : buttons)
        if (b) b->interactable = !running;
    if (go_timer) go_timer->SetActive(running);
    if (running) RefreshText(SecondsLeft());
}

void OfferCooldownTimer::RefreshText(double secondsLeft) {
    engine::Text* text = tmp_timer.Get();
    if (!text) return;
    const int whole = static_cast<int>(secondsLeft);
    if (whole == lastShownSecond) return;  // the text changes once a second
    lastShownSecond = whole;
    char buf[16];
    // The separator blinks with the seconds.
    std::snprintf(buf, sizeof buf, whole % 2 == 0 ? "%02d:%02d" : "%02d %02d", whole / 60, whole % 60);
    text->text = buf;
}

}  // namespace game

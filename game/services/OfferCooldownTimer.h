#pragma once
// A cooldown in minutes from a saved start time, shown on the offer button it covers: while it
// runs, the button's standard objects are hidden, its buttons are disabled and the remaining
// time is shown; when it ends, all comes back and onDelayEnd runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

namespace game {

class OfferCooldownTimer : public engine::Behaviour {
public:
    void Update() override;

    // True while the saved start plus the cooldown lies in the future. With prepareToShow the
    // button takes the matching look.
    bool CheckDelay(bool prepareToShow);
    // Saves now as the start time; with toggleImmediately the countdown shows at once.
    void StartDelay(bool toggleImmediately);
    // Erases the saved start, so the next check finds no cooldown; a countdown on screen stays.
    void ClearDelayData();
    // Seconds left, 0 when not running.
    double SecondsLeft() const;

    std::function<int()> getMinutesDelay;
    std::function<void()> onDelayEnd;
    std::string timeID = "offer";
    std::vector<engine::Ref<engine::GameObject>> standardObjects;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::GameObject> go_timer;
    engine::Ref<engine::Text> tmp_timer;

private:
    // The saved start is read once; StartDelay keeps the copy current.
    void LoadStart() const;
    void ShowRunning(bool running);
    void RefreshText(double secondsLeft);

    bool shownRunning = false;
    int lastShownSecond = -1;
    mutable bool startLoaded = false;
    mutable long long startTicks = -1;
};

}  // namespace game

#pragma once
// Puts an offer on a cooldown of whole minutes from a start saved under `delayID`, so it
// survives restarts, and shows the time left in place of the offer's normal face. It knows
// nothing of what it guards: the owner gives it the length (asked anew at every check and
// start, so a changed remote length moves a running end) and, optionally, what to do when no
// cooldown runs any more. Timers that share a delayID share one cooldown.
//
// A saved start that is not a whole number, or lies outside the calendar, counts as no
// cooldown (the latter logged). Times of an hour or more show their whole minutes ("90:00").
// The text is refreshed once a second of frame time, the separator blinking with it; nothing
// is built per frame in between.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

namespace game {

class OfferCooldownTimer : public engine::Behaviour {
public:
    using GetMinutesDelay = std::function<int()>;

    void Update() override;

    // True while a cooldown runs; prepareToShow also puts the widget into the matching face
    // (and, when none runs, runs the end step with onDelayEnd).
    bool CheckDelay(bool prepareToShow);
    // Starts a cooldown now and saves its start; toggleImmediately shows the countdown at once.
    void StartDelay(bool toggleImmediately);
    // Erases the saved start; a countdown on screen is left as it is.
    void ClearDelayData();
    // The same for a timer not built yet.
    static void ClearDelayData(const std::string& id);

    std::string delayID = "offer";
    engine::Ref<engine::Text> textMinutes;
    engine::Ref<engine::Text> textSemicolon;
    engine::Ref<engine::Text> textSeconds;
    std::vector<engine::Ref<engine::GameObject>> gos_std;
    std::vector<engine::Ref<engine::Button>> btns_std;
    engine::DateTime time_delayEnd;
    bool onDelay = false;
    GetMinutesDelay getMinutesDelay;
    std::function<void()> onDelayEnd;
    float timeCapacitor = 0.0f;
    bool semicolon = false;

private:
    // The saved start, when it is a tick count of the calendar.
    bool SavedStart(engine::DateTime& start) const;
    int Minutes() const { return getMinutesDelay ? getMinutesDelay() : 0; }
    void ShowCooldownFace();
    void EndStep();
    void RefreshText();

    // The saved start as last read, kept until the store changes.
    mutable uint64_t readAtChange = ~uint64_t{0};
    mutable std::string readID;
    mutable std::string readKey;
    mutable bool readValid = false;
    mutable int64_t readTicks = 0;
    mutable std::string reportedText;  // a bad start already logged
};

}  // namespace game

/*
 * Keeps a cooldown as a saved start plus a length and derives the end from them. StartDelay writes
 * the start, SavedStart reads it back through a small cache, and CheckDelay works out
 * time_delayEnd and picks the face to show. While onDelay is set, Update redraws the countdown and
 * calls EndStep once the end is reached. EndStep brings back the normal face, both for a countdown
 * that ran out and for a check that found none.
 */
#include "game/services/OfferCooldownTimer.h"

#include <charconv>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/save/PrefsTracking.h"

namespace game {

bool OfferCooldownTimer::SavedStart(engine::DateTime& start) const {
    // The cache is dropped when the store has changed or delayID now names another cooldown.
    if (readAtChange != engine::PrefsStore::ChangeCount() || readID != delayID) {
        readAtChange = engine::PrefsStore::ChangeCount();
        if (readID != delayID) {
            readID = delayID;
            readKey = std::string(PrefsTracking::TIME_TICKS_ID_KEY) + delayID;
        }
        // Read in place: the shop tab asks every frame, also while a fight changes the store.
        const std::string* saved = engine::PlayerPrefs::Store().FindString(readKey);
        const std::string_view text = saved ? std::string_view(*saved) : std::string_view();
        int64_t ticks = 0;
        // Parsing stops at the first character that is no digit, so "12x" is not whole. A number
        // too long for int64_t still counts as whole, but ec reports it and ticks stays 0.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        const bool whole = !text.empty() && end == text.data() + text.size();
        const bool number = whole && ec == std::errc();
        readValid = number && ticks >= 0 && ticks <= engine::DateTime::MaxTicks;
        readTicks = ticks;
        // A number that no date can be (another clock's count, a damaged store) is no
        // cooldown; said once, not at every check.
        const bool outOfRange = whole && (ec == std::errc::result_out_of_range || (number && !readValid));
        if (outOfRange && reportedText != text) {
            reportedText = std::string(text);
            engine::Log::Info("Cooldown " + delayID + ": saved start " + reportedText + " is no date; no cooldown");
        }
    }
    // When no valid start is saved, the caller's value is left untouched.
    if (readValid) start = engine::DateTime(readTicks);
    return readValid;
}

bool OfferCooldownTimer::CheckDelay(bool prepareToShow) {
    engine::DateTime start;
    if (SavedStart(start)) {
        // An expired start puts this face up too; EndStep below takes it down in the same call.
        if (prepareToShow) ShowCooldownFace();
        // Worked out anew even when prepareToShow is false, so a countdown on screen follows a
        // changed length. A start at 12:00 with 30 minutes is a cooldown at 12:29:59 and none at
        // 12:30:00.
        time_delayEnd = start.AddMinutes(Minutes());
        if (engine::DateTime::Now() < time_delayEnd) {
            if (prepareToShow) {
                timeCapacitor = 0.0f;
                semicolon = false;
                RefreshText();
                onDelay = true;
            }
            return true;
        }
    }
    if (prepareToShow) EndStep();
    return false;
}

void OfferCooldownTimer::StartDelay(bool toggleImmediately) {
    const engine::DateTime now = engine::DateTime::Now();
    PrefsTracking::SetTimeTicks_byID(delayID, std::to_string(now.Ticks()));
    time_delayEnd = now.AddMinutes(Minutes());
    if (!toggleImmediately) return;
    ShowCooldownFace();
    timeCapacitor = 0.0f;
    semicolon = false;
    RefreshText();
    onDelay = true;
}

void OfferCooldownTimer::ClearDelayData() {
    ClearDelayData(delayID);
}

void OfferCooldownTimer::ClearDelayData(const std::string& id) {
    PrefsTracking::SetTimeTicks_byID(id, "");
}

void OfferCooldownTimer::Update() {
    if (!onDelay) return;
    if (engine::DateTime::Now() >= time_delayEnd) {
        EndStep();
        return;
    }
    timeCapacitor += engine::Time::UnscaledDeltaTime();
    if (timeCapacitor < 1.0f) return;
    RefreshText();
    timeCapacitor = 0.0f;  // the overshoot is dropped
}

void OfferCooldownTimer::ShowCooldownFace() {
    GetGameObject().SetActive(true);
    for (const auto& go : gos_std)
        if (go) go->SetActive(false);
    for (const auto& b : btns_std)
        if (b) b->interactable = false;
}

void OfferCooldownTimer::EndStep() {
    onDelay = false;
    for (const auto& go : gos_std)
        if (go) go->SetActive(true);
    for (const auto& b : btns_std)
        if (b) b->interactable = true;
    GetGameObject().SetActive(false);
    // Comes last, so the callback may start a new cooldown without its face being undone. It also
    // runs when CheckDelay(true) finds no cooldown, so it must not make that call itself while
    // none runs, or the two would call each other without end.
    if (onDelayEnd) onDelayEnd();
}

void OfferCooldownTimer::RefreshText() {
    // The whole seconds strictly left, cut: a fresh 30-minute cooldown reads 29:59 even on a
    // clock that has not moved since the start. Past an hour the minutes go on counting
    // (89:59), as the widget has no hours field.
    const int64_t left = time_delayEnd.Ticks() - engine::DateTime::Now().Ticks();
    // Exactly one second left reads 00:00, and an end already past gives 0 instead of a negative
    // time.
    const long long whole = left > 0 ? (left - 1) / engine::DateTime::TicksPerSecond : 0;
    char minutes[24];
    char seconds[8];
    std::snprintf(minutes, sizeof minutes, "%02lld", whole / 60);
    std::snprintf(seconds, sizeof seconds, "%02lld", whole % 60);
    if (engine::Text* t = textMinutes.Get()) t->text = minutes;
    if (engine::Text* t = textSeconds.Get()) t->text = seconds;
    // The separator shows on the first refresh, as semicolon is set to false when a countdown is
    // put up, and then alternates.
    if (engine::Text* t = textSemicolon.Get()) t->SetEnabled(!semicolon);
    semicolon = !semicolon;
}

}  // namespace game

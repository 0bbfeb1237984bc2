/*
 * Keeps one leaderboard row in step with its saved record, which is keyed by placeholderID.
 * Filling a row sets its numbers and labels and clears the player mark, saving writes those
 * numbers with the text of the name label, and reading turns the record back into an opponent, the
 * player's mark or a damaged row. A row therefore has to be filled and named before it is saved.
 */
#include "game/meta/PvpOpponentWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/save/PrefsLeague.h"
#include "game/meta/PvpText.h"

namespace game {

void PvpOpponentWindow::SetOpponentPlaceAndPoints(int newPlace, int newPoints) {
    place = newPlace;
    points = newPoints;
    isRealPlayer = false;
    recordDamaged = false;
    if (engine::Text* label = text_place.Get()) PvpText::Place(place, label->text);
    if (engine::Text* label = text_points.Get()) PvpText::Grouped(points, label->text);
}

void PvpOpponentWindow::SetName(const std::string& name) {
    if (engine::Text* label = text_name.Get()) label->text = name;
}

void PvpOpponentWindow::SaveData(bool write) {
    if (isRealPlayer) {
        PrefsLeague::SetPVPopponentPlaceAndPoints(placeholderID, -1, -1, write);
        return;
    }
    PrefsLeague::SetPVPopponentPlaceAndPoints(placeholderID, place, points, false);
    // The label holds the row's only copy of the name, so a row without one saves an empty name.
    PrefsLeague::SetPVPopponentName(placeholderID, text_name ? text_name->text : std::string(), write);
}

void PvpOpponentWindow::ReadDataAndPrepare() {
    if (rt_innerWrapper) rt_innerWrapper->GetGameObject().SetActive(true);
    const auto record = PrefsLeague::ReadPVPopponentPlaceAndPoints(placeholderID);
    // A record of -1 and -1 is the player's mark, -1 and 300 is damaged because its place is below
    // 1, and 12 and 300 loads as an opponent.
    const bool playerMark = record && record->first == -1 && record->second == -1;
    recordDamaged = !record || (!playerMark && record->first < 1);
    isRealPlayer = playerMark;
    // Both of these rows keep their former place, points and labels; only the flags tell the table
    // what to do with them.
    if (playerMark || recordDamaged) return;
    SetOpponentPlaceAndPoints(record->first, record->second);
    SetName(PrefsLeague::GetPVPopponentName(placeholderID));
}

void PvpOpponentWindow::RealPlayer_SetBgColor(bool alteredBgColor) {
    const engine::Color c = alteredBgColor ? realPlayer_altrerdBGcolor : engine::Color::White();
    if (engine::Image* bg = img_ratingBg.Get()) bg->color = c;
    if (engine::Image* bg = img_playerNameBg.Get()) bg->color = c;
}

}  // namespace game

#pragma once
// One row of the league's leaderboard: a made-up opponent's name, place and points, or the
// player's own row, whose content the player's overlay covers. The simulation fills and saves
// the rows (PvpLeaderboard); a row reads its saved record back when the table is shown.
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PvpOpponentWindow : public engine::Behaviour {
public:
    // Place, points and their labels; the row becomes an opponent's.
    void SetOpponentPlaceAndPoints(int place, int points);
    void SetName(const std::string& name);
    // The player's row is stored as -1 and -1, without a name.
    void SaveData(bool write);
    // Shows the content and loads the saved record. A record that is neither a row nor the
    // player's mark is left damaged (recordDamaged) for the table to make up.
    void ReadDataAndPrepare();
    void RealPlayer_SetBgColor(bool alteredBgColor);

    static constexpr engine::Color realPlayer_altrerdBGcolor{45.0f / 255.0f, 195.0f / 255.0f, 1.0f, 1.0f};

    int placeholderID = 0;  // suffix of the row's saved keys; unique over all rows
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    engine::Ref<engine::Image> img_ratingBg;
    engine::Ref<engine::Image> img_playerNameBg;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_place;
    engine::Ref<engine::Text> text_points;
    int place = 0;
    int points = 0;
    bool isRealPlayer = false;
    bool recordDamaged = false;
};

}  // namespace game

#pragma once
// One row of the medal tournament's table: a place with its coin prize, a name and the medals
// earned, or the player's own entry. The table (MedalTournament) ranks the rows and saves them
// by place.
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

class TournamentPlayerWindow : public engine::Behaviour {
public:
    enum class PrizeType { GOLDA = 0, CORES = 1 };

    // pos 0 or less keeps the place the scene gave the row.
    void Init(int pos);
    // Places from 4 on, with their prize.
    void SetPosition(int pos);
    void SetPPamount(int n);
    // The saved medals of the row's place: an opponent's, or the player's mark. A place never
    // saved reads as an opponent without medals (recordMissing).
    void ReadData();
    void SaveData(bool withName, bool save);
    void ToggleColor();
    // The name shown.
    const std::string& Name() const;
    void SetName(const std::string& name);

    static constexpr engine::Color playerColor{45.0f / 255.0f, 195.0f / 255.0f, 1.0f, 1.0f};

    int position = 0;
    PrizeType prizeType = PrizeType::GOLDA;
    int prizeAmount = 0;
    engine::Ref<engine::Text> text_position;
    engine::Ref<engine::Text> text_playerName;
    engine::Ref<engine::Text> text_ppAmount;
    engine::Ref<engine::Image> img_prize;
    engine::Ref<engine::Image> img_playerBG;
    engine::Ref<engine::Image> img_prizeBG;
    engine::Ref<engine::RectTransform> rt_posWrapper;
    float posWrapper_stdX = 0.0f;
    int ppAmount = 0;
    bool isPlayer = false;
    bool recordMissing = false;
    engine::Ref<engine::RectTransform> rt;
};

}  // namespace game

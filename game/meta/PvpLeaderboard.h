#pragma once
// The weekly league's table of about fifty thousand players, simulated on the device: the player
// holds points and a place, the places are split into leagues, and the other players exist only
// as the rows the board shows around the player and at the top, made up from the shuffled
// nickname table with places and points that fit the player's, and saved so the table looks the
// same until the next redistribution. The league screen (PVPscreenMenu) starts a new table each
// week, passes every league match in (RecalculatePositions) and shows the board; the board never
// decides when a week starts or ends.
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/core/TweenValue.h"
#include "game/meta/PvpLeague.h"

namespace engine {
class Image;
class ParticleSystem;
class RectMask2D;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

class PvpOpponentWindow;

class PvpLeaderboard : public engine::Behaviour {
public:
    void Update() override;

    // Once, from the league screen's start-up: the saved state, the week's bands when a week
    // was ever started, the tweens; the board starts hidden.
    void Init();
    // Every league's point band from this week's target.
    void PrepareLeagues();
    // A new week's table: the player at the foot of the bottom league with 0 points.
    void PrepareNewTournament();
    // afterBattle: adds the match's points (from hpPercent_vector when pointsToAdd is negative)
    // and redistributes; returns the points added. Otherwise redistributes when 30 minutes have
    // passed since the last time and returns pointsToAdd, or -1 at once when they have not.
    int RecalculatePositions(bool afterBattle, float hpPercent_vector, int pointsToAdd);
    // The player's new place, and every made-up row around it.
    void DistributePointsAndPlaces(bool afterWin);
    // The first league holding the place; none when no league does.
    PvpLeague* FindLeagueByPlace(int place);
    // The player's progress toward the week's target, 0..1: the matchmaking's hardness.
    float CalculateHardnessPercent() const;
    void ShowUp(bool afterClaim);
    void SwitchToClaim();
    // Scrolls the grid so the player's row shows.
    void SetOrdinaryContentPos();

    // The points a match brings: hpPercent_vector is the player's health left after a win and
    // minus the enemy's health left after a loss.
    static int PointsForMatch(float hpPercent_vector);
    // A point in time the league stored under `timeID`; none when it is missing or unreadable.
    static std::optional<engine::DateTime> ReadTime(const std::string& timeID);

    static constexpr int POINTS_FOR_WIN_MIN = 2500;
    static constexpr int POINTS_FOR_WIN_MAX = 10000;
    static constexpr int POINTS_FOR_FAIL_MAX = 500;
    static constexpr float OPPONENT_MAX_HP_ON_FAIL_FOR_REWARD = 0.5f;
    static constexpr int MIN_POINTS_TO_WIN_MIN = 1500000;
    static constexpr int MIN_POINTS_TO_WIN_MAX = 1700001;
    static constexpr int MIN_POINTS_TO_WIN_AVG = 1600000;
    static constexpr int LAST_PLACE_MIN = 49000;
    static constexpr int LAST_PLACE_MAX = 51001;
    static constexpr int LAST_PLACE_AVG = 50000;
    static constexpr int POINTS_PER_PLACE_VIRTUAL = 8;
    static constexpr int REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID = 6;

    std::vector<PvpLeague> leagues;  // top first
    PvpLeague* league123 = nullptr;
    std::vector<engine::Ref<PvpOpponentWindow>> pvpOpponentWindows_123;       // index 0: place 1
    std::vector<engine::Ref<PvpOpponentWindow>> pvpOpponentWindows_ordinary;  // top first
    engine::Ref<PvpOpponentWindow> window_realPlayer_inGrid;
    std::vector<engine::Ref<PvpOpponentWindow>> pvpWindows_123_realPlayer_overlay;
    engine::Ref<PvpOpponentWindow> pvpWindow_ordinary_realPlayer_overlay;
    engine::Ref<PvpOpponentWindow> window_realPlayer_overlay;
    int pvpPoints = 0;
    int pvpPlace = -1;
    int leagueWithPlayer_id = -1;
    int minPointsToWin_curr = MIN_POINTS_TO_WIN_AVG;
    std::string timeID_opponents = "p179";
    int minutesToAddFakePoints = 30;
    engine::Ref<engine::RectTransform> rt_viewport;
    engine::Ref<engine::ScrollRect> scrollRect_viewport;
    engine::Ref<engine::RectTransform> rt_contentOrdinary;
    float contentScaleStd = 1.0f;
    float gridCellHeight = 0.0f;
    engine::Ref<engine::Image> img_darkenClaim;
    engine::Ref<engine::RectMask2D> rectMask_darkenClaim;
    engine::Color darkenClaim_stdColor{0.0f, 0.0f, 0.0f, 0.6f};
    engine::AnimationCurve curve_darkenClaimAlpha;
    float maskPaddingTop_123 = 5.0f;
    float maskPaddingTop_ordinary = 205.0f;
    float maskPaddingBottom = 5.0f;
    float maskPaddingTop_curr = 5.0f;
    float realPlayerOverlay_currOffsetY = 0.0f;
    float gridStepY_123 = 0.0f;
    float gridStepY_ordinary = 0.0f;
    float innerWrapperPosX = -7.625f;
    engine::Ref<engine::Transform> trans_pes_pos123;
    std::vector<engine::Ref<engine::ParticleSystem>> pes_pos123;
    TweenValue tween_updateRealPlayerPos;
    TweenValue tween_switchToClaim;

private:
    PvpLeague& BottomLeague() { return leagues.back(); }
    // The player's league, kept within the table.
    int LeagueIndex() const;
    // A uniform step of made-up points between neighbouring rows in the league.
    static int Step(const PvpLeague& league);
    // The league holding the place, or the nearest one: never past a band.
    const PvpLeague& LeagueAt(int place);
    // The row that stands for the player on `place`.
    PvpOpponentWindow* RowForPlace(int place) const;
    // The next name of the shuffled table, one per made-up row.
    const std::string& NextName();
    void FillRow(PvpOpponentWindow& row, int place, int points);
    void MarkPlayerRow(PvpOpponentWindow& row);
    // Rows whose records were damaged become made-up opponents again, and are saved so.
    void MakeUpDamagedRows();
    void SetMaskPadding(float left, float bottom, float right, float top);
    void PlaceOverlayContent(float y);
    void FollowPlayerRow();
    void OnSwitchToClaimComplete();

    int nextNameID = 0;
};

}  // namespace game

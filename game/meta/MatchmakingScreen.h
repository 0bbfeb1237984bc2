#pragma once
// The league's matchmaking panel: it pretends to search for a human opponent. The player's
// portrait and a versus badge pop in while a strip of opponent cards with random looks scrolls
// past like a roulette and stops on the card that shows the league robot the enemy director has
// just prepared, at the hardness of the player's league progress. After a get-ready banner the
// arena is chosen and saved, the league screen slides away and the fight starts. The league
// screen opens it from its play button and closes it from its cancel button and when it hides;
// dropping a prepared opponent is the league screen's business.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class FakeOpponentVar;
class PvpRealPlayerRobotView;

class MatchmakingScreen : public engine::Behaviour {
public:
    // Once, from the league screen: the tweens, the cards, the strip's cell width and spacing.
    void Init();
    // hardnessPercent: the player's progress toward the week's target, 0..1.
    void ShowUp(float hardnessPercent);
    // onPVPmenuHide: the league screen hides with it, so the panel does not scale out itself.
    void HideDown(bool onPVPmenuHide);
    // Hidden at once, not open.
    void Deact();

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> txt_searching;
    engine::Ref<engine::Text> txt_dots;
    engine::Ref<engine::RectTransform> rt_txtGetReady;
    std::vector<engine::Ref<engine::RectTransform>> rts_lines;
    engine::Ref<engine::RectTransform> rt_vs;
    std::vector<engine::Ref<engine::Image>> imgs_vs;
    std::vector<engine::Color> colors_vs;
    float vsPosY = 0.0f;
    float vs_maxScale = 5.0f;
    float vs_deltaScaleToNorm = 4.0f;
    engine::Ref<engine::ParticleSystem> pe_circlesVS;
    engine::Ref<engine::RectTransform> rt_realPlayer;
    engine::Ref<engine::RectTransform> rt_opponent;
    engine::Ref<PvpRealPlayerRobotView> playerView;
    engine::Ref<engine::RectTransform> rt_fakeOpponentsContent;
    std::vector<engine::Ref<FakeOpponentVar>> fakeOpponentVars;
    float fakeOpponentsContent_stdPosX = -3.0f;
    float cellWidth = 0.0f;
    float cellSpacingX = 0.0f;
    engine::Ref<FakeOpponentVar> chosenOpponent;
    float chosenOpponent_deltaY = 0.0f;  // the strip's scroll distance
    bool isActive = false;
    float wait_startBattle = 0.55f;
    engine::Ref<engine::Image> img_gradientBg;
    // The roulette's length this time, from 2 s (card 10) to 3.5 s (the last card).
    float rouletteTime = 2.0f;

    TweenValue tween_captionShowUp;
    TweenValue tween_dots;
    TweenValue tween_realPlayerShowUp;
    TweenValue tween_vsShowUp;
    TweenValue tween_opponentShowUp;
    TweenValue tween_roulette;
    TweenValue tween_vsWiggle;
    TweenValue tween_getReady;
    TweenValue tween_showHide;

private:
    void OnRouletteStopped();
    engine::Routine StartBattle();
    void SetScale(const engine::Ref<engine::RectTransform>& r, float x, float y);
    void StopAll();

    int dots = 0;
};

}  // namespace game

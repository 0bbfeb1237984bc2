#pragma once
// The medal tournament: a table of 50 rows (the player and simulated opponents ranked by the
// medals earned) with coin prizes by place, a main-menu button and header decorations. It is
// present but never started: start-up sets it up and hides it and its button, and only when the
// store already holds a running tournament does it read the saved table, rank it and write it
// back. Nothing else shows it, starts it or changes its state.
//
// The screen's content (rows, player rows, decorations) is built only when the saved table must
// be ranked: a store without a tournament never pays for it.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/save/MedalTournamentState.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DecoArrowsController;
class MyButton;
class TournamentDecoFX;
class TournamentPlayerWindow;
class Tournament_MainButton;

class MedalTournament : public engine::Behaviour {
public:
    using CurrState = MedalTournamentState;

    // Once, from the game manager's start-up.
    void Init();
    // Ranks the rows by medals (the player above opponents with equal medals), saves them and
    // places the player's separate rows.
    void SortAndSave(bool onTournamentStart);

    static inline engine::Ref<MedalTournament> inst;
    static constexpr int GOLDA_FOR_POS_4_5 = 1500;
    static constexpr int GOLDA_FOR_POS_6_10 = 1000;
    static constexpr int GOLDA_FOR_POS_11_25 = 500;
    static constexpr int GOLDA_FOR_POS_26_50 = 250;
    static constexpr int ROWS = 50;

    engine::DeferredPart screen{"the tournament's screen"};  // set up by Init, now or when built
    CurrState currState = CurrState::COOLDOWN;
    engine::Ref<Tournament_MainButton> mainButton;
    std::vector<engine::Ref<TournamentDecoFX>> upperDecoFXs;
    engine::Ref<DecoArrowsController> decoArrowsController;
    engine::Ref<engine::Transform> trans_content;
    engine::Ref<engine::RectTransform> rt_content;
    float contentGridCellHeight = 0.0f;
    engine::Ref<TournamentPlayerWindow> rowTemplate;
    MyList<engine::Ref<TournamentPlayerWindow>> playerWindows{ROWS};
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_pos1;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_pos2;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_pos3;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_fromPos4;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_pos1_overlap;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_pos2_overlap;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_pos3_overlap;
    engine::Ref<TournamentPlayerWindow> realRlayerWindow_fromPos4_overlap;
    engine::Ref<TournamentPlayerWindow> currRealRlayerWindow_inScroll;
    engine::Ref<TournamentPlayerWindow> currRealRlayerWindow;
    engine::Ref<TournamentPlayerWindow> currRealRlayerWindow_overlap;
    int prevRealPlayerPos_lastTimeMenuOpened = -1;
    std::string spr_prize_pos_4_5;
    std::string spr_prize_pos_6_10;
    std::string spr_prize_pos_11_25;
    std::string spr_prize_pos_26_50;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::RectTransform> rt_btnClaim_main;
    engine::Ref<MyButton> btn_claim;
    engine::Ref<engine::Image> img_darken;
    engine::Color darkenColorStd;
    engine::Ref<engine::Text> text_timer;
    engine::Ref<engine::Image> img_collider;
    engine::Color colliderColorStd;
    FlowChecker flowChecker;

private:
    void InitScreen();
    // Exactly one row is the player's, whatever the store held.
    void KeepOnePlayerRow();
    static void Exchange(TournamentPlayerWindow& a, TournamentPlayerWindow& b);
};

}  // namespace game

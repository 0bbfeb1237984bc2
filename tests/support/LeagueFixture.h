#pragma once
// The whole game scene with the league open: level 5, the unlock's medals, the league screen's
// parts built and a week started by the menu's season check, on a clock the test fixes first.
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/FakeNames.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpLeaderboard.h"
#include "game/meta/PvpOpponentWindow.h"
#include "support/GameSceneFixture.h"

struct LeagueFixture {
    // A Wednesday noon, well inside a week.
    static engine::DateTime Wednesday() { return engine::DateTime(2026, 1, 7, 12, 0, 0); }

    explicit LeagueFixture(engine::DateTime now = Wednesday(), bool open = true, const std::string& storeFile = "")
        : game(Prepare(now), false, storeFile) {
        if (open) game::PlayerPrefsController::planetPoints = game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals;
        screen().parts.Ensure();
        game::PVPscreenMenu::CheckTournamentState(-1.0f, -1);
    }

    static game::PVPscreenMenu& screen() { return *game::PVPscreenMenu::inst; }
    static game::PvpLeaderboard& board() { return *screen().pvpLeaderboard; }
    // A league match's end as the fight states report it: the player's health left after a win,
    // minus the enemy's after a loss.
    static void MatchEnds(float hpPercent_vector) {
        game::PVPscreenMenu::pvpBattleStarted = true;
        game::PVPscreenMenu::CheckTournamentState(hpPercent_vector, -1);
    }
    // Opens the screen and waits for its slide-in to end.
    bool Open() {
        screen().ShowUp();
        return game.StepUntilOn(screen().flowChecker);
    }
    void Seconds(float s) { game.scene.StepSeconds(s, GameSceneFixture::kFrame); }

    // Every row of the board, top rows first.
    static std::vector<game::PvpOpponentWindow*> Rows() {
        std::vector<game::PvpOpponentWindow*> rows;
        for (const auto& r : board().pvpOpponentWindows_123) rows.push_back(r.Get());
        for (const auto& r : board().pvpOpponentWindows_ordinary) rows.push_back(r.Get());
        return rows;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const game::PvpOpponentWindow* row : Rows())
            if (!row->isRealPlayer) names.push_back(row->text_name->text);
        return names;
    }

    GameSceneFixture game;

private:
    static int Prepare(engine::DateTime now) {
        engine::DateTime::SetNow(now);
        return 5;
    }
};

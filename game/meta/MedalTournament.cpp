/*
 * Sets up a table of 50 medal rows and ranks it. Init hands InitScreen to the deferred screen and
 * builds that screen only when the saved state is not COOLDOWN; the rows then load their data, are
 * reduced to one player row, and are sorted and saved, in that order. Rows keep their places:
 * sorting moves names, medals and the player's mark between them. At the end SortAndSave picks the
 * player's separate rows that match the place reached. Either way the object ends up inactive.
 */
#include "game/meta/MedalTournament.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCopy.h"
#include "game/battle/MyButton.h"
#include "game/core/save/PrefsLeague.h"
#include "game/meta/DecoArrowsController.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/meta/TournamentPlayerWindow.h"
#include "game/meta/Tournament_MainButton.h"

namespace game {

namespace {

// Looks through the direct children only and returns the first match, or null; a label nested
// deeper is not found.
engine::GameObject* Child(const engine::GameObject& go, const char* name) {
    for (engine::Transform* child : go.GetTransform().Children())
        if (child->GetGameObject().name == name) return &child->GetGameObject();
    return nullptr;
}

// A row copied from the template takes its labels and prize picture by their names.
void WireRow(TournamentPlayerWindow& row) {
    // A missing child leaves its field as it was, so a child renamed in the template ends as an
    // unset label, with no error here.
    const engine::GameObject& go = row.GetGameObject();
    if (engine::GameObject* c = Child(go, "Position")) row.text_position = c->GetComponent<engine::Text>();
    if (engine::GameObject* c = Child(go, "Name")) row.text_playerName = c->GetComponent<engine::Text>();
    if (engine::GameObject* c = Child(go, "Medals")) row.text_ppAmount = c->GetComponent<engine::Text>();
    if (engine::GameObject* c = Child(go, "Prize")) row.img_prize = c->GetComponent<engine::Image>();
}

}  // namespace

void MedalTournament::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    if (Tournament_MainButton* button = mainButton.Get()) button->Init();
    currState = PrefsLeague::GetTournamentCurrState();
    screen.WhenBuilt([this] { InitScreen(); });
    if (currState != CurrState::COOLDOWN) {
        screen.Ensure();
        for (int i = 0; i < playerWindows.Count(); ++i)
            if (TournamentPlayerWindow* row = playerWindows[i].Get()) row->ReadData();
        // The tie rule of the ranking looks at the player's mark, so duplicate marks are removed
        // before sorting.
        KeepOnePlayerRow();
        SortAndSave(false);
    }
    flowChecker.currState = FlowChecker::FlowState::OFF;
    GetGameObject().SetActive(false);
}

void MedalTournament::InitScreen() {
    upperDecoFXs.clear();
    for (TournamentDecoFX* fx : GetGameObject().GetComponentsInChildren<TournamentDecoFX>(true)) {
        upperDecoFXs.emplace_back(fx);
        fx->Init();
    }
    if (!decoArrowsController) decoArrowsController = GetGameObject().GetComponent<DecoArrowsController>();
    if (DecoArrowsController* arrows = decoArrowsController.Get()) arrows->Init();
    if (engine::Transform* content = trans_content.Get()) {
        rt_content = content->GetGameObject().GetComponent<engine::RectTransform>();
        if (auto* grid = content->GetGameObject().GetComponent<engine::GridLayoutGroup>())
            contentGridCellHeight = grid->cellSize.y;
    }

    playerWindows.Drop();
    if (engine::Transform* content = trans_content.Get()) {
        // Rows already placed in the content come first, in child order. This loop ends before any
        // copy is added, so no copy is taken twice. Inactive rows and the template itself stay
        // out.
        for (engine::Transform* child : content->Children()) {
            auto* row = child->GetGameObject().GetComponent<TournamentPlayerWindow>();
            if (!row || !child->GetGameObject().ActiveSelf() || row == rowTemplate.Get()) continue;
            row->Init(-1);
            playerWindows.Add(row);
        }
        const TournamentPlayerWindow* tmpl = rowTemplate.Get();
        // Makes places 4 to 50, which is 47 copies; together with three placed rows that gives
        // ROWS = 50. Without a template no copies are made.
        for (int place = 4; tmpl && place <= ROWS; ++place) {
            engine::GameObject& copy = engine::CopyUiObject(tmpl->GetGameObject(), content);
            copy.SetActive(true);
            auto& row = copy.AddComponent<TournamentPlayerWindow>();
            WireRow(row);
            row.Init(place);
            copy.GetTransform().SetAsLastSibling();
            engine::Vector3& p = copy.GetTransform().localPosition;
            p = {p.x, p.y, 0.0f};
            playerWindows.Add(&row);
        }
    }
    if (playerWindows.Count() != ROWS)
        engine::Log::Error(fmt::format("MedalTournament: the table holds {} rows instead of {}", playerWindows.Count(), ROWS));

    for (const engine::Ref<TournamentPlayerWindow>* row :
         {&realRlayerWindow_pos1, &realRlayerWindow_pos2, &realRlayerWindow_pos3, &realRlayerWindow_fromPos4,
          &realRlayerWindow_pos1_overlap, &realRlayerWindow_pos2_overlap, &realRlayerWindow_pos3_overlap,
          &realRlayerWindow_fromPos4_overlap})
        if (TournamentPlayerWindow* r = row->Get()) r->Init(-1);

    // The screen never shows in this game: its controls close it and nothing more.
    const auto close = [this] { GetGameObject().SetActive(false); };
    if (auto* own = GetGameObject().GetComponent<engine::Button>()) own->onClick = close;
    if (engine::Button* b = btn_close.Get()) b->onClick = close;
    if (!btn_claim && rt_btnClaim_main) btn_claim = rt_btnClaim_main->GetGameObject().GetComponent<MyButton>();
    if (MyButton* b = btn_claim.Get()) b->onClick = close;
    if (img_darken) darkenColorStd = img_darken->color;
    if (img_collider) colliderColorStd = img_collider->color;
}

// The first marked row in list order stays the player's. Further marked rows lose the mark and
// their medals, so with 0 they sink in the ranking that follows.
void MedalTournament::KeepOnePlayerRow() {
    TournamentPlayerWindow* player = nullptr;
    for (int i = 0; i < playerWindows.Count(); ++i) {
        TournamentPlayerWindow* row = playerWindows[i].Get();
        if (!row || !row->isPlayer) continue;
        if (!player) {
            player = row;
            continue;
        }
        row->isPlayer = false;
        row->SetPPamount(0);
    }
    if (player || playerWindows.Count() == 0) return;
    // No place held the player's mark: the player enters at the foot and the ranking lifts them.
    if (TournamentPlayerWindow* last = playerWindows[playerWindows.LastID()].Get()) {
        last->isPlayer = true;
        last->ppAmount = PrefsLeague::GetTournamentEarnedPP();
    }
}

// Swaps contents, not list entries: position is left alone, so place 3 stays place 3 and just
// shows another competitor. The three swaps belong together; without the one of isPlayer the mark
// would stick to the place.
void MedalTournament::Exchange(TournamentPlayerWindow& a, TournamentPlayerWindow& b) {
    const std::string name = a.Name();
    a.SetName(b.Name());
    b.SetName(name);
    const int medals = a.ppAmount;
    a.SetPPamount(b.ppAmount);
    b.SetPPamount(medals);
    std::swap(a.isPlayer, b.isPlayer);
}

void MedalTournament::SortAndSave(bool onTournamentStart) {
    const int n = playerWindows.Count();
    for (int i = 0; i < n; ++i) {
        // After the inner loop has run for i, row i holds the best of all rows from i down, so one
        // pass over i is enough.
        for (int j = i + 1; j < n; ++j) {
            TournamentPlayerWindow* a = playerWindows[i].Get();
            TournamentPlayerWindow* b = playerWindows[j].Get();
            if (!a || !b) continue;
            // A player lower down also swaps on a tie, an opponent only with strictly more medals.
            // With an opponent at 30 above and the player at 30 below, !(30 < 30) is true and the
            // player moves up; an opponent at 30 below the player gives 30 > 30, which is false,
            // and stays.
            const bool swap = b->isPlayer ? !(b->ppAmount < a->ppAmount) : b->ppAmount > a->ppAmount;
            if (swap) Exchange(*a, *b);
        }
    }
    currRealRlayerWindow_inScroll = nullptr;
    for (int i = 0; i < n; ++i) {
        TournamentPlayerWindow* row = playerWindows[i].Get();
        if (!row) continue;
        row->ToggleColor();
        row->SaveData(onTournamentStart, i == n - 1);
        if (row->isPlayer) currRealRlayerWindow_inScroll = row;
    }
    TournamentPlayerWindow* inList = currRealRlayerWindow_inScroll.Get();
    // With no marked row the list has been saved by now, but the player's separate rows keep what
    // they had.
    if (!inList) return;
    // Places 1 to 3 have a row pair of their own; place 4 and below share one, so place 17 uses
    // the fromPos4 pair.
    switch (inList->position) {
        case 1:
            currRealRlayerWindow = realRlayerWindow_pos1;
            currRealRlayerWindow_overlap = realRlayerWindow_pos1_overlap;
            break;
        case 2:
            currRealRlayerWindow = realRlayerWindow_pos2;
            currRealRlayerWindow_overlap = realRlayerWindow_pos2_overlap;
            break;
        case 3:
            currRealRlayerWindow = realRlayerWindow_pos3;
            currRealRlayerWindow_overlap = realRlayerWindow_pos3_overlap;
            break;
        default:
            currRealRlayerWindow = realRlayerWindow_fromPos4;
            currRealRlayerWindow_overlap = realRlayerWindow_fromPos4_overlap;
    }
    const int medals = PrefsLeague::GetTournamentEarnedPP();
    inList->SetPPamount(medals);
    prevRealPlayerPos_lastTimeMenuOpened = PrefsLeague::GetTournamentPrevPlaceForLbrd_player();
    for (TournamentPlayerWindow* row : {currRealRlayerWindow.Get(), currRealRlayerWindow_overlap.Get()})
        if (row) {
            row->SetPosition(inList->position);
            row->SetPPamount(medals);
        }
}

}  // namespace game

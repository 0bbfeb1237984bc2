/*
 * Fills one table row and moves it to and from the save, where its record is keyed by position.
 * The position must be right before ReadData or SaveData runs, or the row would use another
 * place's record. The player's entry is saved as -1 medals; on reading, a negative value is taken
 * for that mark and the player's own medals are fetched separately. ToggleColor depends on
 * isPlayer, so it belongs after the step that sets it.
 */
#include "game/meta/TournamentPlayerWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/save/PrefsLeague.h"
#include "game/meta/MedalTournament.h"

namespace game {

namespace {

// Null when there is no such child, which leaves the row's image unset.
engine::Image* ImageOfChild(const engine::Transform& t, size_t i) {
    const auto& children = t.Children();
    return i < children.size() ? children[i]->GetGameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void TournamentPlayerWindow::Init(int pos) {
    // SetPosition ignores places 1 to 3, so a top row given its place here still keeps the
    // position and prize amount it already had.
    if (pos > 0) {
        prizeType = PrizeType::GOLDA;
        SetPosition(pos);
    }
    rt = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Transform& t = GetTransform();
    // A single child is taken for a wrapper around the row's content, so the two backgrounds are
    // looked up one level deeper.
    if (t.Children().size() == 1) {
        engine::GameObject& wrapper = t.Children().front()->GetGameObject();
        rt_posWrapper = wrapper.GetComponent<engine::RectTransform>();
        if (rt_posWrapper) posWrapper_stdX = rt_posWrapper->anchoredPosition.x;
        img_playerBG = ImageOfChild(wrapper.GetTransform(), 0);
        img_prizeBG = ImageOfChild(wrapper.GetTransform(), 1);
    } else {
        img_playerBG = ImageOfChild(t, 0);
        img_prizeBG = ImageOfChild(t, 1);
    }
    GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    // The rows' prize shine belongs to the shop's offer effects, which are not in the game yet.
}

void TournamentPlayerWindow::SetPosition(int pos) {
    if (pos < 4) return;
    position = pos;
    if (text_position) text_position->text = std::to_string(pos);
    const MedalTournament* table = MedalTournament::inst.Get();
    const auto prize = [&](int amount, const std::string& sprite) {
        prizeAmount = amount;
        if (img_prize) img_prize->sprite = sprite;
    };
    // Without the table the place and its label are already updated, while the prize stays as it
    // was.
    if (!table) return;
    // The bounds are tested in rising order: place 8 fails the first test and takes the prize for
    // 6 to 10. Beyond 50 the previous amount and sprite remain.
    if (pos <= 5)
        prize(MedalTournament::GOLDA_FOR_POS_4_5, table->spr_prize_pos_4_5);
    else if (pos <= 10)
        prize(MedalTournament::GOLDA_FOR_POS_6_10, table->spr_prize_pos_6_10);
    else if (pos <= 25)
        prize(MedalTournament::GOLDA_FOR_POS_11_25, table->spr_prize_pos_11_25);
    else if (pos <= 50)
        prize(MedalTournament::GOLDA_FOR_POS_26_50, table->spr_prize_pos_26_50);
}

void TournamentPlayerWindow::SetPPamount(int n) {
    ppAmount = n;
    if (text_ppAmount) text_ppAmount->text = std::to_string(n);
}

const std::string& TournamentPlayerWindow::Name() const {
    static const std::string none;
    return text_playerName ? text_playerName->text : none;
}

void TournamentPlayerWindow::SetName(const std::string& name) {
    if (text_playerName) text_playerName->text = name;
}

void TournamentPlayerWindow::ReadData() {
    recordMissing = !PrefsLeague::HasFakeOpponentPPointsForLbrd(position);
    // A missing record becomes 0 medals, which keeps it clear of the negative values that mark the
    // player.
    const int medals = recordMissing ? 0 : PrefsLeague::GetFakeOpponentPPointsForLbrd(position);
    if (medals >= 0) {
        isPlayer = false;
        SetPPamount(medals);
        SetName(PrefsLeague::GetFakeOpponentNameForLbrd(position));
        return;
    }
    isPlayer = true;
    // Only the number is set here; the medal and name labels keep their old text until SetPPamount
    // and SetName are called.
    ppAmount = PrefsLeague::GetTournamentEarnedPP();
}

void TournamentPlayerWindow::SaveData(bool withName, bool save) {
    // Without withName the store is handed no name at all, which is distinct from an empty one.
    const std::optional<std::string> name = withName ? std::optional<std::string>(Name()) : std::nullopt;
    PrefsLeague::SetFakeOpponentDataForLbrd(position, name, isPlayer ? -1 : ppAmount, save);
}

void TournamentPlayerWindow::ToggleColor() {
    const engine::Color text = isPlayer ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color::White();
    if (text_position) text_position->color = text;
    if (text_playerName) text_playerName->color = text;
    // The first three places change only their text colours, never their backgrounds.
    if (position <= 3) return;
    const engine::Color bg = isPlayer ? playerColor : engine::Color::White();
    if (img_playerBG) img_playerBG->color = bg;
    if (img_prizeBG) img_prizeBG->color = bg;
}

}  // namespace game

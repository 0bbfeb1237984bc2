/*
 * Builds the medal tournament: a button on the canvas and a full-screen table of players.
 * BuildMedalTournament creates the button and an empty, stretched table object at once, and hands
 * the table's screen a builder that calls BuildScreen for the contents. BuildScreen adds the
 * header, the scrolling list, the player's own rows and the close and claim buttons, and stores
 * them in the MedalTournament component. All rows come from BuildRow, so list rows, the template
 * and the player's rows share one layout.
 */
#include <string>

#include "content/meta/LeagueContent.h"
#include "content/meta/LeagueUi.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/battle/MyButton.h"
#include "game/meta/DecoArrow.h"
#include "game/meta/DecoArrowsController.h"
#include "game/meta/MedalTournament.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/meta/TournamentPlayerWindow.h"
#include "game/meta/Tournament_MainButton.h"

namespace content {

using namespace leagueui;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

constexpr float kRowWidth = 900.0f;
constexpr float kRowHeight = 90.0f;

// A row: its two backgrounds first (the row takes them by their order), then the labels.
game::TournamentPlayerWindow& BuildRow(World& world, Transform* parent, const std::string& name, int place) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, kTop, {0.0f, 0.0f}, {kRowWidth, kRowHeight}, kTop);
    Transform* t = &go.GetTransform();
    PictureObject(world, t, "PlayerBG", "bar_dark", kWhite, {-90.0f, 0.0f}, {700.0f, kRowHeight - 6.0f});
    PictureObject(world, t, "PrizeBG", "bar_dark", kWhite, {360.0f, 0.0f}, {170.0f, kRowHeight - 6.0f});
    // A place of 0 means the row has no place yet, so its label stays blank.
    Label(world, t, "Position", place > 0 ? std::to_string(place) : "", {-400.0f, 0.0f}, {80.0f, 60.0f}, 34.0f, kInk);
    Label(world, t, "Name", "", {-150.0f, 0.0f}, {400.0f, 60.0f}, 34.0f, kInk);
    Label(world, t, "Medals", "0", {170.0f, 0.0f}, {160.0f, 60.0f}, 34.0f, kInk);
    PictureObject(world, t, "Prize", "icon_coin", kGold, {360.0f, 0.0f}, {60.0f, 60.0f});
    auto& row = go.AddComponent<game::TournamentPlayerWindow>();
    row.position = place;
    // The labels and the prize picture are found by the names given above, so renaming a child
    // there means renaming it here too; a name that no longer matches leaves its field unset
    // without any error.
    for (Transform* child : t->Children()) {
        const std::string& n = child->GetGameObject().name;
        if (n == "Position") row.text_position = child->GetGameObject().GetComponent<engine::Text>();
        if (n == "Name") row.text_playerName = child->GetGameObject().GetComponent<engine::Text>();
        if (n == "Medals") row.text_ppAmount = child->GetGameObject().GetComponent<engine::Text>();
        if (n == "Prize") row.img_prize = child->GetGameObject().GetComponent<engine::Image>();
    }
    return row;
}

// Fills the table object, which already has its stretched rectangle from BuildMedalTournament. It
// adds components and children without looking for earlier ones, so it should run once per table.
void BuildScreen(World& world, game::MedalTournament& table) {
    Transform* root = &table.GetTransform();
    // The background takes touches, so taps on the open table do not pass through to what lies
    // behind it.
    Picture(table.GetGameObject(), "white", {0.05f, 0.07f, 0.13f, 0.97f}, true);
    table.img_collider = table.GetGameObject().GetComponent<engine::Image>();
    GameObject& darken = world.CreateObject("Darken", root);
    Stretch(darken);
    table.img_darken = Picture(darken, "white", {0.0f, 0.0f, 0.0f, 0.5f});

    GameObject& header = world.CreateObject("Header", root);
    Place(header, kTop, {0.0f, -140.0f}, {900.0f, 200.0f});
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& star = PictureObject(world, &header.GetTransform(), side < 0 ? "StarL" : "StarR", "badge_star",
                                         kGold, {side * 330.0f, 0.0f}, {120.0f, 120.0f});
        auto& fx = star.AddComponent<game::TournamentDecoFX>();
        // These stars have no item in front of them, so rt_item stays unset here, while the weekly
        // prize list sets both fields.
        fx.rt_star = star.GetComponent<engine::RectTransform>();
    }
    Label(world, &header.GetTransform(), "Title", "MEDAL TOURNAMENT", {0.0f, 0.0f}, {600.0f, 90.0f}, 56.0f, kGold);
    table.text_timer = Label(world, root, "Timer", "", {0.0f, -270.0f}, {400.0f, 60.0f}, 38.0f, kWhite, kTop);

    auto& arrows = table.GetGameObject().AddComponent<game::DecoArrowsController>();
    for (int i = 0; i < 6; ++i) {
        GameObject& arrow = PictureObject(world, &header.GetTransform(), "Arrow" + std::to_string(i), "icon_arrow_up",
                                          kGold, {(i < 3 ? -200.0f : 200.0f) + 40.0f * static_cast<float>(i % 3), -80.0f},
                                          {36.0f, 36.0f});
        arrows.dArrows.emplace_back(arrow.AddComponent<game::DecoArrow>());
    }
    // Starts and ends at 0.2 with the peak in the middle, so it can repeat without a jump.
    arrows.curve_alpha = engine::AnimationCurve({{0.0f, 0.2f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f, 0.0f}});
    table.decoArrowsController = arrows;

    GameObject& view = world.CreateObject("Viewport", root);
    Place(view, kTop, {0.0f, -330.0f}, {kRowWidth, 1200.0f}, kTop);
    // Cuts the list off at the viewport. A row takes 96 with its spacing, so the 1200 high
    // viewport shows twelve and a half rows.
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = world.CreateObject("Content", &view.GetTransform());
    // Sized from the start for the full number of rows, although just three are created here.
    // Anchor and pivot are at the top, so at position 0 the first row is at the top of the view.
    Place(content, kTop, {0.0f, 0.0f}, {kRowWidth, (kRowHeight + 6.0f) * game::MedalTournament::ROWS}, kTop);
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kRowWidth, kRowHeight};
    grid.spacing = {0.0f, 6.0f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    table.trans_content = content.GetTransform();
    for (int place = 1; place <= 3; ++place) BuildRow(world, &content.GetTransform(), "Place" + std::to_string(place), place);
    // The template sits under the root and not in the content, because there the grid would
    // reserve a cell for it once it was shown.
    game::TournamentPlayerWindow& tmpl = BuildRow(world, root, "RowTemplate", 0);
    tmpl.GetGameObject().SetActive(false);
    table.rowTemplate = tmpl;

    // Pairs each field with the place its row is built for, so a single loop can fill all eight.
    // The fields are held by pointer because the loop assigns to them.
    const std::pair<engine::Ref<game::TournamentPlayerWindow>*, int> players[] = {
        {&table.realRlayerWindow_pos1, 1},         {&table.realRlayerWindow_pos2, 2},
        {&table.realRlayerWindow_pos3, 3},         {&table.realRlayerWindow_fromPos4, 4},
        {&table.realRlayerWindow_pos1_overlap, 1}, {&table.realRlayerWindow_pos2_overlap, 2},
        {&table.realRlayerWindow_pos3_overlap, 3}, {&table.realRlayerWindow_fromPos4_overlap, 4}};
    for (const auto& [field, place] : players) {
        // The normal row and the overlap row of a place get the same object name, for example two
        // called "PlayerRow1". They can be told apart by the table's fields, not by name.
        game::TournamentPlayerWindow& row = BuildRow(world, root, "PlayerRow" + std::to_string(place), place);
        // All the player's rows start hidden.
        row.GetGameObject().SetActive(false);
        *field = row;
    }
    table.spr_prize_pos_4_5 = "icon_crown";
    table.spr_prize_pos_6_10 = "icon_coin";
    table.spr_prize_pos_11_25 = "icon_coin";
    table.spr_prize_pos_26_50 = "icon_coin";

    table.btn_close = PressButton(world, root, "TournamentClose", "btn_close", kWhite, "", {440.0f, -60.0f},
                                  {100.0f, 100.0f}, kTop);
    // Put together by hand because it carries a game::MyButton, while PressButton adds an
    // engine::Button. Touches have to be switched on for the picture here as well.
    GameObject& claim = world.CreateObject("TournamentClaim", root);
    table.rt_btnClaim_main = Place(claim, kBottom, {0.0f, 300.0f}, {480.0f, 150.0f});
    Picture(claim, "btn_orange", kWhite, true);
    table.btn_claim = claim.AddComponent<game::MyButton>();
    Label(world, &claim.GetTransform(), "Caption", "CLAIM", {0.0f, 0.0f}, {460.0f, 140.0f}, 56.0f);
}

}  // namespace

// Creates the entry button and the table and returns the table. The button is anchored to the
// canvas's top right corner; with its centre at -110 and a width of 150, it ends 35 short of the
// right edge.
game::MedalTournament& BuildMedalTournament(World& world, Transform* canvas) {
    GameObject& button = world.CreateObject("Tournament_MainButton", canvas);
    Place(button, {1.0f, 1.0f}, {-110.0f, -330.0f}, {150.0f, 150.0f});
    Picture(button, "ui_button_round", {0.55f, 0.2f, 0.75f, 1.0f}, true);
    button.AddComponent<game::MyButton>();
    auto& mainButton = button.AddComponent<game::Tournament_MainButton>();
    mainButton.text_lvl = Label(world, &button.GetTransform(), "Level", "", {0.0f, 0.0f}, {140.0f, 60.0f}, 40.0f);
    // Taken from the label's object, so the level text has to be created and stored first.
    mainButton.rt_lvl = mainButton.text_lvl->GetGameObject().GetComponent<engine::RectTransform>();

    GameObject& go = world.CreateObject("MedalTournament", canvas);
    Stretch(go);
    auto& table = go.AddComponent<game::MedalTournament>();
    table.mainButton = mainButton;
    // The builder keeps references to the world and to the table component, so both must still
    // exist when it runs. The local name "table" is itself a reference, so the capture stays valid
    // after this function returns.
    table.screen.SetBuilder([&world, &table] { BuildScreen(world, table); });
    return table;
}

}  // namespace content

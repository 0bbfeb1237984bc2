/*
 * Builds the league screen in two stages. BuildLeague makes the stretched root object at once,
 * gives the screen its reward tables and registers BuildScreenParts as a builder to be run later.
 * That builder creates the parts one after another under a root or inner transform and stores
 * references to them in the fields of the screen and the board, through which their own code
 * reaches them. Siblings made later are drawn over earlier ones, so the order of the calls
 * matters. Captions, row counts and row steps come from the league table; most positions and
 * colours are set here.
 */
#include "content/meta/LeagueContent.h"

#include <string>

#include "content/meta/LeagueParts.h"
#include "content/meta/LeagueTable.h"
#include "content/meta/LeagueUi.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/FakeNames.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpLeaderboard.h"
#include "game/meta/PvpOpponentWindow.h"
#include "game/meta/TournamentDecoFX.h"

namespace content {

using namespace leagueui;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

// Twenty less than the board's 960, so a centred row leaves 10 units at either side. The viewport
// and its content use the same width.
constexpr float kRowWidth = 940.0f;
constexpr float kBoardWidth = 960.0f;
constexpr float kBoardTop = -380.0f;  // from the top of the screen's inner panel, under the options gear
constexpr float kBoardPadding = 8.0f;

// A particle burst in the interface, played by code.
engine::ParticleSystem& Burst(World& world, Transform* parent, const std::string& name, Color color, int count,
                              float speed, float size) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, kMiddle, {0.0f, 0.0f}, {size, size});
    auto& pe = go.AddComponent<engine::ParticleSystem>();
    // One burst per play: no loop, no steady rate, no start by itself. Particles live 0.8 seconds,
    // so the speed also sets the reach: 90 carries them about 72 units, 260 about 208.
    pe.main.loop = false;
    pe.main.duration = 0.6f;
    pe.main.startLifetime = 0.8f;
    pe.main.startSpeed = speed;
    pe.main.startSize = size;
    pe.main.startColor = color;
    pe.main.playOnAwake = false;
    pe.emission.rateOverTime = 0.0f;
    pe.emission.bursts = {{0.0f, count, 1, 0.01f}};
    return pe;
}

// One leaderboard row: the place on its own plate, the name and the points on a longer one.
// badge: the top rows' medal colour, clear for a grid row.
game::PvpOpponentWindow& BuildRow(World& world, Transform* parent, const std::string& name, Vector2 pos,
                                  Vector2 anchor, float height, Color badge) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, anchor, pos, {kRowWidth, height}, anchor.y == 1.0f ? kTop : kMiddle);
    auto& row = go.AddComponent<game::PvpOpponentWindow>();
    // Plates and texts hang from a stretched inner object, so the look can be moved or scaled
    // through rt_innerWrapper while the grid goes on placing the row object itself.
    GameObject& inner = world.CreateObject("Inner", &go.GetTransform());
    row.rt_innerWrapper = Stretch(inner);
    Transform* t = &inner.GetTransform();
    GameObject& rating = PictureObject(world, t, "RatingBg", "bar_dark", kWhite, {85.0f, 0.0f}, {160.0f, height - 6.0f},
                                       kLeft);
    row.img_ratingBg = rating.GetComponent<engine::Image>();
    GameObject& nameBg = PictureObject(world, t, "NameBg", "bar_dark", kWhite, {560.0f, 0.0f},
                                       {kRowWidth - 180.0f, height - 6.0f}, kLeft);
    row.img_playerNameBg = nameBg.GetComponent<engine::Image>();
    // The badge's alpha is the switch: at 0 the row gets no crown and its place text stays at 85,
    // in line with the plate; above 0 the text moves to 105 to make room.
    if (badge.a > 0.0f) PictureObject(world, t, "Medal", "icon_crown", badge, {36.0f, 0.0f}, {44.0f, 44.0f}, kLeft);
    row.text_place = Label(world, t, "Place", "#", {badge.a > 0.0f ? 105.0f : 85.0f, 0.0f}, {120.0f, height}, 34.0f,
                           kInk, kLeft);
    row.text_name = Label(world, t, "Name", "", {430.0f, 0.0f}, {480.0f, height}, 34.0f, kInk, kLeft);
    row.text_name->alignment = engine::TextAnchor::MiddleLeft;
    row.text_points = Label(world, t, "Points", "0", {800.0f, 0.0f}, {230.0f, height}, 34.0f, kInk, kLeft);
    row.text_points->alignment = engine::TextAnchor::MiddleRight;
    return row;
}

// Gold, silver and bronze, indexed by place minus one. Top rows, player overlays and place bursts
// share them, and their alpha must stay above 0 or BuildRow leaves out the crown.
const Color kMedals[3] = {{1.0f, 0.8f, 0.15f, 1.0f}, {0.82f, 0.85f, 0.9f, 1.0f}, {0.85f, 0.52f, 0.25f, 1.0f}};

void BuildHeader(World& world, game::PVPscreenMenu& screen, Transform* inner, const LeagueTable& t) {
    GameObject& star = PictureObject(world, inner, "StarHeader", "badge_star", {1.0f, 0.8f, 0.25f, 0.35f},
                                     {0.0f, -110.0f}, {260.0f, 260.0f}, kTop);
    screen.rt_starHeader = star.GetComponent<engine::RectTransform>();
    Label(world, inner, "Title", t.captions.title, {0.0f, -110.0f}, {700.0f, 90.0f}, 66.0f, kGold, kTop);
    GameObject& stargazer = PictureObject(world, inner, "Stargazer", "enemy_angry_robot_1", kWhite, {-400.0f, -120.0f},
                                          {140.0f, 140.0f}, kTop);
    screen.rt_stargazer = stargazer.GetComponent<engine::RectTransform>();
    GameObject& wrecker = PictureObject(world, inner, "Wrecker", "enemy_trooper_robot", kWhite, {400.0f, -120.0f},
                                        {140.0f, 140.0f}, kTop);
    screen.rt_wrecker = wrecker.GetComponent<engine::RectTransform>();

    GameObject& timer = world.CreateObject("Timer", inner);
    Place(timer, kTop, {-60.0f, -215.0f}, {420.0f, 64.0f});
    Picture(timer, "bar_dark", {0.0f, 0.0f, 0.0f, 0.45f});
    screen.go_timerWrapper = timer;
    screen.text_timer = Label(world, &timer.GetTransform(), "Time", "", {0.0f, 0.0f}, {400.0f, 64.0f}, 40.0f,
                              {0.85f, 0.95f, 1.0f, 1.0f});

    engine::Button& prize = PressButton(world, inner, "LeaguePrizes", "ui_button_round", {0.55f, 0.2f, 0.75f, 1.0f}, "",
                                        {380.0f, -215.0f}, {130.0f, 130.0f}, kTop);
    GameObject& prizeGo = prize.GetGameObject();
    screen.go_weeklyPrize = prizeGo;
    GameObject& prizeStar = PictureObject(world, &prizeGo.GetTransform(), "Star", "badge_star", {1.0f, 0.85f, 0.3f, 0.7f},
                                          {0.0f, 0.0f}, {150.0f, 150.0f});
    GameObject& prizeItem = PictureObject(world, &prizeGo.GetTransform(), "Item", "lootbox_body", {0.95f, 0.3f, 0.3f, 1.0f},
                                          {0.0f, 4.0f}, {80.0f, 80.0f});
    Label(world, &prizeGo.GetTransform(), "Caption", t.captions.weeklyPrizes, {0.0f, -48.0f}, {130.0f, 36.0f}, 26.0f);
    auto& fx = prizeGo.AddComponent<game::TournamentDecoFX>();
    fx.rt_star = prizeStar.GetComponent<engine::RectTransform>();
    fx.rt_item = prizeItem.GetComponent<engine::RectTransform>();
    screen.fx_weeklyPrize = fx;
    screen.pe_weeklyPrize = Burst(world, &prizeGo.GetTransform(), "Sparkles", {1.0f, 0.9f, 0.5f, 1.0f}, 10, 90.0f, 14.0f);
}

// Play, claim and cancel share one spot, 330 units above the bottom edge, so they cover each
// other. Nothing here hides any of them; the screen gets their objects and has to choose which one
// shows.
void BuildButtons(World& world, game::PVPscreenMenu& screen, Transform* inner, const LeagueTable& t) {
    engine::Button& play = PressButton(world, inner, "LeaguePlay", "btn_green", kWhite, t.captions.play,
                                       {0.0f, 330.0f}, {520.0f, 170.0f}, kBottom);
    screen.go_btnPlay = play.GetGameObject();
    engine::Button& claim = PressButton(world, inner, "LeagueClaim", "btn_orange", kWhite, t.captions.claim,
                                        {0.0f, 330.0f}, {520.0f, 170.0f}, kBottom);
    screen.go_btnClaim = claim.GetGameObject();
    screen.btn_claim = claim;
    screen.rt_claim = claim.GetGameObject().GetComponent<engine::RectTransform>();
    engine::Button& cancel = PressButton(world, inner, "LeagueCancel", "btn_orange", {0.85f, 0.35f, 0.3f, 1.0f},
                                         t.captions.cancel, {0.0f, 330.0f}, {420.0f, 140.0f}, kBottom);
    screen.go_btnCancel = cancel.GetGameObject();
    screen.btn_cancel = cancel;
}

void BuildUnlockHint(World& world, game::PVPscreenMenu& screen, Transform* inner, const LeagueTable& t) {
    GameObject& hint = world.CreateObject("ContinueToUnlock", inner);
    Place(hint, kMiddle, {0.0f, 80.0f}, {900.0f, 520.0f});
    Picture(hint, "tips_panel", kPanel);
    PictureObject(world, &hint.GetTransform(), "Lock", "icon_lock", kGold, {0.0f, 140.0f}, {150.0f, 150.0f});
    Label(world, &hint.GetTransform(), "Caption", t.captions.continueToUnlock, {0.0f, 10.0f}, {860.0f, 80.0f}, 38.0f);
    PictureObject(world, &hint.GetTransform(), "Medal", "icon_medal", kGold, {-150.0f, -110.0f}, {80.0f, 80.0f});
    // Owned and needed amounts are separate labels beside a fixed slash, so either number can be
    // rewritten without moving the rest. The 0 and 100 stand only until that happens.
    screen.text_ppHas = Label(world, &hint.GetTransform(), "Has", "0", {-40.0f, -110.0f}, {140.0f, 70.0f}, 50.0f);
    Label(world, &hint.GetTransform(), "Slash", "/", {40.0f, -110.0f}, {40.0f, 70.0f}, 50.0f);
    screen.text_ppNeed = Label(world, &hint.GetTransform(), "Need", "100", {120.0f, -110.0f}, {140.0f, 70.0f}, 50.0f, kGold);
    screen.go_continueToUnlock = hint;
}

void BuildScreenParts(World& world, game::PVPscreenMenu& screen, const LeagueTable& t) {
    Transform* root = &screen.GetTransform();
    GameObject& bg = world.CreateObject("Bg", root);
    Stretch(bg);
    screen.img_bgCollider = Picture(bg, "white", {0.07f, 0.09f, 0.16f, 0.97f}, true);
    GameObject& innerGo = world.CreateObject("InnerWrapper", root);
    auto& inner = innerGo.AddComponent<engine::RectTransform>();
    // With anchors spread over the whole parent, sizeDelta is added to the parent's size: x of 0
    // keeps its width, and a currSizeY of -200 in a parent 1900 high would give 1700. The top
    // pivot keeps the upper edge in place while the height changes.
    inner.anchorMin = {0.0f, 0.0f};
    inner.anchorMax = {1.0f, 1.0f};
    inner.pivot = kTop;
    inner.sizeDelta = {0.0f, game::PVPscreenMenu::currSizeY};
    screen.rt_innerWrapper = inner;
    Transform* in = &innerGo.GetTransform();
    BuildHeader(world, screen, in, t);
    BuildLeaderboard(world, screen, in, t);
    BuildButtons(world, screen, in, t);
    BuildUnlockHint(world, screen, in, t);
    BuildMatchmaking(world, screen, in, t);
    BuildPointsTag(world, screen, in);
    BuildLeaguePopups(world, screen, root, t);
    // Made after the popups, so the flash covers them too. It starts both clear and switched off:
    // raising the alpha shows nothing until the object is activated.
    GameObject& white = world.CreateObject("WhiteScreen", root);
    Stretch(white);
    screen.img_whiteScreen = Picture(white, "white", {1.0f, 1.0f, 1.0f, 0.0f});
    white.SetActive(false);
    // A quick flare that fades slower than it came.
    screen.curve_whiteScreen = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 8.0f}, {0.12f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.2f, 0.0f}});
    screen.whiteScreen_maxAlpha = 0.85f;
    // The grid gives its rows their positions only in a layout pass; until then they all sit where
    // BuildRow put them, at zero. Running the pass now makes the positions true before board code
    // reads them.
    if (screen.pvpLeaderboard && screen.pvpLeaderboard->rt_contentOrdinary)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*screen.pvpLeaderboard->rt_contentOrdinary);
}

}  // namespace

// Sizes the board from the table: padding, three top rows, a double gap, the scrolling viewport,
// padding. With steps of 100 and 80 and five visible rows the height is 16 + 300 + 8 + 400 = 724;
// the viewport starts at -316 and ends at -716, which leaves 8 below it.
void BuildLeaderboard(World& world, game::PVPscreenMenu& screen, Transform* inner, const LeagueTable& t) {
    const float topRows = 3.0f * t.topRowStepY;
    const float viewport = static_cast<float>(t.visibleGridRows) * t.gridRowStepY;
    const float height = 2.0f * kBoardPadding + topRows + kBoardPadding + viewport;
    GameObject& go = world.CreateObject("Leaderboard", inner);
    Place(go, kTop, {0.0f, kBoardTop}, {kBoardWidth, height}, kTop);
    Picture(go, "strip_bg", kPanel);
    screen.rt_leaderboard = go.GetComponent<engine::RectTransform>();
    auto& board = go.AddComponent<game::PvpLeaderboard>();
    screen.pvpLeaderboard = board;
    board.leagues = t.leagues;
    // The same steps that place the rows below, so a position worked out from a place number and a
    // step lands on the real row.
    board.gridStepY_123 = t.topRowStepY;
    board.gridStepY_ordinary = t.gridRowStepY;
    Transform* b = &go.GetTransform();

    for (int i = 0; i < 3; ++i) {
        game::PvpOpponentWindow& row = BuildRow(world, b, "TopRow" + std::to_string(i),
                                                {0.0f, -kBoardPadding - t.topRowStepY * static_cast<float>(i)}, kTop,
                                                t.topRowStepY - 6.0f, kMedals[i]);
        // Identifiers are kept apart by range: grid rows count from 0, top rows are 100 to 102,
        // overlays 200 to 203. More than 100 grid rows would run into the top rows' numbers.
        row.placeholderID = 100 + i;
        board.pvpOpponentWindows_123.emplace_back(row);
    }

    GameObject& view = world.CreateObject("Viewport", b);
    const float viewTop = -2.0f * kBoardPadding - topRows;
    board.rt_viewport = Place(view, kTop, {0.0f, viewTop}, {kRowWidth, viewport}, kTop);
    Picture(view, "white", {0.0f, 0.0f, 0.0f, 0.0f}, true);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    board.scrollRect_viewport = scroll;
    GameObject& content = world.CreateObject("Content", &view.GetTransform());
    auto& contentRect = Place(content, kTop, {0.0f, 0.0f},
                              {kRowWidth, t.gridRowStepY * static_cast<float>(t.gridRows)}, kTop);
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    // Cell height plus spacing must add up to gridRowStepY, on which the content's height is
    // based: a step of 80 gives 74 + 6. Twenty such rows make 1600 units of content to scroll.
    grid.cellSize = {kRowWidth, t.gridRowStepY - 6.0f};
    grid.spacing = {0.0f, 6.0f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    scroll.content = contentRect;
    scroll.viewport = board.rt_viewport;
    board.rt_contentOrdinary = contentRect;
    for (int i = 0; i < t.gridRows; ++i) {
        game::PvpOpponentWindow& row = BuildRow(world, &content.GetTransform(), "Row" + std::to_string(i), {0.0f, 0.0f},
                                                kTop, t.gridRowStepY - 6.0f, {0.0f, 0.0f, 0.0f, 0.0f});
        row.placeholderID = i;
        board.pvpOpponentWindows_ordinary.emplace_back(row);
    }

    // The player's overlays and the claim look's darkening, clipped together by one mask.
    GameObject& mask = world.CreateObject("OverlayMask", b);
    // Covers the whole board and comes after the rows and the viewport, so the overlays are drawn
    // over both. They are not children of the scrolled content and do not move with it.
    Stretch(mask);
    board.rectMask_darkenClaim = mask.AddComponent<engine::RectMask2D>();
    // First child of the mask, so the darkening falls on the rows beneath while the player's
    // overlays stay bright above it.
    GameObject& darken = world.CreateObject("DarkenClaim", &mask.GetTransform());
    Stretch(darken);
    board.img_darkenClaim = Picture(darken, "white", {0.0f, 0.0f, 0.0f, 0.6f});
    darken.SetActive(false);
    board.curve_darkenClaimAlpha = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    for (int i = 0; i < 3; ++i) {
        game::PvpOpponentWindow& overlay =
            BuildRow(world, &mask.GetTransform(), "PlayerOverlay" + std::to_string(i), {0.0f, 0.0f}, kMiddle,
                     t.topRowStepY - 6.0f, kMedals[i]);
        overlay.placeholderID = 200 + i;
        // These three overlays each belong to a fixed place, so their text is set once: index 0
        // reads #1. The ordinary overlay below keeps the plain # until its place is written.
        overlay.text_place->text = "#" + std::to_string(i + 1);
        overlay.GetGameObject().SetActive(false);
        board.pvpWindows_123_realPlayer_overlay.emplace_back(overlay);
    }
    game::PvpOpponentWindow& overlay = BuildRow(world, &mask.GetTransform(), "PlayerOverlay", {0.0f, 0.0f}, kMiddle,
                                                t.gridRowStepY - 6.0f, {0.0f, 0.0f, 0.0f, 0.0f});
    overlay.placeholderID = 203;
    overlay.GetGameObject().SetActive(false);
    board.pvpWindow_ordinary_realPlayer_overlay = overlay;

    // One burst for each top place, in place order, with 40, 30 and 20 particles, so a better
    // place gets a richer effect.
    GameObject& holder = world.CreateObject("TopPlaceEffects", b);
    Place(holder, kTop, {0.0f, -100.0f}, {kRowWidth, 80.0f});
    board.trans_pes_pos123 = holder.GetTransform();
    for (int i = 0; i < 3; ++i)
        board.pes_pos123.emplace_back(
            Burst(world, &holder.GetTransform(), "Place" + std::to_string(i + 1), kMedals[i], 40 - 10 * i, 260.0f, 18.0f));
}

// Nicknames and rewards are set at once, not in the deferred builder, so they can be used before
// any of the screen's parts exist.
game::PVPscreenMenu& BuildLeague(World& world, Transform* canvas) {
    const LeagueTable& table = ReadLeagueTable();
    game::FakeNames::SetTable(table.nicknames);
    GameObject& go = world.CreateObject("PVPscreenMenu", canvas);
    Stretch(go);
    // Under the tab bar, which stays over the screen and takes its own taps.
    if (canvas)
        for (Transform* child : canvas->Children())
            if (child->GetGameObject().name == "NewMainMenu") {
                // Taking the bar's index puts the screen just before it: with the bar at 4, the
                // screen becomes 4 and the bar 5. The loop must end here, since the move reorders
                // the children it is walking. Without such a child the screen stays where it was
                // created.
                go.GetTransform().SetSiblingIndex(child->GetSiblingIndex());
                break;
            }
    auto& screen = go.AddComponent<game::PVPscreenMenu>();
    screen.milestoneRewards = table.milestones;
    screen.weeklyRewards = table.weeklyRewards;
    // The lambda holds references and runs after this function has returned, so the world, the
    // screen and the table must all still exist when the parts are built.
    screen.parts.SetBuilder([&world, &screen, &table] { BuildScreenParts(world, screen, table); });
    return screen;
}

}  // namespace content

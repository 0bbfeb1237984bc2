/*
 * Builds the panel that shows the player's robot facing a roulette of possible opponents.
 * BuildMatchmaking sets up two framed portraits, a versus badge with its particles and a get-ready
 * bar, and stores each moving part in the MatchmakingScreen, which is handed to the league screen
 * at the end. The opponent's side is a masked window over a long strip of cards, so shifting the
 * strip brings one card after another into view. Player and cards get the same five picture layers
 * from AddLookLayers.
 */
#include <string>

#include "content/inventory/CustomizationContent.h"
#include "content/meta/LeagueParts.h"
#include "content/meta/LeagueTable.h"
#include "content/meta/LeagueUi.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/core/save/CustomizationType.h"
#include "game/meta/FakeOpponentVar.h"
#include "game/meta/MatchmakingScreen.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpRealPlayerRobotView.h"

namespace content {

using namespace leagueui;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

constexpr float kPortrait = 300.0f;
constexpr float kCardSpacing = 24.0f;

// The picture of an outfit kind's first cell: the robot as it comes, worn until the portrait
// is given someone's looks.
std::string DefaultLook(game::CustomizationType kind) {
    // The first cell of this kind with id 0 wins; a table without one gives an empty picture name.
    for (const CustomizationTable::Cell& c : CurrentCustomizationTable().cells)
        if (c.kind == static_cast<int>(kind) && c.id == 0) return c.picture;
    return {};
}

// The five pictures of a robot portrait, in the order the portrait takes them: two shadows,
// the attachment, the colour, the face.
void AddLookLayers(World& world, Transform* parent, float size) {
    // Child order is also drawing order: shadows at the back, face in front. The shadows are the
    // attachment's own picture, darkened and shifted 8 units to each side. For a size of 240 the
    // colour layer is 144 wide and 24 below the middle, the face 96 wide and 12 above it.
    const Color shadow{0.0f, 0.0f, 0.0f, 0.35f};
    const std::string attach = DefaultLook(game::CustomizationType::ATTACH);
    PictureObject(world, parent, "ShadowL", attach, shadow, {-8.0f, -8.0f}, {size, size});
    PictureObject(world, parent, "ShadowR", attach, shadow, {8.0f, -8.0f}, {size, size});
    PictureObject(world, parent, "Attach", attach, kWhite, {0.0f, 0.0f}, {size, size});
    PictureObject(world, parent, "Color", DefaultLook(game::CustomizationType::COLOR), kWhite,
                  {0.0f, -size * 0.1f}, {size * 0.6f, size * 0.6f});
    PictureObject(world, parent, "Face", DefaultLook(game::CustomizationType::FACE), kWhite,
                  {0.0f, size * 0.05f}, {size * 0.4f, size * 0.4f});
}

GameObject& Frame(World& world, Transform* parent, const std::string& name, Vector2 pos, Color color) {
    GameObject& go = world.CreateObject(name, parent);
    // Ten units larger than the portrait on every side, which leaves the coloured rim visible.
    Place(go, kMiddle, pos, {kPortrait + 20.0f, kPortrait + 20.0f});
    Picture(go, "card_frame", color);
    return go;
}

}  // namespace

void BuildMatchmaking(World& world, game::PVPscreenMenu& screen, Transform* inner, const LeagueTable& t) {
    GameObject& go = world.CreateObject("Matchmaking", inner);
    // Takes the leaderboard's width and top, 960 and -380, written out here because those
    // constants are local to the other source file; change them together.
    Place(go, kTop, {0.0f, -380.0f}, {960.0f, 900.0f}, kTop);
    auto& mm = go.AddComponent<game::MatchmakingScreen>();
    mm.rt = go.GetComponent<engine::RectTransform>();
    mm.img_gradientBg = Picture(go, "strip_bg", {0.1f, 0.14f, 0.26f, 0.95f});
    Transform* m = &go.GetTransform();

    mm.txt_searching =
        Label(world, m, "Searching", t.captions.searching, {0.0f, 370.0f}, {900.0f, 70.0f}, 44.0f);
    // The dots have a label of their own, so the caption beside them does not shift as their
    // number changes.
    mm.txt_dots = Label(world, m, "Dots", "", {0.0f, 315.0f}, {200.0f, 60.0f}, 60.0f);

    GameObject& player = Frame(world, m, "RealPlayer", {-250.0f, 40.0f}, {0.35f, 0.75f, 1.0f, 1.0f});
    mm.rt_realPlayer = player.GetComponent<engine::RectTransform>();
    GameObject& view = world.CreateObject("PlayerView", &player.GetTransform());
    Place(view, kMiddle, {0.0f, 0.0f}, {kPortrait, kPortrait});
    // The layers come before the view component, so they are already there when it is added; the
    // cards below keep the same order.
    AddLookLayers(world, &view.GetTransform(), kPortrait * 0.8f);
    mm.playerView = view.AddComponent<game::PvpRealPlayerRobotView>();

    GameObject& opponent = Frame(world, m, "Opponent", {250.0f, 40.0f}, {1.0f, 0.45f, 0.35f, 1.0f});
    mm.rt_opponent = opponent.GetComponent<engine::RectTransform>();
    GameObject& window = world.CreateObject("Window", &opponent.GetTransform());
    Place(window, kMiddle, {0.0f, 0.0f}, {kPortrait, kPortrait});
    window.AddComponent<engine::RectMask2D>();
    GameObject& strip = world.CreateObject("Strip", &window.GetTransform());
    const int cards = t.cards;
    // One cell more than there are cards, for the empty one in front. A cell and its gap take 324
    // units, so card i starts at 324 * (i + 1): five cards need a strip of 1944, and moving it
    // left by 324 shows the first card, by 1620 the last.
    Place(strip, kLeft, {0.0f, 0.0f}, {(kPortrait + kCardSpacing) * static_cast<float>(cards + 1), kPortrait},
          {0.0f, 0.5f});
    auto& grid = strip.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kPortrait, kPortrait};
    grid.spacing = {kCardSpacing, 0.0f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    // The first card waits one cell to the right: the window shows the strip's empty cell
    // until the roulette brings the cards in.
    grid.padding.left = kPortrait + kCardSpacing;
    mm.rt_fakeOpponentsContent = strip.GetComponent<engine::RectTransform>();
    for (int i = 0; i < cards; ++i) {
        GameObject& card = world.CreateObject("Card" + std::to_string(i), &strip.GetTransform());
        // Only the rect is added, without size or position, because the grid sets both.
        card.AddComponent<engine::RectTransform>();
        AddLookLayers(world, &card.GetTransform(), kPortrait * 0.8f);
        mm.fakeOpponentVars.emplace_back(card.AddComponent<game::FakeOpponentVar>());
    }

    GameObject& vs = world.CreateObject("Versus", m);
    Place(vs, kMiddle, {0.0f, 40.0f}, {150.0f, 150.0f});
    vs.GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    mm.rt_vs = vs.GetComponent<engine::RectTransform>();
    mm.imgs_vs.emplace_back(Picture(vs, "ui_button_round", {0.95f, 0.3f, 0.25f, 1.0f}));
    engine::Text& vsText = Label(world, &vs.GetTransform(), "Caption", t.captions.vs, {0.0f, 0.0f},
                                 {150.0f, 150.0f}, 64.0f, kGold);
    (void)vsText;
    GameObject& rings = world.CreateObject("Rings", &vs.GetTransform());
    Place(rings, kMiddle, {0.0f, 0.0f}, {150.0f, 150.0f});
    auto& pe = rings.AddComponent<engine::ParticleSystem>();
    // Unlike the league screen's bursts this one runs on until stopped, but it still has to be
    // started by code. At 24 particles a second, each living 0.9 seconds, about 22 are in flight.
    pe.main.loop = true;
    pe.main.duration = 1.0f;
    pe.main.startLifetime = 0.9f;
    pe.main.startSpeed = 160.0f;
    pe.main.startSize = 16.0f;
    pe.main.startColor = {1.0f, 0.7f, 0.4f, 0.8f};
    pe.main.playOnAwake = false;
    pe.emission.rateOverTime = 24.0f;
    mm.pe_circlesVS = pe;

    GameObject& ready = world.CreateObject("GetReady", m);
    mm.rt_txtGetReady = Place(ready, kMiddle, {0.0f, -280.0f}, {640.0f, 110.0f});
    Picture(ready, "bar_dark", {0.95f, 0.6f, 0.16f, 1.0f});
    Label(world, &ready.GetTransform(), "Caption", t.captions.getReady, {0.0f, 0.0f}, {620.0f, 110.0f},
          60.0f);
    // Left first, then right, so index 0 of rts_lines is the left line.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& line = PictureObject(world, m, side < 0.0f ? "LineL" : "LineR", "hud_bar_line", kGold,
                                         {side * 420.0f, -280.0f}, {160.0f, 14.0f});
        mm.rts_lines.emplace_back(line.GetComponent<engine::RectTransform>());
    }
    screen.matchmakingScreen = mm;
}

}  // namespace content

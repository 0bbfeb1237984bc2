/*
 * Builds the rating popup on its own canvas: a dimmed full-screen backdrop that carries the popup
 * component, and a panel with a title, a row of stars and two buttons. The backdrop is made at
 * once, while the panel is left to a builder function handed to the component. That builder fills
 * in the component's references to the wrapper, rays, stars and buttons, so they are not usable
 * before it has run.
 */
#include "content/services/RateUsPopup.h"

#include <string>

#include "content/meta/LeagueUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "game/battle/MyButton.h"
#include "game/services/RateUs.h"

namespace content {

namespace {
using namespace leagueui;
using engine::GameObject;
using engine::Transform;
using engine::World;

// Neighbouring stars are 150 apart centre to centre and 130 wide, which leaves 20 between them.
constexpr int kStars = 5;
constexpr float kStarSize = 130.0f;
constexpr float kStarGap = 150.0f;

game::MyButton& PopupButton(World& world, Transform* parent, const std::string& name, const std::string& sprite,
                            engine::Color color, const std::string& caption, engine::Vector2 pos) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, kMiddle, pos, {330.0f, 120.0f});
    Picture(go, sprite, color, true);
    auto& button = go.AddComponent<game::MyButton>();
    Label(world, &go.GetTransform(), "Text", caption, {0.0f, 0.0f}, {330.0f, 120.0f}, 50.0f);
    return button;
}

// The panel, which the popup's set-up finds its parts in and then hides.
void BuildPanel(World& world, game::RateUs& rate) {
    GameObject& wrapper = world.CreateObject("Wrapper", &rate.GetTransform());
    Place(wrapper, kMiddle, {0.0f, 80.0f}, {880.0f, 720.0f});
    Picture(wrapper, "options_panel", kPanel, true);
    rate.go_wrapper = wrapper;
    Transform* w = &wrapper.GetTransform();

    // The sweep runs inside the panel's top band, clipped to it.
    GameObject& band = world.CreateObject("RaysBand", w);
    Place(band, kMiddle, {0.0f, 250.0f}, {820.0f, 150.0f});
    band.AddComponent<engine::Mask>();
    Picture(band, "white", {0.2f, 0.26f, 0.42f, 1.0f});
    GameObject& rays = world.CreateObject("Rays", &band.GetTransform());
    // The band is 820 wide, so its left edge is at -410. The ray spans -400 to -240 and starts
    // just inside that edge.
    rate.rt_rays = Place(rays, kMiddle, {-320.0f, 0.0f}, {160.0f, 150.0f});
    Picture(rays, "ray", {1.0f, 1.0f, 1.0f, 0.35f});
    Label(world, w, "Title", "Enjoying the game?", {0.0f, 250.0f}, {820.0f, 120.0f}, 60.0f, kGold);
    Label(world, w, "Question", "Tap a star to rate it", {0.0f, 130.0f}, {820.0f, 80.0f}, 42.0f);

    // Cleared first so that building the panel again would not leave references to earlier stars
    // in the list.
    rate.rts_stars.clear();
    for (int i = 0; i < kStars; ++i) {
        GameObject& star = world.CreateObject("Star" + std::to_string(i), w);
        // Index minus 2 times the gap centres the row: star 0 stands at -300, star 2 at 0 and star
        // 4 at 300. The list order is therefore left to right.
        rate.rts_stars.push_back(
            Place(star, kMiddle, {(static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarGap, -10.0f},
                  {kStarSize, kStarSize}));
        Picture(star, rate.spr_starEmpty, kGold);
        // The button is a fully transparent child stretched over the star, separate from the
        // star's own picture.
        GameObject& hit = world.CreateObject("Button", &star.GetTransform());
        Stretch(hit);
        Picture(hit, "white", {1.0f, 1.0f, 1.0f, 0.0f}, true);
        hit.AddComponent<game::MyButton>();
    }
    rate.btn_later = PopupButton(world, w, "RateLater", "btn_orange", {0.95f, 0.55f, 0.2f, 1.0f}, "later",
                                 {-190.0f, -220.0f});
    rate.btn_submit = PopupButton(world, w, "RateSubmit", "btn_green", {0.3f, 0.78f, 0.35f, 1.0f}, "submit",
                                  {190.0f, -220.0f});
}
}  // namespace

game::RateUs& BuildRateUsPopup(World& world) {
    // A canvas of its own over the screens' canvases: pending or shown, it takes every touch.
    GameObject& canvas = world.CreateObject("RateUsCanvas");
    Stretch(canvas);
    canvas.AddComponent<engine::Canvas>().sortingOrder = 11;
    GameObject& go = world.CreateObject("RateUs", &canvas.GetTransform());
    go.SetActive(false);  // the game manager's start-up switches it on
    Stretch(go);
    Picture(go, "white", {0.0f, 0.0f, 0.0f, 0.6f}, true);
    auto& rate = go.AddComponent<game::RateUs>();
    // Both sprite names must be set before the builder runs, because BuildPanel draws the stars
    // with the empty one.
    rate.spr_starFull = "star_full";
    rate.spr_starEmpty = "star_empty";
    // The builder holds references to the world and the component, so both must still exist when
    // it is called.
    rate.panel.SetBuilder([&world, &rate] { BuildPanel(world, rate); });
    return rate;
}

}  // namespace content

/*
 * Builds the league's weekly prizes, milestone, weekly result and league-over popups, plus the tag
 * for added points. A popup builder makes a dimmed full-screen root, adds the game component to
 * it, fills that component's fields with references to the pictures, labels and curves it creates,
 * and stores the component in the screen as its last step. The milestone and weekly result popups
 * share one frame, filled in through their common PvpCongratsPanel base. Nothing is animated here:
 * curves, empty labels and inactive templates are handed over for the game components to use. The
 * league table supplies most captions and the prize rows.
 */
#include <string>

#include "content/meta/LeagueParts.h"
#include "content/meta/LeagueTable.h"
#include "content/meta/LeagueUi.h"
#include "content/ui/RewardElementContent.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpAddPointsTarget.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_fail.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "game/meta/PvpText.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/meta/WeeklyPrizesPopup.h"

namespace content {

using namespace leagueui;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

const Color kDim{0.0f, 0.0f, 0.0f, 0.78f};
// The prize rows and the result popup's box templates both take their tint from these two, so a
// blue or a red box looks the same in either popup.
const Color kBlueBox = kRewardBlueBox;
const Color kRedBox = kRewardRedBox;

// Grows past its size and settles.
AnimationCurve Overshoot() {
    // The value runs from 0 to 1.12 at 60 % of the time and ends at exactly 1. A panel 820 wide
    // thus peaks near 918 and rests at 820. The last key has to stay 1, or whatever uses the curve
    // would come to rest at a size other than the one it was laid out for.
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.12f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// A full-screen popup that dims what lies under it and takes the tap.
GameObject& PopupRoot(World& world, Transform* root, const std::string& name) {
    GameObject& go = world.CreateObject(name, root);
    Stretch(go);
    // This picture does two jobs: it darkens the screen and it is the area the Button below reacts
    // to. The weekly prizes popup also fetches this same Image from the root as its
    // img_darkenCollider, so it has to sit on the root itself and not on a child.
    Picture(go, "white", kDim, true);
    go.AddComponent<engine::Button>();
    return go;
}

// An inactive reward element, copied for each payment.
GameObject& RewardTemplate(World& world, Transform* parent, const std::string& name, const std::string& sprite,
                           Color color, const std::string& pictureName = "Icon", bool several = false) {
    GameObject& go = BuildRewardElement(world, parent, name, sprite, color, pictureName, several);
    // Switched off at once, since the template stands among the popup's visible parts and would
    // otherwise show as a reward nobody has won.
    go.SetActive(false);
    return go;
}

// Header, rays, captions, badge star and the coin and core templates of a congratulation.
void BuildCongratsFrame(World& world, game::PvpCongratsPanel& panel, Transform* p, const std::string& header,
                        const LeagueTable& t) {
    // Siblings made later are drawn over earlier ones, so the order here is panel, rays, header.
    // The panel's top edge lies at 40 + 820 / 2 = 450, and the header and the rays are centred on
    // 430, so the header straddles that edge and hides the middle of the rays.
    GameObject& bg = PictureObject(world, p, "Panel", "tips_panel", kPanel, {0.0f, 40.0f}, {820.0f, 820.0f});
    panel.rt_bg = bg.GetComponent<engine::RectTransform>();
    for (int i = 0; i < 3; ++i) {
        GameObject& ray = PictureObject(world, p, "Ray" + std::to_string(i), "ray", {1.0f, 0.9f, 0.5f, 0.5f},
                                        {0.0f, 430.0f}, {110.0f, 760.0f});
        panel.rts_headerRays.emplace_back(ray.GetComponent<engine::RectTransform>());
    }
    panel.headerRays_rotSpeed = 24.0f;
    // Starts and ends on the same 0.6, so the pulse can be repeated without a jump between two
    // rounds.
    panel.curve_headerRays_scaleAndAlpha =
        AnimationCurve({{0.0f, 0.6f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.6f, 0.0f, 0.0f}});
    GameObject& head = PictureObject(world, p, "Header", "bar_dark", kGold, {0.0f, 430.0f}, {720.0f, 130.0f});
    // The header text comes from the calling builder as a fixed string, unlike the captions below,
    // which come from the league table. A change to league.json does not reach it.
    Label(world, &head.GetTransform(), "Caption", header, {0.0f, 0.0f}, {700.0f, 120.0f}, 54.0f, kInk);
    panel.rt_header = head.GetComponent<engine::RectTransform>();
    panel.curve_scale_bg = Overshoot();
    panel.curve_scale_header = Overshoot();
    panel.text_youVeReached = Label(world, p, "YouVeReached", t.captions.youVeReached, {0.0f, 300.0f}, {700.0f, 60.0f}, 40.0f);
    panel.text_tapToClose = Label(world, p, "TapToClose", t.captions.tapToClose, {0.0f, -330.0f}, {600.0f, 50.0f}, 32.0f,
                                  {0.8f, 0.85f, 0.95f, 1.0f});
    panel.tmpl_coins = RewardTemplate(world, p, "CoinsTemplate", "icon_coin", kGold);
    panel.tmpl_cores = RewardTemplate(world, p, "CoresTemplate", "icon_core", {0.45f, 0.9f, 1.0f, 1.0f});
}

// Makes the round or crowned picture on which a place is shown, at the same spot and size for
// every badge in this file. With an empty text no label is made, and the caller adds its own when
// it needs a reference to write the number later. A fixed digit needs no reference, so it is
// passed in as text.
engine::RectTransform& Badge(World& world, Transform* p, const std::string& name, const std::string& sprite, Color color,
                             const std::string& text) {
    GameObject& go = PictureObject(world, p, name, sprite, color, {0.0f, 140.0f}, {220.0f, 220.0f});
    if (!text.empty()) Label(world, &go.GetTransform(), "Number", text, {0.0f, -12.0f}, {200.0f, 90.0f}, 64.0f, kInk);
    return *go.GetComponent<engine::RectTransform>();
}

void BuildMilestonePopup(World& world, game::PVPscreenMenu& screen, Transform* root, const LeagueTable& t) {
    GameObject& go = PopupRoot(world, root, "PvpCongratsMilestone");
    auto& popup = go.AddComponent<game::PvpCongratsMilestone>();
    Transform* p = &go.GetTransform();
    BuildCongratsFrame(world, popup, p, "MILESTONE", t);
    // The star shares the badge's centre and is made before it, so it lies behind. At 300 against
    // the badge's 220 it shows 40 on each side as a glow.
    GameObject& star = PictureObject(world, p, "BadgeStar", "badge_star", {1.0f, 0.85f, 0.3f, 0.6f}, {0.0f, 140.0f},
                                     {300.0f, 300.0f});
    popup.rt_topPlace_star = star.GetComponent<engine::RectTransform>();
    engine::RectTransform& badge = Badge(world, p, "TopPlace", "ui_button_round", kGold, "");
    // Both labels are children of the badge, so they grow and shrink with it when
    // rt_topPlace_wrapper is scaled. The word stands above the middle and the place below it; the
    // place is left empty because it is not known while building.
    Label(world, &badge.GetTransform(), "Top", "TOP", {0.0f, 45.0f}, {200.0f, 50.0f}, 38.0f, kInk);
    popup.text_place = Label(world, &badge.GetTransform(), "Place", "", {0.0f, -25.0f}, {200.0f, 80.0f}, 58.0f, kInk);
    popup.rt_topPlace_wrapper = badge;
    popup.curve_topPlace_scale = Overshoot();
    popup.text_milestoneRewards = Label(world, p, "Rewards", t.captions.milestoneRewards, {0.0f, -40.0f}, {700.0f, 60.0f},
                                        40.0f, kGold);
    screen.congratsMilestone = popup;
}

void BuildWeeklyOkPopup(World& world, game::PVPscreenMenu& screen, Transform* root, const LeagueTable& t) {
    GameObject& go = PopupRoot(world, root, "PvpCongratsWeekly_ok");
    auto& popup = go.AddComponent<game::PvpCongratsWeekly_ok>();
    Transform* p = &go.GetTransform();
    BuildCongratsFrame(world, popup, p, "LEAGUE RESULT", t);
    for (const float side : {-1.0f, 1.0f}) {
        // One loop builds both wings: side is -1 or 1, which puts them at x -190 and 190, and the
        // conditional below picks the field to fill. They are made before the star and the badges,
        // so those cover the wings' inner ends.
        GameObject& wing = PictureObject(world, p, side < 0.0f ? "WingL" : "WingR", "icon_bolt", kWhite,
                                         {side * 190.0f, 140.0f + 52.0f}, {120.0f, 170.0f});
        (side < 0.0f ? popup.rt_wing_l : popup.rt_wing_r) = wing.GetComponent<engine::RectTransform>();
    }
    GameObject& star = PictureObject(world, p, "PlaceStar", "badge_star", {1.0f, 0.85f, 0.3f, 0.6f}, {0.0f, 140.0f},
                                     {300.0f, 300.0f});
    popup.rt_place_star = star.GetComponent<engine::RectTransform>();
    // Gold, silver and bronze tints, in the order of places 1 to 3. The index, the digit and the
    // rt_place field on the lines below have to stay in step.
    const Color medals[3] = {{1.0f, 0.8f, 0.15f, 1.0f}, {0.82f, 0.85f, 0.9f, 1.0f}, {0.85f, 0.52f, 0.25f, 1.0f}};
    popup.rt_place_1 = Badge(world, p, "Place1", "icon_crown", medals[0], "1");
    popup.rt_place_2 = Badge(world, p, "Place2", "icon_crown", medals[1], "2");
    popup.rt_place_3 = Badge(world, p, "Place3", "icon_crown", medals[2], "3");
    // One badge shows at a time, the one the popup picks for the place.
    for (engine::RectTransform* badge : {popup.rt_place_1.Get(), popup.rt_place_2.Get(), popup.rt_place_3.Get()})
        badge->GetGameObject().SetActive(false);
    engine::RectTransform& ordinary = Badge(world, p, "PlaceOrdinary", "ui_button_round", {0.35f, 0.75f, 1.0f, 1.0f}, "");
    // Badge was given an empty text and so made no label. This one is added by hand because the
    // number varies, and text_place keeps the reference needed to write it.
    popup.text_place = Label(world, &ordinary.GetTransform(), "Number", "", {0.0f, 0.0f}, {200.0f, 90.0f}, 56.0f, kInk);
    popup.rt_place_ordinary = ordinary;
    popup.curve_place_scale = Overshoot();
    popup.text_st_place = Label(world, p, "StPlace", "", {0.0f, -10.0f}, {700.0f, 70.0f}, 52.0f, kGold);
    popup.text_rewards = Label(world, p, "Rewards", t.captions.rewards, {0.0f, -80.0f}, {400.0f, 50.0f}, 38.0f);
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& line = PictureObject(world, p, side < 0.0f ? "LineL" : "LineR", "hud_bar_line", kGold,
                                         {side * 250.0f, -80.0f}, {160.0f, 8.0f});
        (side < 0.0f ? popup.img_line_rewards_l : popup.img_line_rewards_r) = line.GetComponent<engine::Image>();
    }
    // Single boxes and groups of boxes have separate templates in either colour; the final true
    // asks the reward element for the several-boxes form. The item template names its picture
    // "Picture" where the others keep the default "Icon".
    popup.tmpl_boxBlue = RewardTemplate(world, p, "BoxBlueTemplate", "lootbox_body", kBlueBox);
    popup.tmpl_boxesBlue = RewardTemplate(world, p, "BoxesBlueTemplate", "lootbox_body", kBlueBox, "Icon", true);
    popup.tmpl_boxRed = RewardTemplate(world, p, "BoxRedTemplate", "lootbox_body", kRedBox);
    popup.tmpl_boxesRed = RewardTemplate(world, p, "BoxesRedTemplate", "lootbox_body", kRedBox, "Icon", true);
    popup.tmpl_item = RewardTemplate(world, p, "ItemTemplate", "card_frame", kWhite, "Picture");
    GameObject& confetti = world.CreateObject("Confetti", p);
    Place(confetti, kMiddle, {0.0f, 300.0f}, {40.0f, 40.0f});
    // With looping and playOnAwake off, the confetti stays still until something plays it.
    auto& pe = confetti.AddComponent<engine::ParticleSystem>();
    pe.main.loop = false;
    pe.main.duration = 1.5f;
    pe.main.startLifetime = 1.6f;
    pe.main.startSpeed = 420.0f;
    pe.main.startSize = 16.0f;
    pe.main.startColor = {1.0f, 0.6f, 0.8f, 1.0f};
    pe.main.playOnAwake = false;
    pe.emission.rateOverTime = 0.0f;
    // With no steady rate, the bursts are the sole source: 60 particles at the start and 40 more
    // at 0.4 s, 100 in one run. The duration of 1.5 s has to stay longer than 0.4 s or the second
    // burst would be lost. The last particles fade at 0.4 + 1.6 = 2 s.
    pe.emission.bursts = {{0.0f, 60, 1, 0.01f}, {0.4f, 40, 1, 0.01f}};
    popup.pe_confetti = pe;
    screen.congratsWeekly_ok = popup;
}

void BuildWeeklyFailPopup(World& world, game::PVPscreenMenu& screen, Transform* root, const LeagueTable& t) {
    GameObject& go = PopupRoot(world, root, "PvpCongratsWeekly_fail");
    auto& popup = go.AddComponent<game::PvpCongratsWeekly_fail>();
    // The content sits in a wrapper of its own so that the curve for showing and hiding can scale
    // it while the dimmed root keeps covering the whole screen.
    GameObject& inner = world.CreateObject("Inner", &go.GetTransform());
    Place(inner, kMiddle, {0.0f, 60.0f}, {820.0f, 900.0f});
    Picture(inner, "tips_panel", kPanel);
    popup.rt_innerWrapper = inner.GetComponent<engine::RectTransform>();
    popup.curve_showHide_rt = Overshoot();
    Transform* p = &inner.GetTransform();
    // Makes one word of the headline and returns its rectangle, not its text, so that the popup
    // holds three separate parts it can move one by one. The lambda takes its surroundings by
    // reference, which is fine because it is used within this function alone.
    const auto word = [&](const char* name, const std::string& text, Vector2 pos) {
        engine::Text& label = Label(world, p, name, text, pos, {400.0f, 110.0f}, 92.0f, kGold);
        return label.GetGameObject().GetComponent<engine::RectTransform>();
    };
    popup.rt_clash = word("Clash", t.captions.clash, {-150.0f, 360.0f});
    popup.rt_is = word("Is", t.captions.is, {150.0f, 360.0f});
    popup.rt_over = word("Over", t.captions.over, {0.0f, 250.0f});
    popup.text_yourPLaceIs = Label(world, p, "YourPlaceIs", t.captions.yourPlaceIs, {0.0f, 140.0f}, {600.0f, 50.0f}, 38.0f);
    popup.text_place = Label(world, p, "Place", "", {0.0f, 70.0f}, {600.0f, 90.0f}, 80.0f);
    GameObject& robot = PictureObject(world, p, "Robot", "enemy_angry_robot_1", kWhite, {0.0f, -110.0f}, {220.0f, 220.0f});
    popup.img_robot = robot.GetComponent<engine::Image>();
    GameObject& encourag = world.CreateObject("Encouragement", p);
    popup.rt_encourag = Place(encourag, kMiddle, {0.0f, -300.0f}, {760.0f, 110.0f});
    popup.img_encouragBg = Picture(encourag, "bar_dark", {0.2f, 0.26f, 0.42f, 1.0f});
    popup.text_encourag = Label(world, &encourag.GetTransform(), "Caption", t.captions.encouragement, {0.0f, 0.0f},
                                {720.0f, 100.0f}, 32.0f);
    // The caption comes from the league table and may hold up to 256 bytes, far more than the
    // default one. The text shrinks from 32 down to 18 to fit the 720 by 100 box.
    popup.text_encourag->enableAutoSizing = true;
    popup.text_encourag->fontSizeMin = 18.0f;
    popup.text_encourag->fontSizeMax = 32.0f;
    // Hangs under the root and not under the wrapper, so it keeps its size while the panel is
    // scaled. The panel's lower edge is at 60 - 450 = -390, which leaves the line at -470 clear
    // below it.
    popup.text_tapToClose = Label(world, &go.GetTransform(), "TapToClose", t.captions.tapToClose, {0.0f, -470.0f},
                                  {600.0f, 50.0f}, 32.0f, {0.8f, 0.85f, 0.95f, 1.0f});
    screen.congratsWeekly_fail = popup;
}

// "#1", "#4-10": the places a reward band holds.
std::string Band(int from, int to) {
    return from == to ? "#" + std::to_string(to) : "#" + std::to_string(from) + "-" + std::to_string(to);
}

// Lists the weekly rewards as rows, best place first. A reward stores one place, the last of its
// band; the first is worked out by carrying from over from row to row. This relies on the table's
// rising order, which is checked when the file is read.
void BuildWeeklyPrizesPopup(World& world, game::PVPscreenMenu& screen, Transform* root, const LeagueTable& t) {
    GameObject& go = PopupRoot(world, root, "WeeklyPrizesPopup");
    auto& popup = go.AddComponent<game::WeeklyPrizesPopup>();
    popup.img_darkenCollider = go.GetComponent<engine::Image>();
    GameObject& panel = PictureObject(world, &go.GetTransform(), "Panel", "tips_panel", kPanel, {0.0f, 60.0f},
                                      {880.0f, 1240.0f});
    popup.rt = panel.GetComponent<engine::RectTransform>();
    Transform* p = &panel.GetTransform();
    Label(world, p, "Title", t.captions.weeklyPrizes, {0.0f, 560.0f}, {700.0f, 80.0f}, 54.0f, kGold);
    int from = 1;
    const size_t rows = t.weeklyRewards.size();
    // Rows stand 130 apart while they fit and share 1000 units once there are more than seven: 7
    // rows keep 130, 8 get 125, 10 get 100. The check for zero avoids a division by zero when the
    // table has no weekly rewards; the popup then shows just its title and close button.
    const float step = rows > 0 ? std::min(130.0f, 1000.0f / static_cast<float>(rows)) : 130.0f;
    std::string amount;
    for (size_t i = 0; i < rows; ++i) {
        const game::PvpWeeklyReward& reward = t.weeklyRewards[i];
        const float y = 460.0f - step * static_cast<float>(i);
        GameObject& row = PictureObject(world, p, "Prize" + std::to_string(i), "bar_dark", {0.2f, 0.26f, 0.42f, 1.0f},
                                        {0.0f, y}, {820.0f, step - 10.0f});
        Transform* r = &row.GetTransform();
        // With rewards at places 1, 3 and 10, from is 1, 2 and 4 in turn, and the labels read
        // "#1", "#2-3" and "#4-10".
        Label(world, r, "Places", Band(from, reward.placeFrom), {-290.0f, 0.0f}, {230.0f, 60.0f}, 30.0f, kGold);
        game::PvpText::Grouped(reward.coins, amount);
        PictureObject(world, r, "Coin", "icon_coin", kGold, {-150.0f, 0.0f}, {50.0f, 50.0f});
        Label(world, r, "Coins", amount, {-60.0f, 0.0f}, {130.0f, 50.0f}, 32.0f);
        PictureObject(world, r, "Core", "icon_core", {0.45f, 0.9f, 1.0f, 1.0f}, {40.0f, 0.0f}, {50.0f, 50.0f});
        Label(world, r, "Cores", std::to_string(reward.cores), {110.0f, 0.0f}, {90.0f, 50.0f}, 32.0f);
        // A row that pays coins and cores alone gets no prize picture and adds nothing to fxItems.
        // An index into fxItems is therefore not a row number.
        if (reward.lootBoxReward.quantity > 0 || reward.itemOfRarityLvl > 0) {
            GameObject& prize = world.CreateObject("Prize", r);
            Place(prize, kMiddle, {300.0f, 0.0f}, {100.0f, 100.0f});
            GameObject& starGo = PictureObject(world, &prize.GetTransform(), "Star", "badge_star",
                                               {1.0f, 0.85f, 0.3f, 0.45f}, {0.0f, 0.0f}, {110.0f, 110.0f});
            const bool ultra = reward.lootBoxReward.lootBoxType == game::LootBoxType::ULTRA;
            GameObject& item = PictureObject(world, &prize.GetTransform(), "Item", "lootbox_body",
                                             ultra ? kRedBox : kBlueBox, {0.0f, 0.0f}, {70.0f, 70.0f});
            // A single box goes without a count; "x2" and up is written at the picture's lower
            // right corner.
            if (reward.lootBoxReward.quantity > 1)
                Label(world, &prize.GetTransform(), "Count", "x" + std::to_string(reward.lootBoxReward.quantity),
                      {48.0f, -30.0f}, {70.0f, 40.0f}, 30.0f);
            auto& fx = prize.AddComponent<game::TournamentDecoFX>();
            fx.rt_star = starGo.GetComponent<engine::RectTransform>();
            fx.rt_item = item.GetComponent<engine::RectTransform>();
            popup.fxItems.emplace_back(fx);
        }
        // The next band starts right after this one. This has to run for rows without a prize as
        // well, so it stands outside the block above.
        from = reward.placeFrom + 1;
    }
    popup.closeBtn_main = PressButton(world, p, "LeaguePrizesClose", "btn_close", kWhite, "", {380.0f, 560.0f},
                                      {100.0f, 100.0f});
    screen.weeklyPrizesPopup = popup;
}

}  // namespace

void BuildPointsTag(World& world, game::PVPscreenMenu& screen, Transform* inner) {
    GameObject& go = world.CreateObject("PvpAddPointsTarget", inner);
    Place(go, kLeft, {-150.0f, 160.0f}, {300.0f, 96.0f});
    // Cuts off what reaches beyond the tag's 300 by 96 rectangle. The ray is 200 high and starts
    // with its centre at -170, past the left edge at -150, so without the mask it would show
    // outside the tag before and after its sweep.
    go.AddComponent<engine::RectMask2D>();
    auto& tag = go.AddComponent<game::PvpAddPointsTarget>();
    GameObject& image = PictureObject(world, &go.GetTransform(), "Image", "bar_dark", {0.95f, 0.6f, 0.16f, 1.0f},
                                      {0.0f, 0.0f}, {300.0f, 96.0f});
    tag.rt_image = image.GetComponent<engine::RectTransform>();
    GameObject& ray = PictureObject(world, &go.GetTransform(), "Ray", "ray", {1.0f, 1.0f, 1.0f, 0.6f}, {-170.0f, 0.0f},
                                    {60.0f, 200.0f});
    ray.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -25.0f});
    tag.rt_ray = ray.GetComponent<engine::RectTransform>();
    // The tag stops with its left part still off the screen: the number stands in its right part.
    GameObject& parent = world.CreateObject("TxtParent", &go.GetTransform());
    // A parent of its own lets the number be scaled apart from the tag's picture. At x 65 and 160
    // wide it spans -15 to 145, just inside the right edge at 150.
    tag.rt_txtParent = Place(parent, kMiddle, {65.0f, 0.0f}, {160.0f, 90.0f});
    tag.text_quantity = Label(world, &parent.GetTransform(), "Quantity", "+0", {0.0f, 0.0f}, {160.0f, 90.0f}, 40.0f);
    tag.text_quantity->enableAutoSizing = true;
    tag.text_quantity->fontSizeMin = 22.0f;
    tag.text_quantity->fontSizeMax = 40.0f;
    tag.color_txt_win = {1.0f, 0.95f, 0.55f, 1.0f};
    // Rises from 0 to 1 at 40 % of the time and falls back to 0, so whatever it scales is gone
    // again at the end.
    tag.curve_scale = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.4f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    screen.pvpAddPointsTarget = tag;
}

// The popups become siblings under the same root, so this order is also their drawing order: one
// built later lies over one built earlier should two be open at once.
void BuildLeaguePopups(World& world, game::PVPscreenMenu& screen, Transform* root, const LeagueTable& t) {
    BuildWeeklyPrizesPopup(world, screen, root, t);
    BuildMilestonePopup(world, screen, root, t);
    BuildWeeklyOkPopup(world, screen, root, t);
    BuildWeeklyFailPopup(world, screen, root, t);
}

}  // namespace content

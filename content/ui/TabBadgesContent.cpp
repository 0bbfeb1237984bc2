/*
 * Fills in the decoration fields of the five main-menu tabs, which must already exist.
 * BuildTabBadges hands each tab's transform to small helpers; these create child objects and
 * return the piece that the tab then keeps in its own field. The badges and the tooltip are left
 * inactive, so they show only once something switches them on, while a glow stays active but does
 * not play by itself.
 */
#include "content/ui/TabBadgesContent.h"

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kBadgeRed{0.92f, 0.18f, 0.2f, 1.0f};
constexpr Color kBadgeGreen{0.25f, 0.8f, 0.3f, 1.0f};
// Negating x gives the upper left corner for a tab's second badge: {62, 52} becomes {-62, 52}.
constexpr Vector2 kBadgeCorner{62.0f, 52.0f};  // from the tab's centre: its upper right

// With both anchors on the parent's centre, position is an offset from there and sizeDelta is the
// plain width and height, whatever the parent's size.
engine::RectTransform& Place(GameObject& go, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& Caption(World& world, Transform* parent, const std::string& text, float size) {
    GameObject& go = world.CreateObject("Text", parent);
    Place(go, {0.0f, 0.0f}, {140.0f, 60.0f});
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// A round badge at the tab's corner with a short caption; hidden until its tab shows it.
GameObject& Badge(World& world, Transform* tab, const std::string& name, Color color, const std::string& text,
                  Vector2 position = kBadgeCorner) {
    GameObject& go = world.CreateObject(name, tab);
    Place(go, position, {54.0f, 54.0f});
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = "badge_round";
    image.color = color;
    // The picture lets touches through, so a press on the badge can still reach the tab beneath
    // it.
    image.raycastTarget = false;
    Caption(world, &go.GetTransform(), text, 30.0f);
    go.SetActive(false);
    return go;
}

// The glow burst that plays where rewards land: the icon's centre.
engine::ParticleSystem& Glow(World& world, Transform* tab) {
    GameObject& go = world.CreateObject("Glow", tab);
    Place(go, {0.0f, 12.0f}, {90.0f, 90.0f});
    auto& pe = go.AddComponent<engine::ParticleSystem>();
    // One shot per play: with no looping and no steady rate, the burst at time zero is all it
    // emits. Particles leaving at speed 120 for 0.45 seconds cover about 54 units.
    pe.main.loop = false;
    pe.main.duration = 0.5f;
    pe.main.startLifetime = 0.45f;
    pe.main.startSpeed = 120.0f;
    pe.main.startSize = 24.0f;
    pe.main.startColor = {1.0f, 0.92f, 0.5f, 1.0f};
    pe.main.playOnAwake = false;
    pe.emission.rateOverTime = 0.0f;
    pe.emission.bursts = {{0.0f, 14, 1, 0.01f}};
    return pe;
}

// A back-and-forth over 0..1: left, right, a smaller left, rest.
engine::AnimationCurve WiggleCurve() {
    // Each key is time, value, in and out tangent. The flat tangents make the swing peak exactly
    // at 1, -0.8 and 0.45 and ease into its rest at 0.
    return {{0.0f, 0.0f, 0.0f, 0.0f},
            {0.2f, 1.0f, 0.0f, 0.0f},
            {0.45f, -0.8f, 0.0f, 0.0f},
            {0.7f, 0.45f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f, 0.0f}};
}

// The bubble carries a Button, so its image is not closed to touches as a badge's is. The tab
// receives both the rectangle and the curve for its appearance: 0, 1.2, 0.92, 1.04, then 1.
void BuildLootTooltip(World& world, game::MM_Btn_Lootboxes& tab) {
    GameObject& go = world.CreateObject("OpenBoxesToolTip", &tab.GetTransform());
    tab.rt_openBoxesToolTip = Place(go, {0.0f, 175.0f}, {300.0f, 96.0f});
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = "tooltip_bubble";
    image.color = {1.0f, 0.96f, 0.85f, 1.0f};
    go.AddComponent<engine::Button>();
    engine::Text& text = Caption(world, &go.GetTransform(), "OPEN YOUR BOXES!", 30.0f);
    text.color = {0.2f, 0.15f, 0.1f, 1.0f};
    // Caption's box of 140 by 60 is meant for a few letters; 290 by 90 keeps this sentence just
    // inside the 300 by 96 bubble.
    text.GetComponent<engine::RectTransform>()->sizeDelta = {290.0f, 90.0f};
    go.SetActive(false);
    // Springs past its size twice before it settles.
    tab.curve_elasticIn = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 5.0f}, {0.35f, 1.2f, 0.0f, 0.0f}, {0.6f, 0.92f, 0.0f, 0.0f}, {0.8f, 1.04f, 0.0f, 0.0f},
         {1.0f, 1.0f, 0.0f, 0.0f}});
}

}  // namespace

// MenuTabs holds references, so the const on it does not stop the tabs' own fields from being
// written.
void BuildTabBadges(World& world, const MenuTabs& tabs) {
    game::MM_Btn_IAP& shop = tabs.shop;
    shop.curve_notification = WiggleCurve();
    shop.pe_glow = Glow(world, &shop.GetTransform());
    shop.go_notification_comboOffer = Badge(world, &shop.GetTransform(), "ComboOfferBadge", kBadgeRed, "!");

    game::MM_Btn_Inventory& inventory = tabs.inventory;
    inventory.curve_notification = WiggleCurve();
    inventory.pe_glow = Glow(world, &inventory.GetTransform());
    inventory.go_mainBtnNotification_newEquip =
        Badge(world, &inventory.GetTransform(), "NewItemBadge", kBadgeRed, "!");
    GameObject& levelUp =
        Badge(world, &inventory.GetTransform(), "LevelUpBadge", kBadgeGreen, "UP", {-kBadgeCorner.x, kBadgeCorner.y});
    inventory.go_mainBtnNotification_levelUp = levelUp;
    inventory.rt_mainBtn_canUpgrade = levelUp.GetComponent<engine::RectTransform>();

    game::MM_Btn_Lootboxes& lootboxes = tabs.lootboxes;
    lootboxes.curve_notification = WiggleCurve();
    lootboxes.pe_glow = Glow(world, &lootboxes.GetTransform());
    // The spinning star behind the round count.
    GameObject& count = world.CreateObject("BoxCountBadge", &lootboxes.GetTransform());
    // Put together here instead of through Badge because the star must lie behind the circle.
    // Later siblings draw on top, so creation order gives star, circle, number. The star is an
    // object of its own and can turn without the number; at 76 units it shows 11 around the 54
    // unit circle.
    Place(count, kBadgeCorner, {60.0f, 60.0f});
    GameObject& deco = world.CreateObject("Deco", &count.GetTransform());
    lootboxes.rt_notifQuantityDeco = Place(deco, {0.0f, 0.0f}, {76.0f, 76.0f});
    auto& decoImage = deco.AddComponent<engine::Image>();
    decoImage.sprite = "badge_star";
    decoImage.color = {1.0f, 0.8f, 0.2f, 0.9f};
    decoImage.raycastTarget = false;
    GameObject& circle = world.CreateObject("Circle", &count.GetTransform());
    Place(circle, {0.0f, 0.0f}, {54.0f, 54.0f});
    auto& countImage = circle.AddComponent<engine::Image>();
    countImage.sprite = "badge_round";
    countImage.color = kBadgeRed;
    countImage.raycastTarget = false;
    lootboxes.text_notifQuantity = Caption(world, &count.GetTransform(), "0", 30.0f);
    count.SetActive(false);
    lootboxes.go_notif_hasLootboxesQuantity = count;
    lootboxes.go_notif_canGetLootboxesForRV = Badge(world, &lootboxes.GetTransform(), "VideoBoxBadge", kBadgeGreen,
                                                    "AD", {-kBadgeCorner.x, kBadgeCorner.y});
    BuildLootTooltip(world, lootboxes);

    game::MM_Btn_Missions& missions = tabs.missions;
    missions.curve_notification = WiggleCurve();
    missions.go_notification_unlockPlanet = Badge(world, &missions.GetTransform(), "UnlockPlanetBadge", kBadgeRed, "!");

    game::MM_Btn_PVP& league = tabs.league;
    league.go_notif = Badge(world, &league.GetTransform(), "LeagueBadge", kBadgeRed, "!");
}

}  // namespace content

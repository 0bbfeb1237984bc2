/*
 * Reads the tutorial table from JSON, builds the tutorial objects under the canvas from it and
 * later connects them to objects that other code creates. Parsing, loading and building share the
 * table through one cache. BuildTutorials has to run first, since both Wire functions find its
 * panel again by name and quietly return without it. WireTutorialItems supplies the items for the
 * lessons, and WireMenuTutorials adds the touch blocker, the shop and daily-missions links and the
 * stacking order.
 */
#include "content/ui/TutorialContent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/GameManager.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/inventory/InventoryMenu.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DailyMissionsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offer.h"
#include "game/ui/TutorialController.h"
#include "game/ui/tutorial/JHand.h"
#include "game/ui/tutorial/RoundHoleInst.h"
#include "game/ui/tutorial/ShopHint.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::World;

// Starting values for everything the file may set. They stand in for the whole table when the file
// cannot be read, so a change here also changes that fallback.
struct TutorialTable {
    // From the canvas's centre to the first fight's right dodge button (bare hands, no
    // shield), the block button and the right attack button's path in the drag, less the
    // buttons' own offset.
    Vector3 tapDodgePos{80.0f, -810.0f, 0.0f};
    Vector3 tapBlockPos{0.0f, -790.0f, 0.0f};
    Vector3 dragPunchPosFrom{300.0f, -600.0f, 0.0f};
    Vector3 dragPunchPosTo{-30.0f, -735.0f, 0.0f};
    engine::AnimationCurve dragPunchCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve arrowSwingCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    std::string holeSprite = "tutorial_soft_hole";
    // Multiplied by the scale of the hole's object: 12 units at scale 350 span 4200 canvas units,
    // and at 670 they span 8040.
    float holeSpriteSize = 12.0f;
    // The arrow's hole sprite spans this many units at scale 1, so that its hole's width is its
    // scale; the arrow spans its size times its swing scale.
    float shopHintHoleSize = 25.6f;
    float shopHintArrowSize = 3.0f;
    Color shopHintArrowColor{1.0f, 0.84f, 0.25f, 1.0f};
    float canvasUnitsPerWorldUnit = 110.0f;
    // While one of these is empty, BuildShopHint leaves the pose that ShopHint itself starts with;
    // there is deliberately no default to override it.
    std::optional<game::TransformValues> lootBoxHolderPos, flaskBtnPos, decoParentPos, mergeButtonPos;
    float arrowDownY = 260.0f;
    float arrowDownScale = 1.0f;
    // Both ids are compared with Item_Unique_ID of the item templates in WireTutorialItems.
    int shieldItemID = 301;
    int gunItemID = 203;
    std::string textChargeGun, textEnergyShield, textSword;
};

// Declared early because Cache passes it on. The definition further down is in the same unnamed
// namespace, which may be reopened within a file, so both name one function.
bool ParseInto(engine::JsonObjectReader& root, TutorialTable& out, std::string& error);

// The static is created on the first call, so it does not depend on the start-up order of other
// globals. Everything here that touches the table must go through this function to see the same
// one.
TableCache<TutorialTable>& Cache() {
    static TableCache<TutorialTable> cache("tutorial.json", "the tutorial table", ParseInto);
    return cache;
}

// The loaded table, or the content folder's on first use; the defaults (logged) when that
// cannot be read.
TutorialTable ReadTutorialTable() {
    // Hands out a copy, so a later load or parse cannot change the table in the middle of a build.
    return Cache().Get();
}

}  // namespace

namespace {

// Works on a fresh table, so nothing from an earlier one carries over, and moves it to out only
// after the reader reports no error. The reads are not checked one by one: the reader holds the
// error until the single test at the end. On failure out is left untouched and error is filled.
bool ParseInto(engine::JsonObjectReader& reader, TutorialTable& out, std::string& error) {
    TutorialTable t;
    ReadVector3(reader, "tapDodgePos", t.tapDodgePos);
    ReadVector3(reader, "tapBlockPos", t.tapBlockPos);
    ReadVector3(reader, "dragPunchPosFrom", t.dragPunchPosFrom);
    ReadVector3(reader, "dragPunchPosTo", t.dragPunchPosTo);
    // Read through an optional so that the ease-in-out default survives when no curve comes back.
    std::optional<engine::AnimationCurve> curve;
    ReadCurve(reader, "dragPunchCurve", curve);
    if (curve) t.dragPunchCurve = *curve;
    // Without this reset, a file that sets only dragPunchCurve would pass that curve on to the
    // arrow's swing as well.
    curve.reset();
    ReadCurve(reader, "arrowSwingCurve", curve);
    if (curve) t.arrowSwingCurve = *curve;
    reader.Read("holeSprite", t.holeSprite);
    ReadNumber(reader, "holeSpriteSize", t.holeSpriteSize, 0.0f, 10000.0f);
    ReadNumber(reader, "shopHintHoleSize", t.shopHintHoleSize, 0.0f, 10000.0f);
    ReadNumber(reader, "shopHintArrowSize", t.shopHintArrowSize, 0.0f, 1000.0f);
    ReadColor(reader, "shopHintArrowColor", t.shopHintArrowColor);
    ReadNumber(reader, "canvasUnitsPerWorldUnit", t.canvasUnitsPerWorldUnit, 0.0f, 10000.0f);
    ReadPose(reader, "lootBoxHolderPos", t.lootBoxHolderPos);
    ReadPose(reader, "flaskBtnPos", t.flaskBtnPos);
    ReadPose(reader, "decoParentPos", t.decoParentPos);
    ReadPose(reader, "mergeButtonPos", t.mergeButtonPos);
    // The one number whose lower bound is below zero: it is an offset from the panel's centre,
    // while the others are sizes or scales.
    ReadNumber(reader, "arrowDownY", t.arrowDownY, -10000.0f, 10000.0f);
    ReadNumber(reader, "arrowDownScale", t.arrowDownScale, 0.0f, 100.0f);
    reader.Read("shieldItemID", t.shieldItemID);
    reader.Read("gunItemID", t.gunItemID);
    reader.Read("textChargeGun", t.textChargeGun);
    reader.Read("textEnergyShield", t.textEnergyShield);
    reader.Read("textSword", t.textSword);
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Parses text that is already in memory and puts the result in the shared cache. A failed parse
// returns before Keep, so the cached table stays as it was.
bool ParseTutorialTable(const std::string& text, const std::string& what, std::string& error) {
    TutorialTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

// Affects only what is read afterwards. Objects made by BuildTutorials keep the values copied into
// them, while WireTutorialItems, which reads the table again, would already use the new item ids.
bool LoadTutorialTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Gives other code the cache through its base type, because TutorialTable is private to this file
// and cannot be named outside it.
TableCacheBase& TutorialTableCache() {
    return Cache();
}

namespace {

// Anchors and pivot all sit at the centre, so pos runs from the parent's centre to the object's
// own centre and size is its plain width and height.
engine::RectTransform& AddRect(GameObject& go, engine::Vector2 pos, engine::Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& AddLabel(GameObject& go, float fontSize, const std::string& text) {
    auto& label = go.AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = Color::White();
    label.outlineColor = Color::Black();
    label.outlineWidth = 0.2f;
    label.text = text;
    return label;
}

// The callers here pass a colour with zero alpha, so a shadow exists from the start but stays
// invisible until its alpha is raised.
engine::SpriteRenderer& AddShadow(GameObject& go, Color color) {
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    sr.sprite = "tutorial_text_shadow";
    sr.color = color;
    return sr;
}

// One weapon hint: its object (authored inactive), its label and its shadow.
struct WeaponHint {
    engine::Ref<GameObject> go;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::SpriteRenderer> shadow;
};

// The label's rectangle reaches from 350 to 490 above the panel's centre, clear of the 400 unit
// high panel, whose top edge is at 200. The shadow is a child, so switching the hint off hides
// both.
WeaponHint BuildWeaponHint(World& world, Transform* panel, const char* name, const std::string& text) {
    GameObject& go = world.CreateObject(name, panel);
    AddRect(go, {0.0f, 420.0f}, {760.0f, 140.0f});
    WeaponHint hint{go, AddLabel(go, 44.0f, text), nullptr};
    GameObject& shadow = world.CreateObject("Shadow", &go.GetTransform());
    hint.shadow = AddShadow(shadow, {0.0f, 0.0f, 0.0f, 0.0f});
    go.SetActive(false);
    return hint;
}

// The hand rests in Point. The tap trigger plays Tap once, and the push flag holds Pressed for as
// long as it is set; both can start from any state and both lead back to Point.
std::shared_ptr<engine::AnimatorController> HandAnimator() {
    auto c = std::make_shared<engine::AnimatorController>("JHand");
    // The hand reads its parameters by position: the press first, the tap second.
    c->AddBool(kHandPushParameter);
    c->AddTrigger(kHandTapParameter);
    engine::AnimatorControllerLayer& base = c->AddLayer("Base");
    base.AddState("Point", 1.0f, true);
    engine::AnimatorState& pressed = base.AddState("Pressed", 0.2f, true);
    engine::AnimatorState& tap = base.AddState("Tap", 0.25f, false);
    base.AddAnyStateTransition("Tap").If(kHandTapParameter).WithDuration(0.05f);
    // The flag stays true while the hand is held down, so without the ban on self-transitions
    // Pressed would keep restarting from its beginning.
    base.AddAnyStateTransition("Pressed").If(kHandPushParameter).WithDuration(0.08f).canTransitionToSelf =
        false;
    pressed.AddTransition("Point").IfNot(kHandPushParameter).WithDuration(0.08f);
    // Exit time is a fraction of the clip, so 1 lets the whole tap play before the blend back; no
    // parameter is needed.
    tap.AddTransition("Point").WithExitTime(1.0f).WithDuration(0.05f);
    return c;
}

void BuildHand(World& world, Transform* canvas, const TutorialTable& t) {
    GameObject& go = world.CreateObject("JHand", canvas);
    // Inactive until the end of the function, so that JHand does not start up before its mesh,
    // animator and positions are set.
    go.SetActive(false);
    AddRect(go, {0.0f, 0.0f}, {200.0f, 200.0f});
    auto& hand = go.AddComponent<game::JHand>();
    GameObject& mesh = world.CreateObject("HandMesh", &go.GetTransform());
    mesh.layer = game::JHand::kLayerHUD;
    auto& smr = mesh.AddComponent<engine::SkinnedMeshRenderer>();
    auto& animator = mesh.AddComponent<engine::Animator>();
    animator.SetController(HandAnimator());
    hand.handTransform = &mesh.GetTransform();
    // The hand's picture, shown while its mesh is: one canvas unit of the mesh's grown scale
    // is the hand's own rectangle.
    GameObject& picture = world.CreateObject("HandPicture", &mesh.GetTransform());
    // Cancels the parent's scale when the mesh is fully grown. With a maxScale of 100 the picture
    // gets 0.01, and 100 times 0.01 is 1; at half that growth it shows at half size. Neither
    // component of maxScale may be zero.
    picture.GetTransform().localScale = {1.0f / hand.maxScale.x, 1.0f / hand.maxScale.y, 1.0f};
    picture.GetTransform().localPosition = {0.4f, -0.4f, 0.0f};  // the fingertip at the point
    picture.AddComponent<engine::SpriteRenderer>().sprite = "tutorial_hand";
    hand.smr = smr;
    hand.animator = animator;
    hand.tapDodgePos = t.tapDodgePos;
    hand.tapBlockPos = t.tapBlockPos;
    hand.dragPunchPosFrom = t.dragPunchPosFrom;
    hand.dragPunchPosTo = t.dragPunchPosTo;
    hand.dragPunchCurve = t.dragPunchCurve;
    go.SetActive(true);
}

void BuildHole(World& world, Transform* canvas, const TutorialTable& t) {
    GameObject& go = world.CreateObject("RoundHoleInst", canvas);
    go.SetActive(false);
    // Sized to cover the screen at the tutorials' scales of 350 and 670.
    AddRect(go, {0.0f, 0.0f}, {t.holeSpriteSize, t.holeSpriteSize});
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    sr.sprite = t.holeSprite;
    sr.color = {0.0f, 0.0f, 0.0f, 0.0f};
    // Added after the sprite renderer and before activation, so the renderer is already on the
    // object when the component starts. The sprite begins fully transparent, so the screen is not
    // darkened yet.
    go.AddComponent<game::RoundHoleInst>();
    go.SetActive(true);
}

// The menus' arrow under the hint panel: the hole first, so the arrow lies over its darkness.
void BuildShopHint(World& world, Transform* panel, game::TutorialController& tutorial, const TutorialTable& t) {
    GameObject& go = world.CreateObject("ShopHint", panel);
    go.SetActive(false);
    AddRect(go, {0.0f, 0.0f}, {t.shopHintArrowSize, t.shopHintArrowSize});
    auto& hint = go.AddComponent<game::ShopHint>();
    GameObject& hole = world.CreateObject("RoundHole", &go.GetTransform());
    // The hole has a rectangle of its own because it is sized independently of the arrow: by
    // default 25.6 units against the arrow's 3.
    hint.roundHoleTransform = AddRect(hole, {0.0f, 0.0f}, {t.shopHintHoleSize, t.shopHintHoleSize});
    auto& holeSprite = hole.AddComponent<engine::SpriteRenderer>();
    holeSprite.sprite = t.holeSprite;
    holeSprite.color = {0.0f, 0.0f, 0.0f, 0.0f};
    hint.roundHoleSprite = holeSprite;
    GameObject& arrow = world.CreateObject("Arrow", &go.GetTransform());
    hint.arrowTransform = AddRect(arrow, {0.0f, 0.0f}, {t.shopHintArrowSize, t.shopHintArrowSize});
    auto& arrowSprite = arrow.AddComponent<engine::SpriteRenderer>();
    arrowSprite.sprite = "tutorial_arrow_down";
    arrowSprite.color = t.shopHintArrowColor;
    hint.arrowRender = arrowSprite;
    hint.arrowSwingCurve = t.arrowSwingCurve;
    hint.canvasUnitsPerWorldUnit = t.canvasUnitsPerWorldUnit;
    // Copies only the poses that the table gives, each on its own, so a file may replace one and
    // leave the other three alone.
    if (t.lootBoxHolderPos) hint.lootBoxHolderPos = *t.lootBoxHolderPos;
    if (t.flaskBtnPos) hint.flaskBtnPos = *t.flaskBtnPos;
    if (t.decoParentPos) hint.decoParentPos = *t.decoParentPos;
    if (t.mergeButtonPos) hint.mergeButtonPos = *t.mergeButtonPos;
    tutorial.shopHint = hint;
    // The panel above is still inactive at this point, so this sets only the object's own flag;
    // the hint comes alive together with the panel, once the controller's fields are filled.
    go.SetActive(true);
}

}  // namespace

// The names given to the objects are keys: FindTutorial looks for TutorialController directly
// under the canvas, and WireMenuTutorials looks there for RoundHoleInst and JHand. Renaming or
// reparenting one of them breaks those lookups without an error.
void BuildTutorials(World& world, Transform* canvas) {
    const TutorialTable t = ReadTutorialTable();

    GameObject& panel = world.CreateObject("TutorialController", canvas);
    // Keeps the controller asleep until all its texts, arrows and the shop hint are assigned.
    panel.SetActive(false);
    AddRect(panel, {0.0f, 0.0f}, {1080.0f, 400.0f});
    auto& tutorial = panel.AddComponent<game::TutorialController>();
    Transform* root = &panel.GetTransform();

    GameObject& dodge = world.CreateObject("TextDodge", root);
    tutorial.textDodgeTransform = AddRect(dodge, {0.0f, 0.0f}, {400.0f, 120.0f});
    // The dodge and drag captions come from the controller's own strings, unlike the weapon hints,
    // whose texts come from the table.
    tutorial.tmpDodge = AddLabel(dodge, 64.0f, tutorial.stringDodge);
    tutorial.textDodge = dodge;
    // A child of the dodge text, so it moves and hides with it; its centre sits 80 units below the
    // text's.
    GameObject& arrow = world.CreateObject("ArrowDodge", &dodge.GetTransform());
    tutorial.arrowDodgeTransform = AddRect(arrow, {0.0f, -80.0f}, {80.0f, 80.0f});
    tutorial.tmpArrowDodge = AddLabel(arrow, 72.0f, "↓");
    tutorial.arrowSwingCurve = t.arrowSwingCurve;

    GameObject& drag = world.CreateObject("TextDrag", root);
    tutorial.textDragTransform = AddRect(drag, {0.0f, tutorial.posTextDrag}, {700.0f, 120.0f});
    tutorial.tmpDrag = AddLabel(drag, 60.0f, tutorial.stringDragToAim);
    tutorial.textDrag = drag;
    GameObject& releaseShadow = world.CreateObject("ReleaseShadow", &drag.GetTransform());
    tutorial.releaseShadowSprite = AddShadow(releaseShadow, {0.0f, 0.0f, 0.0f, 0.0f});
    drag.SetActive(false);

    const WeaponHint charge = BuildWeaponHint(world, root, "TextChargeGun", t.textChargeGun);
    tutorial.textChargeGun = charge.go;
    tutorial.tmpChargeGun = charge.label;
    tutorial.chargeGunShadowSprite = charge.shadow;
    const WeaponHint shield = BuildWeaponHint(world, root, "TextEnergyShield", t.textEnergyShield);
    tutorial.textEnergyShield = shield.go;
    tutorial.tmpEnergyShield = shield.label;
    tutorial.energyShieldShadowSprite = shield.shadow;
    const WeaponHint sword = BuildWeaponHint(world, root, "TextSword", t.textSword);
    tutorial.textSword = sword.go;
    tutorial.tmpSword = sword.label;
    tutorial.swordShadowSprite = sword.shadow;

    GameObject& arrowDown = world.CreateObject("ArrowDown", root);
    AddRect(arrowDown, {0.0f, t.arrowDownY}, {90.0f, 90.0f});
    arrowDown.AddComponent<engine::SpriteRenderer>().sprite = "tutorial_arrow_down";
    arrowDown.GetTransform().localScale = Vector3::One() * t.arrowDownScale;
    tutorial.go_arrowDown = arrowDown;
    BuildShopHint(world, root, tutorial, t);

    panel.SetActive(true);

    // The hand and the hole go on the canvas instead of in the panel, so their place among the
    // screens can be changed without moving the texts.
    BuildHand(world, canvas, t);
    BuildHole(world, canvas, t);
}

namespace {
// The lessons' controller, a child of the canvas: found there rather than by a walk over every
// behaviour of the scene.
game::TutorialController* FindTutorial(World& world) {
    // The canvas given to BuildTutorials must therefore be the object named GUI. A missing canvas,
    // panel or component gives null, which both callers test for.
    GameObject* canvas = world.Find("GUI");
    Transform* panel = canvas ? canvas->GetTransform().Find("TutorialController") : nullptr;
    return panel ? panel->GetGameObject().GetComponent<game::TutorialController>() : nullptr;
}
}  // namespace

// Call it after BuildTutorials and before the pools start up, while the templates are still
// children of the pools. If the tutorial, the inventory menu or its pools are missing, nothing is
// assigned.
void WireTutorialItems(World& world, const game::GameManager& manager) {
    game::TutorialController* tutorial = FindTutorial(world);
    const game::InventoryMenu* inventory = manager.inventoryMenu.Get();
    game::EquipTypePoolsController* pools = inventory ? inventory->equipTypePoolsController.Get() : nullptr;
    if (!tutorial || !pools) return;
    const TutorialTable t = ReadTutorialTable();
    // The item templates are the pools' children until the pools' start-up lists them.
    std::vector<game::EquipItem*> templates;
    // The true flag includes inactive children, so templates that are switched off are found too.
    pools->GetGameObject().GetComponentsInChildren(templates, true);
    for (game::EquipItem* item : templates) {
        // With the default ids, template 301 becomes the shield and 203 the gun; other templates
        // are skipped and keep their id pair unchanged. If two templates share an id, the last one
        // found wins.
        if (item->Item_Unique_ID != t.shieldItemID && item->Item_Unique_ID != t.gunItemID) continue;
        // A template is never initialised; the slots find items by the base id in this pair.
        item->itemID_tuple.first = item->Item_Unique_ID;
        if (item->Item_Unique_ID == t.shieldItemID) tutorial->shieldItem = item;
        if (item->Item_Unique_ID == t.gunItemID) tutorial->gunItem = item;
    }
    if (!tutorial->shieldItem) engine::Log::Warning("tutorial.json: no item with the tutorial shield's id");
}

void WireMenuTutorials(World& world, const game::GameManager& manager) {
    game::TutorialController* tutorial = FindTutorial(world);
    GameObject* canvas = world.Find("GUI");
    if (!tutorial || !canvas) return;
    // Over the planets menu's interface, which the map's HUD closes; the daily-missions lessons
    // lift that window's button just above it.
    GameObject& blocker = world.CreateObject("PlanetsMenuTutorialCollider", &canvas->GetTransform());
    // Anchors in opposite corners and no extra size stretch the blocker over the whole canvas at
    // any resolution.
    auto& rect = blocker.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    // Fully transparent but still an image, so it can catch touches without being seen.
    blocker.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    // The blocker was created as the last child. If the hint has index 4 the blocker moves to 5,
    // directly above it; without the hint it simply stays last.
    if (const Transform* last = canvas->GetTransform().Find("NextWorldHintPP"))
        blocker.GetTransform().SetSiblingIndex(last->GetSiblingIndex() + 1);
    blocker.SetActive(false);
    tutorial->go_planetsMenuTutorialCollider = blocker;

    // The shop lesson's arrow points at the tutorial combo offer's tile.
    const game::IAP_Controller* shop = manager.iapController.Get();
    // The offer's rectangle is taken only if the shop, the offer and the shop hint all exist;
    // otherwise the hint's target is left as it was.
    if (shop && shop->offer_tutorialCombo && tutorial->shopHint)
        tutorial->shopHint->iapComboOfferTutorialRt =
            shop->offer_tutorialCombo->GetGameObject().GetComponent<engine::RectTransform>();

    // The daily-missions window's side of its claim lessons.
    tutorial->dmMissionToClaimRT = [] {
        const game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
        return dm ? dm->GetMissionToClaimRT() : nullptr;
    };
    tutorial->dmMilestoneToClaimRT = [] {
        const game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
        return dm ? dm->GetMilestoneToClaimRT() : nullptr;
    };
    tutorial->dmMainButtonRT = []() -> engine::RectTransform* {
        game::DM_MainButton* button = game::DM_MainButton::inst.Get();
        return button ? button->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    };
    // Without a button the call does nothing, so a lesson may ask for the reorder at any time.
    tutorial->dmMainButtonUpdateSiblingID = [](int id) {
        if (game::DM_MainButton* button = game::DM_MainButton::inst.Get()) button->UpdateSiblingID(id);
    };

    // The overlay and then the hand over every screen they point into (the fight's buttons, the
    // planet map and its card), under the toast only.
    Transform& root = canvas->GetTransform();
    const Transform* toast = root.Find("OopsMsg");
    for (const char* name : {"RoundHoleInst", "JHand"}) {
        Transform* t = root.Find(name);
        // A missing overlay does not stop the hand from being placed, or the other way round.
        if (!t) continue;
        // Without a toast each goes to the end in turn, so the hand, being second, finishes above
        // the overlay.
        if (toast)
            t->SetSiblingIndex(toast->GetSiblingIndex());
        else
            t->SetAsLastSibling();
    }
}

}  // namespace content

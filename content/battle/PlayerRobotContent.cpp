/*
 * Reads the robot's table, registers what it names as resources and prefabs, and builds the
 * player's controller object from them. A parse fills a local table and hands it over only when
 * the whole text proved sound; the cache then serves it to the builders. BuildPlayer registers
 * first, then instantiates the robot prefab, whose builder puts the parts together while the
 * object is inactive and wires them into the robot component. The armour pieces come after that,
 * since they hang on the robot's body and are handed to the item templates of the inventory. The
 * table may be null throughout, and the builders then go on without its controller, meshes, shapes
 * and sounds.
 */
#include "content/battle/PlayerRobotContent.h"

#include <optional>

#include "content/battle/BodyShapeContent.h"
#include "content/core/AnimatorTable.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/inventory/EquipmentContent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/battle/GameManager.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerRobotParent.h"
#include "game/battle/Shield0.h"
#include "game/battle/WeaponParent.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/PlayerCustomizer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector3;
using engine::World;

constexpr const char* kPaint = kPlayerRobotPaint;
constexpr const char* kBodyMaterial = kPlayerRobotBodyMaterial;
constexpr const char* kFaceMaterial = kPlayerRobotFaceMaterial;

// The parts of the robot that BuildRobot makes and the table may give shapes to.
constexpr const char* kShapedParts[] = {"Body",         "Antenna", "Visor",         "AntennaBroken",
                                        "VisorCracked", "Arm_L",   "ArmLowerDef_L", "ArmLowerBrutal_L",
                                        "HandMesh_L",   "Arm_R",   "ArmLowerDef_R", "ArmLowerBrutal_R",
                                        "HandMesh_R"};

// Turns an absent key into an error of the reader; the false lets the caller leave before it opens
// or reads that key.
bool Require(JsonObjectReader& r, const char* name) {
    if (r.Has(name)) return true;
    r.Reject(name, "is missing");
    return false;
}

// Both keys are demanded before either is read, so a record with a name alone is refused.
void ReadSound(JsonObjectReader& sounds, const char* key, SoundRecord& out) {
    if (!Require(sounds, key)) return;
    JsonObjectReader s = sounds.ReadObject(key);
    if (!Require(s, "name") || !Require(s, "length")) return;
    s.Read("name", out.name);
    s.Read("length", out.length);
    // Lengths of 0 or -1 are refused. The Ok test comes first so that a length that could not be
    // read is not judged by its default of 0 as well.
    if (s.Ok() && out.length <= 0.0f) s.Reject("length", "is not a positive number of seconds");
}

// Built on the first call, so it does not depend on the order in which static objects start up.
// ParsePlayerRobotTable has two overloads; the cache's parameter type picks the one that takes a
// reader.
TableCache<PlayerRobotTable>& Cache() {
    static TableCache<PlayerRobotTable> cache("player_robot.json", "the player robot table", ParsePlayerRobotTable);
    return cache;
}

// Particle effects of the model wait to be played.
engine::ParticleSystem& AddEffect(World& world, const std::string& name, Transform* parent, bool loop) {
    // The loop flag also picks the duration: 2 for a lasting effect, 0.5 for a single burst. With
    // a lifetime of 0.6, the last particle of a burst can live until about 1.1. The lifetime set
    // here counts as the builder's own for the particle looks, while colour, size and speed are
    // left open to them.
    auto& fx = world.CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
    fx.main.playOnAwake = false;
    fx.main.loop = loop;
    fx.main.duration = loop ? 2.0f : 0.5f;
    fx.main.startLifetime = 0.6f;
    fx.main.maxParticles = 60;
    return fx;
}

// Each call makes a mesh of its own, named after the part ("robot_Arm_L"), while the paint is one
// object that all the parts hold, so a change to it shows on them together. BuildArm keeps the
// address of the returned component, not a copy.
engine::SkinnedMeshRenderer& AddSkinned(World& world, const std::string& name, Transform* parent,
                                        const std::shared_ptr<engine::Material>& paint) {
    auto& smr = world.CreateObject(name, parent).AddComponent<engine::SkinnedMeshRenderer>();
    smr.sharedMesh = std::make_shared<engine::Mesh>("robot_" + name);
    smr.SetSharedMaterial(paint);
    return smr;
}

// The position is local to the parent. BuildRobot uses the returned renderer only to reach its
// object for the lists of normal and damaged parts.
engine::MeshRenderer& AddMesh(World& world, const std::string& name, Transform* parent, Vector3 position,
                              const std::shared_ptr<engine::Material>& material) {
    GameObject& go = world.CreateObject(name, parent);
    go.GetTransform().localPosition = position;
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>("robot_" + name);
    renderer.SetSharedMaterial(material);
    return renderer;
}

// Carries the pieces of one finished arm from BuildArm to BuildRobot, which copies them into the
// robot's left or right fields. The pointers own nothing and are meant to last no longer than that
// build.
struct Arm {
    engine::SkinnedMeshRenderer* upper = nullptr;
    engine::SkinnedMeshRenderer* lowerDef = nullptr;
    engine::SkinnedMeshRenderer* lowerBrutal = nullptr;
    engine::SkinnedMeshRenderer* hand = nullptr;
    Transform* forearm = nullptr;
    Transform* handBone = nullptr;
    game::WeaponParent* gunSocket = nullptr;
    game::MeleeWeaponParent* meleeSocket = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::ParticleSystem* electricity = nullptr;
};

// One arm from the shoulder: the upper arm, the forearm bone with its two lower-arm looks (the
// plain one shown, the brutal one for weapons that need it) and the hand bone with its sockets.
Arm BuildArm(World& world, Transform* robot, bool right, const std::shared_ptr<engine::Material>& paint) {
    // The side letter ends each name, and the names are looked up elsewhere: the table's shapes go
    // to "Arm_L" or "HandMesh_R" by exact name, and the particle looks find "FistSparks_R" by the
    // part before its '_'. Renaming a part here means renaming it in kShapedParts and the data
    // too.
    const char* side = right ? "R" : "L";
    // The sides differ only in the sign of x; the other offsets are the same for both arms.
    const float x = right ? 1.2f : -1.2f;
    Arm arm;
    GameObject& shoulder = world.CreateObject(std::string("Shoulder_") + side, robot);
    shoulder.GetTransform().localPosition = {x, 2.6f, 0.4f};
    arm.upper = &AddSkinned(world, std::string("Arm_") + side, &shoulder.GetTransform(), paint);
    GameObject& forearm = world.CreateObject(std::string("Forearm_") + side, &shoulder.GetTransform());
    forearm.GetTransform().localPosition = {0.0f, -0.6f, 0.5f};
    arm.forearm = &forearm.GetTransform();
    arm.lowerDef = &AddSkinned(world, std::string("ArmLowerDef_") + side, arm.forearm, paint);
    arm.lowerBrutal = &AddSkinned(world, std::string("ArmLowerBrutal_") + side, arm.forearm, paint);
    // Both lower arms hang on the forearm bone at the same place and would be drawn over each
    // other. Only the renderer is switched off, so the object itself stays active.
    arm.lowerBrutal->SetEnabled(false);
    GameObject& hand = world.CreateObject(std::string("Hand_") + side, arm.forearm);
    // No bone is rotated here, so the offsets simply add up: the hand lies at y 2.6 - 0.6 = 2.0
    // and z 0.4 + 0.5 + 0.7 = 1.6 from the robot's root.
    hand.GetTransform().localPosition = {0.0f, 0.0f, 0.7f};
    arm.handBone = &hand.GetTransform();
    arm.hand = &AddSkinned(world, std::string("HandMesh_") + side, arm.handBone, paint);
    // Both sockets are children of the hand bone, so what is parented to them follows the hand.
    arm.gunSocket = &world.CreateObject(std::string("WeaponParent_") + side, arm.handBone)
                         .AddComponent<game::WeaponParent>();
    arm.meleeSocket = &world.CreateObject(std::string("MeleeWeaponParent_") + side, arm.handBone)
                           .AddComponent<game::MeleeWeaponParent>();
    arm.sparks = &AddEffect(world, std::string("FistSparks_") + side, arm.handBone, false);
    arm.electricity = &AddEffect(world, std::string("HandElectricity_") + side, arm.handBone, true);
    return arm;
}

// Works in a fixed order: the inactive root, the robot's resources, the body, the arms, the
// effects, the table's shapes, and only then the wake-up. New parts or references belong before
// the activation at the end.
GameObject& BuildRobot(World& world, Transform* parent) {
    GameObject& root = world.CreateObject(kPlayerRobotPrefab, parent);
    // Wired before it wakes: the robot binds its animator and sockets when it is created.
    root.SetActive(false);
    Transform* t = &root.GetTransform();
    const PlayerRobotTable* table = CurrentPlayerRobotTable();
    auto& animator = root.AddComponent<engine::Animator>();
    // The controller is registered only when a table was found. Without one the load gives
    // nothing, and the animator is left without a controller instead of the build failing.
    if (auto controller = engine::Resources::Load<engine::AnimatorController>(kPlayerRobotController))
        animator.SetController(controller);
    auto& robot = root.AddComponent<game::PlayerRobot>();
    const auto paint = engine::Resources::Load<engine::Material>(kPaint);
    // The same paint object goes to the component and to the renderers below, so a change made
    // through the robot's field reaches the parts that are drawn with it.
    robot.material = paint;
    robot.bodyMaterial = engine::Resources::Load<engine::Material>(kBodyMaterial);
    robot.faceMaterial = engine::Resources::Load<engine::Material>(kFaceMaterial);
    // Kept in the table's order, because a body id is an index into this list.
    if (table)
        for (const std::string& mesh : table->bodyMeshes)
            robot.bodyMeshes.push_back(engine::Resources::Load<engine::Mesh>(mesh));

    GameObject& body = world.CreateObject("Body", t);
    auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>();
    // The order sets the slots: the paint is material 0 of the body and the face is material 1.
    bodyRenderer.SetSharedMaterials({paint, robot.faceMaterial});
    // The renderer holds its mesh itself, so one component serves as both the renderer and the
    // mesh filter.
    robot.bodyRenderer = bodyRenderer;
    robot.bodyMeshFilter = bodyRenderer;
    robot.bodyTransform = body.GetTransform();
    Transform* b = &body.GetTransform();
    // The whole and the broken parts stand in for each other by place: the two visors share one
    // offset, and the broken antenna sits 0.1 lower than the whole one (4.0 against 4.1).
    robot.normalBodyparts = {AddMesh(world, "Antenna", b, {0.0f, 4.1f, 0.0f}, paint).GetGameObject(),
                             AddMesh(world, "Visor", b, {0.0f, 3.4f, 0.6f}, paint).GetGameObject()};
    robot.damagedBodyparts = {AddMesh(world, "AntennaBroken", b, {0.0f, 4.0f, 0.0f}, paint).GetGameObject(),
                              AddMesh(world, "VisorCracked", b, {0.0f, 3.4f, 0.6f}, paint).GetGameObject()};
    robot.damagedParticles = {AddEffect(world, "DamagedSmoke", b, true),
                              AddEffect(world, "DamagedSparks", b, true)};

    const Arm left = BuildArm(world, t, false, paint);
    const Arm right = BuildArm(world, t, true, paint);
    robot.leftArm_smr = left.upper;
    robot.leftArmLowerDef_smr = left.lowerDef;
    robot.leftArmLowerBrutal_smr = left.lowerBrutal;
    robot.leftHand_smr = left.hand;
    robot.rightArm_smr = right.upper;
    robot.rightArmLowerDef_smr = right.lowerDef;
    robot.rightArmLowerBrutal_smr = right.lowerBrutal;
    robot.rightHand_smr = right.hand;
    robot.leftForearmBone = left.forearm;
    robot.rightForearmBone = right.forearm;
    robot.leftHandBone = left.handBone;
    robot.rightHandBone = right.handBone;
    robot.weaponParent_L = left.gunSocket;
    robot.weaponParent_R = right.gunSocket;
    robot.meleeWeaponParent_L = left.meleeSocket;
    robot.meleeWeaponParent_R = right.meleeSocket;
    // Index 0 is the left hand and index 1 the right, in this list and the next.
    robot.sparks = {left.sparks, right.sparks};
    robot.handsElectricityFXs = {left.electricity, right.electricity};
    // Kicks back fast and settles over the rest of the time.
    robot.curveRecoil = {{0.0f, 0.0f, 8.0f, 8.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};

    // BuildPlayer finds this holder by its name among the robot's children, so the name must stay
    // the same in both places and the holder must stay directly under the root.
    GameObject& lvlUp = world.CreateObject("LvlUpParticles", t);
    AddEffect(world, "LvlUpRing", &lvlUp.GetTransform(), false);
    AddEffect(world, "LvlUpStars", &lvlUp.GetTransform(), false);

    // Runs when all the parts exist, since each name is looked up in the finished tree; a name
    // without a part is skipped. It also runs before the wake-up, so the parts already have their
    // shapes when their renderers are first enabled, and the props' shapes then leave them alone.
    if (table)
        for (const auto& [name, shapes] : table->bodyShapes)
            if (Transform* part = t->FindDescendant(name)) AddBodyShapes(part->GetGameObject(), shapes);

    root.SetActive(true);
    // Comes after the wake-up, when the robot has bound its animator and sockets. The parser has
    // checked that the id lies within bodyMeshes, so it is a valid index into the list filled
    // above.
    if (table) robot.SetBodyID(table->bodyId);
    return root;
}

// An armour item's piece sits on the body; it is shown only while worn.
GameObject& BuildArmourPiece(World& world, Transform* parent, int itemID, bool top) {
    // The name carries the item's id, so under "Body" the props table can give shapes to
    // "Body/Armour_2" alone or to "Body/Armour_" for all such pieces.
    GameObject& go = world.CreateObject("Armour_" + std::to_string(itemID), parent);
    go.GetTransform().localPosition = top ? Vector3{0.0f, 2.9f, 0.1f} : Vector3{0.0f, 1.2f, 0.0f};
    // Every piece gets a new material instead of the robot's paint, so changing one piece touches
    // neither the body nor the others. The renderer and the component must hold this same object
    // for a change through the component to be seen.
    auto material = std::make_shared<engine::Material>("Armour_" + std::to_string(itemID));
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>("armour_" + std::to_string(itemID));
    renderer.SetSharedMaterial(material);
    go.AddComponent<engine::Outline>();
    auto& piece = go.AddComponent<game::PlayerArmourComponent>();
    piece.armourIsTop = top;
    piece.material = material;
    return go;
}

// Registers a builder for each armour item of the catalogue and passes over the other kinds.
// Whether a piece is a top comes from the type of its pool, not from the item. Without a catalogue
// nothing is registered.
void RegisterItemPrefabs() {
    const EquipmentCatalogue* catalogue = CurrentEquipmentCatalogue();
    if (!catalogue) return;
    for (const EquipmentPoolRecord& pool : catalogue->pools) {
        for (const ItemTemplateRecord& item : pool.items) {
            const int id = item.Item_Unique_ID;
            if (item.equipment == "PlayerArmourComponent") {
                const bool top = pool.eqType == game::EquipType::ARMOUR_TOP;
                const std::string name = "Armour_" + std::to_string(id);
                // The test lets the function run again without registering a name twice. The
                // builder runs long after this loop has ended, so it takes the id and the flag by
                // value and keeps no reference to the catalogue's record.
                if (!engine::Prefabs::IsRegistered(name))
                    engine::Prefabs::Register(name, [id, top](World& w, Transform* parent) -> GameObject& {
                        return BuildArmourPiece(w, parent, id, top);
                    });
            }
        }
    }
}

// Returns the first template with the id, or null when there is none, so the caller has to test
// the result.
game::EquipItem* FindTemplate(const std::vector<game::EquipItem*>& templates, int itemID) {
    for (game::EquipItem* item : templates)
        if (item->Item_Unique_ID == itemID) return item;
    return nullptr;
}

// Each armour template gets the robot-side component it fights with (weapons and shields get
// theirs from the weapons' content).
void BuildItemComponents(Transform* body, const game::EquipTypePoolsController* pools) {
    // Without a catalogue or pools there is nothing to match, and the templates stay as they are.
    const EquipmentCatalogue* catalogue = CurrentEquipmentCatalogue();
    if (!catalogue || !pools) return;
    std::vector<game::EquipItem*> templates;
    // Collected once before the loops, so every record is matched against the same list.
    pools->GetGameObject().GetComponentsInChildren(templates, true);
    for (const EquipmentPoolRecord& pool : catalogue->pools) {
        for (const ItemTemplateRecord& record : pool.items) {
            game::EquipItem* item = FindTemplate(templates, record.Item_Unique_ID);
            // An item of the catalogue that has no template in the pools gets no piece.
            if (!item) continue;
            const std::string id = std::to_string(record.Item_Unique_ID);
            // The name must be the one RegisterItemPrefabs used. BuildPlayer registers before it
            // calls this, so the prefab is known by now.
            if (record.equipment == "PlayerArmourComponent")
                item->equipment =
                    engine::Prefabs::Instantiate<game::PlayerArmourComponent>("Armour_" + id, body);
        }
    }
}

}  // namespace

// Each section after the first is read only while the reader is still sound, so a fault is not
// followed by complaints about later sections. The work goes into a local table, and `out` keeps
// its old contents when the parse fails.
bool ParsePlayerRobotTable(engine::JsonObjectReader& reader, PlayerRobotTable& out,
                           std::string& error) {
    PlayerRobotTable table;
    if (Require(reader, "animator")) {
        JsonObjectReader a = reader.ReadObject("animator");
        auto controller = std::make_shared<engine::AnimatorController>();
        if (ReadAnimatorController(a, *controller)) {
            // Only the number is checked: 21 or 23 parameters are refused, but their order, which
            // the robot binds by, is for the table's author to keep.
            if (controller->parameters.size() != 22)
                a.Reject("parameters", "are not the robot's 22 parameters");
            else if (controller->layers.size() < 2)
                a.Reject("layers", "have no second layer for two-handed weapons");
            // Also reached after one of the rejections above. That does no harm, as the check at
            // the end then drops the whole local table.
            table.animator = std::move(controller);
        }
    }
    if (reader.Ok() && Require(reader, "sounds")) {
        JsonObjectReader sounds = reader.ReadObject("sounds");
        ReadSound(sounds, "hit", table.hit);
        ReadSound(sounds, "knockOut", table.knockOut);
    }
    if (reader.Ok() && Require(reader, "bodyMeshes")) {
        reader.Read("bodyMeshes", table.bodyMeshes);
        reader.Read("bodyId", table.bodyId);
        // An empty list is tested before the id, so it is blamed on the meshes; no id could be
        // valid for it.
        if (reader.Ok() && table.bodyMeshes.empty()) reader.Reject("bodyMeshes", "name no mesh");
        // With three meshes the ids 0 to 2 pass, while 3 and -1 are refused. SetBodyID relies on
        // this later.
        if (reader.Ok() && (table.bodyId < 0 || table.bodyId >= static_cast<int>(table.bodyMeshes.size())))
            reader.Reject("bodyId", "is not the index of a body mesh");
    }
    // The section may be left out. The loop asks for the known parts one by one, so the entries
    // come out in the order of kShapedParts, and a part without shapes gets no entry.
    if (reader.Ok() && reader.Has("bodyShapes")) {
        JsonObjectReader shapes = reader.ReadObject("bodyShapes");
        for (const char* part : kShapedParts) {
            std::vector<engine::PrimitiveShape> list;
            ReadBodyShapes(shapes, part, list);
            if (!list.empty()) table.bodyShapes.emplace_back(part, std::move(list));
        }
    }
    // The parser relies on the rejections of the nested readers showing in this one, as success is
    // decided here alone.
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(table);
    return true;
}

// Hands the result to the caller and leaves the cache alone, unlike the text parsers of the props
// and weapons tables, which keep what they read.
bool ParsePlayerRobotTable(std::string_view text, const std::string& label, PlayerRobotTable& out,
                           std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, label);
    return ParsePlayerRobotTable(reader, out, error);
}

bool LoadPlayerRobotTable(const std::string& dataDir, std::string& error) {
    return Cache().Load(dataDir, error);
}

TableCacheBase& PlayerRobotTableCache() {
    return Cache();
}

// Uses the cache's Find, which may give null, so every caller has to test the pointer before using
// it.
const PlayerRobotTable* CurrentPlayerRobotTable() {
    return Cache().Find();
}

void RegisterPlayerRobotPrefabs() {
    const PlayerRobotTable* table = CurrentPlayerRobotTable();
    // The controller stands for its whole group: once it is registered, the body meshes count as
    // registered too. A resource added to this block must therefore be registered together with
    // the controller.
    if (table && !engine::Resources::Contains(kPlayerRobotController)) {
        engine::Resources::Register(kPlayerRobotController, table->animator);
        for (const std::string& mesh : table->bodyMeshes)
            engine::Resources::Register(mesh, std::make_shared<engine::Mesh>(mesh));
    }
    // The paint stands for the three materials in the same way. They need no table, so they are
    // there even when it could not be read.
    if (!engine::Resources::Contains(kPaint)) {
        engine::Resources::Register(kPaint, std::make_shared<engine::Material>(kPaint));
        engine::Resources::Register(kBodyMaterial, std::make_shared<engine::Material>(kBodyMaterial));
        engine::Resources::Register(kFaceMaterial, std::make_shared<engine::Material>(kFaceMaterial));
    }
    // Registered without a table too; BuildRobot then makes a robot that lacks the controller, the
    // body meshes and the authored shapes.
    if (!engine::Prefabs::IsRegistered(kPlayerRobotPrefab))
        engine::Prefabs::Register(kPlayerRobotPrefab, BuildRobot);
    RegisterItemPrefabs();
}

// The prefabs are registered first because the instantiations below ask for them by name. The
// inventory must be in the manager already, or the slots and the armour pieces are left out.
game::PlayerController& BuildPlayer(World& world, Transform* arena, game::GameManager& manager) {
    RegisterPlayerRobotPrefabs();
    GameObject& go = world.CreateObject("Player", arena);
    auto& player = go.AddComponent<game::PlayerController>();
    Transform* t = &go.GetTransform();
    world.CreateObject("PlayerRobotParent", t).AddComponent<game::PlayerRobotParent>();
    // The player is still built when no robot comes back; its robot and level-up fields are then
    // left unset.
    if (auto* robot = engine::Prefabs::Instantiate<game::PlayerRobot>(kPlayerRobotPrefab, t)) {
        player.playerRobot = robot;
        if (Transform* lvlUp = robot->GetTransform().Find("LvlUpParticles"))
            player.go_lvlUpParticles = lvlUp->GetGameObject();
    }
    GameObject& shieldHolder = world.CreateObject("ShieldParent", t);
    player.shieldParentTransform = shieldHolder.GetTransform();
    player.weaponList = world.CreateObject("WeaponPool", t).AddComponent<game::WeaponPool>();
    player.playerCustomizer =
        world.CreateObject("PlayerCustomizer", t).AddComponent<game::PlayerCustomizer>();
    // Without a table both clips stay unset.
    if (const PlayerRobotTable* table = CurrentPlayerRobotTable()) {
        player.dmgClip = engine::AudioClip::Create(table->hit.name, table->hit.length);
        player.dmgNaydenClip = engine::AudioClip::Create(table->knockOut.name, table->knockOut.length);
    }

    // The inventory, built before the arena, holds the slots and the item templates.
    const game::InventoryMenu* inventory = manager.inventoryMenu.Get();
    // Null when either the inventory or its slots controller is absent; the player's three slots
    // are then left as they were.
    if (game::EquipSlotsController* slots = inventory ? inventory->equipSlotsController.Get() : nullptr) {
        player.armorTopSlot = slots->Slot(game::EquipSlotType::ARMOUR_TOP);
        player.armorBottomSlot = slots->Slot(game::EquipSlotType::ARMOUR_BOTTOM);
        player.shieldSlot = slots->Slot(game::EquipSlotType::SHIELD);
    }
    // Falls back to the player's own transform when there is no robot or it has no body, so the
    // armour pieces have a parent in either case.
    Transform* body =
        player.playerRobot && player.playerRobot->bodyTransform ? player.playerRobot->bodyTransform.Get() : t;
    BuildItemComponents(body, inventory ? inventory->equipTypePoolsController.Get() : nullptr);
    // Set at the end, so the manager receives a player whose robot, slots and armour are already
    // in place.
    manager.playerController = player;
    return player;
}

}  // namespace content

/*
 * Reads the boss table and turns its records into bosses in the scene, together with the stone,
 * poison and bullet prefabs. ParseBossTable checks the text through ReadBoss and ReadWeapon, and
 * one cache keeps the sound result. BuildBossRoot makes the monster's root and BuildBossBody adds
 * the model, parts, sounds, animation controller and weapons. BuildBoss does both at once, whereas
 * BuildBossOnNeed leaves the body to a builder that runs on first need. Those late builders look
 * their record up again by prefab name, so they follow a table loaded in the meantime.
 */
#include "content/enemies/BossContent.h"

#include <optional>

#include "content/core/AnimatorTable.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/scene/Builders.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/enemies/EnemyController.h"
#include "game/monsters/bosses/AngryLizardKing.h"
#include "game/monsters/bosses/BossAnimationController.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/monsters/bosses/Bullet.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"
#include "game/monsters/bosses/LizardKingChargeWeapon.h"
#include "game/monsters/bosses/LizardKingMissileWeapon.h"
#include "game/monsters/bosses/LizardKingShortWeapon.h"
#include "game/monsters/bosses/MachadzillaSoundManager.h"
#include "game/monsters/bosses/MechagodzillaWeapon.h"
#include "game/monsters/bosses/PoisonPrefab.h"
#include "game/monsters/bosses/Stone.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector3;
using engine::World;
using Kind = game::EnemyBossAttackType;

// The position of a name is the value of its enum member, as ReadKind casts the index. The order
// must follow game::EnemyBossAttackType, and a new name also needs the loop bound of 8 raised.
constexpr const char* kAttackNames[] = {"Combo",     "Continuing", "ChargedUnavoidable", "Counter",
                                        "TailBlow",  "FireBreath", "Short",              "Projectile"};

// "TailBlow" is found at index 4 and gives the kind of value 4. The match is exact, including
// case; an unknown name fails the reader and leaves `out` alone.
bool ReadKind(JsonObjectReader& r, const std::string& name, Kind& out) {
    for (int i = 0; i < 8; ++i)
        if (name == kAttackNames[i]) {
            out = static_cast<Kind>(i);
            return true;
        }
    r.Reject("attacks", "names an unknown attack kind " + name);
    return false;
}

// An absent field keeps the caller's value. The size is checked before the indexing below, which
// would otherwise run past a short array.
void ReadVec(JsonObjectReader& r, const char* name, Vector3& out) {
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Ok()) return;
    if (v.size() != 3) {
        r.Reject(name, "is not three numbers");
        return;
    }
    out = {v[0], v[1], v[2]};
}

// Appends to `out` in the order of the table. An entry without a "position" still adds a point,
// with Vector3's default value.
void ReadPositions(JsonObjectReader& r, const char* name, std::vector<Vector3>& out) {
    if (!r.Has(name)) return;
    for (JsonObjectReader& e : r.ReadObjects(name)) {
        Vector3 p;
        ReadVec(e, "position", p);
        out.push_back(p);
    }
}

// Leaves the record untouched when the sound is absent. Clip and AddSource take an empty clip name
// to mean that there is no sound.
void ReadSound(JsonObjectReader& r, const char* name, BossSoundRecord& out) {
    if (!r.Has(name)) return;
    JsonObjectReader s = r.ReadObject(name);
    s.Read("clip", out.clip);
    s.Read("length", out.length);
    s.Read("volume", out.volume);
    s.Read("loop", out.loop);
}

// Only the name and length are read, because these lists become bare clips through Clip, which
// uses nothing else; volume and looping belong to a source.
void ReadSounds(JsonObjectReader& r, const char* name, std::vector<BossSoundRecord>& out) {
    if (!r.Has(name)) return;
    for (JsonObjectReader& s : r.ReadObjects(name)) {
        BossSoundRecord sound;
        s.Read("clip", sound.clip);
        s.Read("length", sound.length);
        out.push_back(sound);
    }
}

// Fills one weapon and leaves any failure in the reader. `out` may then be half filled, so the
// caller must test w.Ok() before keeping it, as ReadBoss does.
void ReadWeapon(JsonObjectReader& w, BossWeaponRecord& out) {
    w.Read("kind", out.kind);
    // Checks only that Prefabs knows the kind as a component. Whether that component is a boss
    // weapon shows in BuildWeapon, once it has been created.
    if (w.Ok() && !engine::Prefabs::IsComponentKind(out.kind)) w.Reject("kind", "is not a boss weapon");
    if (w.Has("attackType")) {
        std::string kind;
        w.Read("attackType", kind);
        if (w.Ok()) ReadKind(w, kind, out.attackType);
    }
    ReadVec(w, "shotPoint", out.shotPoint);
    w.Read("missileMoveDuration", out.missileMoveDuration);
    // Tests the record's value whether or not the field was present, so the default must be above
    // 0 as well.
    if (w.Ok() && out.missileMoveDuration <= 0.0f) w.Reject("missileMoveDuration", "is not above 0");
    w.Read("missile", out.missile);
    ReadPositions(w, "effects", out.effects);
    if (w.Has("kindEffects"))
        for (JsonObjectReader& k : w.ReadObjects("kindEffects")) {
            std::string name;
            k.Read("kind", name);
            Kind kind = Kind::Combo;
            // Stops at the first unknown kind; the reader keeps the failure and the whole table is
            // refused.
            if (!k.Ok() || !ReadKind(k, name, kind)) return;
            std::vector<Vector3> positions;
            ReadPositions(k, "effects", positions);
            out.kindEffects.emplace_back(kind, std::move(positions));
        }
    ReadSound(w, "explosionSound", out.explosionSound);
}

// The monster is read first because later steps need it: the animator's name is made from its
// prefab, and the weak point is looked up among its body parts. An early return always leaves a
// failure in a reader, which ParseBossTable then finds.
void ReadBoss(JsonObjectReader& r, BossRecord& b) {
    JsonObjectReader m = r.ReadObject("monster");
    if (!r.Ok()) return;
    ReadMonsterRecord(m, b.monster);
    if (!m.Ok()) return;
    JsonObjectReader a = r.ReadObject("animator");
    if (!r.Ok()) return;
    // The controller belongs to the record and is handed to every boss built from it, so it must
    // not be changed for one boss alone. A prefab called "Rex" would give "Rex_Animator".
    b.animator = std::make_shared<engine::AnimatorController>(b.monster.prefab + "_Animator");
    if (!ReadAnimatorController(a, *b.animator)) return;
    r.Read("animationController", b.animationController);
    if (r.Ok() && !engine::Prefabs::IsComponentKind(b.animationController))
        r.Reject("animationController", "is not a boss animation controller");
    r.Read("soundManager", b.soundManager);
    if (r.Ok() && !engine::Prefabs::IsComponentKind(b.soundManager))
        r.Reject("soundManager", "is not a boss sound manager");
    // Keeps the table's order and any repeats; a name that ReadKind does not know ends the record.
    std::vector<std::string> attacks;
    r.Read("attacks", attacks);
    for (const std::string& name : attacks) {
        Kind kind = Kind::Combo;
        if (!ReadKind(r, name, kind)) return;
        b.attacks.push_back(kind);
    }
    // A boss needs at least one attack kind to choose from.
    if (r.Ok() && b.attacks.empty()) r.Reject("attacks", "is empty");
    r.Read("blocking_available", b.blocking_available);
    r.Read("blockedDamageMultiplier", b.blockedDamageMultiplier);
    r.Read("damagePercentToBreakChargeAttack", b.damagePercentToBreakChargeAttack);
    r.Read("attackChargeTime", b.attackChargeTime);
    r.Read("damageAttemptsContinuingAttack", b.damageAttemptsContinuingAttack);
    r.Read("comboAttackDamageTotal", b.comboAttackDamageTotal);
    r.Read("continuingAttackDamageTotal", b.continuingAttackDamageTotal);
    r.Read("chargedAttackDamageMax", b.chargedAttackDamageMax);
    r.Read("counterAttackDamage", b.counterAttackDamage);
    r.Read("shortAttackDamage", b.shortAttackDamage);
    r.Read("musicStartDelay", b.musicStartDelay);
    r.Read("delayBetweenActionsMin", b.delayBetweenActionsMin);
    r.Read("delayBetweenActionsMax", b.delayBetweenActionsMax);
    r.Read("playerPrepareAttackTimeToBlock", b.playerPrepareAttackTimeToBlock);
    r.Read("weakPoint", b.weakPoint);
    // Checked by name here because BuildBossBody finds the weak point by comparing object names
    // with it. The Ok test keeps this message from covering an earlier failure.
    if (r.Ok()) {
        bool listed = false;
        for (const BodyPartRecord& part : b.monster.bodyParts) listed = listed || part.name == b.weakPoint;
        if (!listed) r.Reject("weakPoint", "is not among the boss's body parts");
    }
    // Only time and value are stored; BuildBossBody adds the tangents.
    if (r.Has("curveOnBlocked"))
        for (JsonObjectReader& k : r.ReadObjects("curveOnBlocked")) {
            float t = 0.0f, v = 0.0f;
            k.Read("time", t);
            k.Read("value", v);
            b.curveOnBlocked.emplace_back(t, v);
        }
    if (r.Has("whiteBlinkColors"))
        for (JsonObjectReader& c : r.ReadObjects("whiteBlinkColors")) {
            std::vector<float> v;
            c.Read("rgba", v);
            // The count must be checked before the four values are indexed, and a colour that
            // fails is never stored.
            if (c.Ok() && v.size() != 4) c.Reject("rgba", "is not four numbers");
            if (!c.Ok()) return;
            b.whiteBlinkColors.push_back({v[0], v[1], v[2], v[3]});
        }
    // The whole group is optional, and so is each sound in it, since ReadSound and ReadSounds
    // return at once for a missing name.
    if (r.Has("sounds")) {
        JsonObjectReader s = r.ReadObject("sounds");
        ReadSound(s, "teasing", b.teasing);
        ReadSound(s, "continuing", b.continuing);
        ReadSound(s, "charge", b.charge);
        ReadSound(s, "unavoidable", b.unavoidable);
        ReadSound(s, "short", b.shortSound);
        ReadSound(s, "fireBreathe", b.fireBreathe);
        ReadSounds(s, "comboClips", b.comboClips);
        ReadSounds(s, "dmgClips", b.dmgClips);
        ReadSound(s, "ggClip", b.ggClip);
        ReadSound(s, "noDmgClip", b.noDmgClip);
    }
    // The order matters: BuildBossBody takes the first weapon that can be built as the boss's
    // current one.
    if (r.Has("weapons"))
        for (JsonObjectReader& w : r.ReadObjects("weapons")) {
            BossWeaponRecord weapon;
            ReadWeapon(w, weapon);
            if (!w.Ok()) return;
            b.weapons.push_back(std::move(weapon));
        }
}

// Made on the first call, so it does not depend on the order in which static objects are
// initialised. The parser's type selects the ParseBossTable that takes a reader. From then on the
// cache is in the list that ResetTableCaches walks.
TableCache<BossTable>& Cache() {
    static TableCache<BossTable> cache("bosses.json", "the boss table", ParseBossTable);
    return cache;
}

// An empty name gives a null clip, so whoever plays a clip field filled from here must expect
// null.
engine::AudioClipRef Clip(const BossSoundRecord& s) {
    return s.clip.empty() ? nullptr : engine::AudioClip::Create(s.clip, s.length);
}

// Without a clip name it creates no object at all and returns null, which then stands in the
// weapon's or sound manager's field.
engine::AudioSource* AddSource(World& world, const std::string& name, Transform* parent, const BossSoundRecord& s) {
    if (s.clip.empty()) return nullptr;
    auto& source = AddOn<engine::AudioSource>(world, name, parent);
    source.clip = Clip(s);
    source.volume = s.volume;
    source.loop = s.loop;
    return &source;
}

// The position is local to `parent`, so the effect moves along with it.
engine::ParticleSystem* Effect(World& world, const std::string& name, Transform* parent, Vector3 position) {
    engine::ParticleSystem& fx = AddMonsterEffect(world, name, parent);
    fx.GetTransform().localPosition = position;
    return &fx;
}

// Two positions under the name "Effect" make the objects Effect0 and Effect1, and both are
// appended to `out`.
void AddEffects(World& world, const std::string& name, Transform* parent, const std::vector<Vector3>& positions,
                game::EnemyBossWeaponAbstract::Effects& out) {
    for (size_t i = 0; i < positions.size(); ++i)
        out.emplace_back(Effect(world, name + std::to_string(i), parent, positions[i]));
}

// Chooses the weapon's effect list for an attack kind. Null means that this weapon has no list for
// the kind, and BuildWeapon then builds none of the record's effects for it.
game::EnemyBossWeaponAbstract::Effects* KindList(game::EnemyBossWeaponAbstract& weapon, Kind kind) {
    switch (kind) {
        case Kind::Combo: return &weapon._comboAttackWeapoEffects;
        case Kind::Continuing: return &weapon._continuingAttackWeapoEffects;
        case Kind::ChargedUnavoidable: return &weapon._chargeAttackWeapoEffects;
        case Kind::Counter: return &weapon._counterAttackWeapoEffects;
        // Only MechagodzillaWeapon has a fire breath list, hence the cast; on another weapon the
        // kind counts as having none.
        case Kind::FireBreath:
            if (auto* mecha = dynamic_cast<game::MechagodzillaWeapon*>(&weapon)) return &mecha->_fireBreatheWeapoEffects;
            return nullptr;
        default: return nullptr;
    }
}

// Creates the weapon's object under the model, adds the component by its kind name and fills it
// from the record. Null means that the kind is known but is not a boss weapon; the caller then
// leaves it out of the boss's list.
game::EnemyBossWeaponAbstract* BuildWeapon(World& world, Transform& model, const BossWeaponRecord& w, size_t index) {
    GameObject& object = world.CreateObject("Weapon" + std::to_string(index), &model);
    auto* weapon = dynamic_cast<game::EnemyBossWeaponAbstract*>(engine::Prefabs::AddKind(w.kind, object));
    if (!weapon) {
        engine::Log::Error("a boss weapon of kind " + w.kind + " is no boss weapon");
        return nullptr;
    }
    weapon->_attackType = w.attackType;
    weapon->_missileMoveDuration = w.missileMoveDuration;
    // One point serves both the single and the continuing shot, so moving it moves both.
    GameObject& point = world.CreateObject("ShotPoint", &object.GetTransform());
    point.GetTransform().localPosition = w.shotPoint;
    weapon->_attackShotPoint = &point.GetTransform();
    weapon->_continuingAttackShotPoint = &point.GetTransform();
    weapon->_bulletPrefab = w.missile;
    // This weapon has a missile field of its own beside the common bullet one, so both get the
    // same prefab name.
    if (auto* missiles = dynamic_cast<game::LizardKingMissileWeapon*>(weapon)) missiles->_missilePrefab = w.missile;
    AddEffects(world, "Effect", &object.GetTransform(), w.effects, weapon->_attackWeapoEffects);
    for (const auto& [kind, positions] : w.kindEffects)
        if (auto* list = KindList(*weapon, kind)) AddEffects(world, "KindEffect", &object.GetTransform(), positions, *list);
    // May be null when the record names no clip. Just the charge and short weapons below have a
    // field for it; on another kind the source is created but stays unlinked here.
    engine::AudioSource* explosion = AddSource(world, "ExplosionSound", &object.GetTransform(), w.explosionSound);
    if (auto* charge = dynamic_cast<game::LizardKingChargeWeapon*>(weapon)) charge->_explosionSound = explosion;
    if (auto* shortWeapon = dynamic_cast<game::LizardKingShortWeapon*>(weapon)) shortWeapon->_explosionSound = explosion;
    return weapon;
}

// BuildMonsterBody asks for an enemy table, but a boss's record comes from the boss table, so an
// empty one is passed. It is static because it is handed out by reference.
const EnemyTable& NoMonsterTable() {
    static const EnemyTable table;
    return table;
}

// The model is a child object while the root itself is its parent field. The trail hangs beside
// the model, so turning or scaling the model does not affect it.
GameObject& BuildStone(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("BossStone", parent);
    auto& stone = root.AddComponent<game::Stone>();
    GameObject& model = world.CreateObject("Model", &root.GetTransform());
    AddMonsterRenderer(model, nullptr);
    stone._model = &model.GetTransform();
    stone._modelParent = &root.GetTransform();
    stone._trailEffect = Effect(world, "Trail", &root.GetTransform(), Vector3::Zero());
    return root;
}

// The drops effect is only a child of the root; no field of PoisonPrefab is set to it here.
GameObject& BuildPoison(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("BossPoison", parent);
    root.AddComponent<game::PoisonPrefab>();
    Effect(world, "Drops", &root.GetTransform(), Vector3::Zero());
    return root;
}

// The extra ModelParent level lets the model be moved or hidden apart from the root. Both effects
// hang on the root, so hiding the model leaves the trail and the explosion showing.
GameObject& BuildBullet(World& world, Transform* parent) {
    GameObject& root = world.CreateObject("BossBullet", parent);
    auto& bullet = root.AddComponent<game::Bullet>();
    GameObject& modelParent = world.CreateObject("ModelParent", &root.GetTransform());
    GameObject& model = world.CreateObject("Model", &modelParent.GetTransform());
    AddMonsterRenderer(model, nullptr);
    bullet._model = &model;
    bullet._modelParent = &modelParent;
    bullet._trailEffect = Effect(world, "Trail", &root.GetTransform(), Vector3::Zero());
    bullet._explosionEffect = Effect(world, "Explosion", &root.GetTransform(), Vector3::Zero());
    return root;
}

}  // namespace

// Returns a pointer into the table's own vector, so it is good only until the table is replaced or
// forgotten. Code that runs later should keep the prefab name and look it up again.
const BossRecord* BossTable::Find(std::string_view prefab) const {
    for (const BossRecord& b : bosses)
        if (b.monster.prefab == prefab) return &b;
    return nullptr;
}

// Fills a local table and moves it into `out` at the very end, so a refused text leaves `out` as
// it was.
bool ParseBossTable(engine::JsonObjectReader& reader, BossTable& out, std::string& error) {
    BossTable table;
    if (!reader.Has("bosses")) reader.Reject("bosses", "is missing");
    if (reader.Ok())
        for (JsonObjectReader& r : reader.ReadObjects("bosses")) {
            BossRecord b;
            ReadBoss(r, b);
            // A repeated prefab refuses the table, because Find would only ever return the first
            // of the two. The test must come before the push, or the record would find itself.
            if (r.Ok() && table.Find(b.monster.prefab)) r.Reject("monster", "repeats an earlier boss");
            if (!r.Ok()) break;
            table.bosses.push_back(std::move(b));
        }
    // Failures of the nested readers are expected to show in the outer one, which is why breaking
    // out of the loop is enough.
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(table);
    return true;
}

// Checks a text directly, without going through the cache: the result goes to `out` and the kept
// table does not change.
bool ParseBossTable(std::string_view text, const std::string& label, BossTable& out, std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, label);
    return ParseBossTable(reader, out, error);
}

bool LoadBossTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& BossTableCache() {
    return Cache();
}

// Reads the content folder's table on the first call. After a failure nothing is kept, so each
// further call tries again and logs again; callers must handle null.
const BossTable* CurrentBossTable() {
    return Cache().Find();
}

namespace {

// The monster's root; the boss kind on it, with its type, or none when the kind is no boss.
game::EnemyBossAbstract* BuildBossRoot(World& world, Transform* parent, const BossRecord& b, GameObject*& rootObject,
                                       game::Enemy*& enemy) {
    // `enemy` is set even when the monster is no boss, so the callers can tell that case from
    // having no enemy at all.
    enemy = BuildMonsterRoot(world, parent, b.monster, rootObject);
    auto* boss = dynamic_cast<game::EnemyBossAbstract*>(enemy);
    if (boss) boss->enemyType = game::EnemyType::BOSS;
    return boss;
}

// The monster's body, then what a boss adds to it.
void BuildBossBody(World& world, const BossRecord& b, game::EnemyBossAbstract* boss) {
    // Comes first because the rest looks for what it creates: the animator among the root's
    // children and the weak point among the body parts.
    BuildMonsterBody(world, NoMonsterTable(), b.monster, *boss);
    GameObject& root = boss->GetGameObject();
    engine::Animator* animator = root.GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->SetController(b.animator);
    // Without an animator the root stands in for the model, so the weapons and the animation
    // controller still have an object to sit on.
    Transform& model = animator ? animator->GetTransform() : root.GetTransform();
    boss->_enemyModel = &model.GetGameObject();

    // From here the record's values are copied, so a table loaded later does not change a boss
    // whose body is already built.
    boss->_availableAttacks = b.attacks;
    boss->blocking_available = b.blocking_available;
    boss->blockedDamageMultiplier = b.blockedDamageMultiplier;
    boss->damagePercentToBreakChargeAttack = b.damagePercentToBreakChargeAttack;
    boss->_attackChargeTime = b.attackChargeTime;
    boss->damageAttemptsContinuingAttack = b.damageAttemptsContinuingAttack;
    boss->comboAttackDamageTotal = b.comboAttackDamageTotal;
    boss->continuingAttackDamageTotal = b.continuingAttackDamageTotal;
    boss->chargedAttackDamageMax = b.chargedAttackDamageMax;
    boss->counterAttackDamage = b.counterAttackDamage;
    boss->shortAttackDamage = b.shortAttackDamage;
    boss->musicStartDelay = b.musicStartDelay;
    boss->delayBetweenActionsMin = b.delayBetweenActionsMin;
    boss->delayBetweenActionsMax = b.delayBetweenActionsMax;
    boss->playerPrepareAttackTimeToBlock = b.playerPrepareAttackTimeToBlock;
    // An empty list leaves the component's own curve in place. Both tangents are 0, so the curve
    // is level at each key.
    if (!b.curveOnBlocked.empty()) {
        std::vector<engine::Keyframe> keys;
        for (const auto& [t, v] : b.curveOnBlocked) keys.push_back({t, v, 0.0f, 0.0f});
        boss->curveOnBlocked = engine::AnimationCurve(std::move(keys));
    }

    for (const engine::Ref<game::EnemyModule>& part : boss->bodyParts) {
        if (!part || part->GetGameObject().name != b.weakPoint) continue;
        auto* weak = dynamic_cast<game::BossWeakPoint*>(part.Get());
        // The table check proved only that a part of this name exists; its type can be tested only
        // now. The boss then goes on without a weak point.
        if (!weak) {
            engine::Log::Error(b.monster.prefab + ": its weak point " + b.weakPoint + " is no weak-point kind");
            break;
        }
        boss->weakPoint = weak;
        weak->damagePE = Effect(world, "DamagePE", &weak->GetTransform(), Vector3::Zero());
        // Hung on the model rather than on the weak point, so it does not depend on that object
        // staying active. The position is the weak point's local one read against the model, which
        // puts the two together when the part is a direct child of the model.
        weak->destroyPE = Effect(world, "DestroyPE", &model, weak->GetTransform().localPosition);
        weak->blinkPE = Effect(world, "BlinkPE", &weak->GetTransform(), Vector3::Zero());
        weak->blinkGO = &weak->blinkPE->GetGameObject();
    }

    GameObject& soundObject = world.CreateObject("Sounds", &root.GetTransform());
    // Null when the kind is not a boss sound manager. The boss then gets no manager from here, and
    // the controller below is handed null.
    auto* sound = dynamic_cast<game::EnemySoundManagerAbstract*>(engine::Prefabs::AddKind(b.soundManager, soundObject));
    if (sound) {
        Transform* s = &soundObject.GetTransform();
        sound->_teasingSound = AddSource(world, "Teasing", s, b.teasing);
        sound->_continuingSound = AddSource(world, "Continuing", s, b.continuing);
        sound->_chargeSound = AddSource(world, "Charge", s, b.charge);
        sound->_unavoidableSound = AddSource(world, "Unavoidable", s, b.unavoidable);
        sound->_shortSound = AddSource(world, "Short", s, b.shortSound);
        // Created even without a clip of its own: this one source is there for the several combo
        // clips listed beside it.
        sound->_comboSource = &AddOn<engine::AudioSource>(world, "Combo", s);
        for (const BossSoundRecord& c : b.comboClips) sound->_comboClips.push_back(Clip(c));
        if (auto* mecha = dynamic_cast<game::MachadzillaSoundManager*>(sound))
            mecha->_fireBreatheSound = AddSource(world, "FireBreathe", s, b.fireBreathe);
        boss->_enemySound = sound;
    }

    // Added after the sound manager because it keeps a pointer to it. It sits on the model's
    // object, the same one as the animator when there is one.
    auto* controller =
        dynamic_cast<game::BossAnimationController*>(engine::Prefabs::AddKind(b.animationController, model.GetGameObject()));
    if (controller) {
        controller->_animator = animator;
        controller->_enemyBossAbstract = boss;
        controller->_enemySound = sound;
        boss->_animationController = controller;
    }

    // The index counts records, not built weapons: if the second of three fails, the third is
    // still named Weapon2 but stands at index 1 of the boss's list.
    for (size_t i = 0; i < b.weapons.size(); ++i)
        if (game::EnemyBossWeaponAbstract* weapon = BuildWeapon(world, model, b.weapons[i], i)) {
            boss->_weapons.emplace_back(weapon);
            if (!boss->_weapon) boss->_weapon = weapon;
        }

    // Must follow the weapon loop, since it clears the current weapon which that loop has just
    // set.
    if (auto* king = dynamic_cast<game::AngryLizardKing*>(boss)) {
        king->colorsToTweenWhiteBlinkList = b.whiteBlinkColors;
        king->stoneDebrisParts = Effect(world, "StoneDebris", &root.GetTransform(), Vector3::Zero());
        for (const BossSoundRecord& c : b.dmgClips) king->dmgClips.push_back(Clip(c));
        king->ggClip = Clip(b.ggClip);
        king->noDmgClip = Clip(b.noDmgClip);
        // Its weapons are looked up by kind at each event; none is current before the first.
        king->_weapon = nullptr;
    }
}

}  // namespace

// Builds root and body in one go, for a caller that wants the finished boss. A record whose kind
// is not a boss still gives a usable object, with a plain monster's body. BuildMonsterRoot must
// have set the root by the return, as it is dereferenced there.
GameObject& BuildBoss(World& world, Transform* parent, const BossRecord& b) {
    GameObject* rootObject = nullptr;
    game::Enemy* enemy = nullptr;
    if (game::EnemyBossAbstract* boss = BuildBossRoot(world, parent, b, rootObject, enemy)) {
        BuildBossBody(world, b, boss);
    } else if (enemy) {
        engine::Log::Error(b.monster.prefab + ": its kind is no boss; it stays a monster");
        BuildMonsterBody(world, NoMonsterTable(), b.monster, *enemy);
    }
    return *rootObject;
}

// Creates only the root and leaves the body to a builder. Unlike BuildBoss it does not fall back
// to a monster: a root that is no boss is destroyed and null is returned, so the bosses' list
// holds real bosses only.
game::EnemyBossAbstract* BuildBossOnNeed(World& world, Transform* parent, const BossRecord& b) {
    GameObject* rootObject = nullptr;
    game::Enemy* enemy = nullptr;
    game::EnemyBossAbstract* boss = BuildBossRoot(world, parent, b, rootObject, enemy);
    if (!boss) {
        if (enemy) engine::Log::Error(b.monster.prefab + ": its kind is no boss; it is left out of the bosses");
        world.Destroy(rootObject);
        return nullptr;
    }
    // The prefab name is copied because the record `b` lives in a table that may be replaced
    // before the body is wanted. The world and the boss are held by reference and pointer, so both
    // must still exist when the builder runs.
    boss->body.SetBuilder([&world, boss, prefab = b.monster.prefab] {
        // Read when built, as the prefab's builder does: a table loaded later counts.
        const BossTable* current = CurrentBossTable();
        const BossRecord* record = current ? current->Find(prefab) : nullptr;
        if (!record) {
            engine::Log::Error(prefab + ": no record in the boss table; it stays without a body");
            return;
        }
        BuildBossBody(world, *record, boss);
    });
    return boss;
}

// The three shot prefabs are registered before the table is looked at, so they are available even
// when it cannot be read. Each boss's builder keeps only its prefab name and finds the record when
// it runs; if the record has gone, it returns an empty object of that name, as a builder must
// return something.
void RegisterBossPrefabs() {
    engine::Prefabs::Register("BossStone", BuildStone);
    engine::Prefabs::Register("BossPoison", BuildPoison);
    engine::Prefabs::Register("BossBullet", BuildBullet);
    const BossTable* table = CurrentBossTable();
    if (!table) return;
    for (const BossRecord& b : table->bosses)
        engine::Prefabs::Register(b.monster.prefab, [prefab = b.monster.prefab](World& world, Transform* parent) -> GameObject& {
            const BossTable* current = CurrentBossTable();
            const BossRecord* record = current ? current->Find(prefab) : nullptr;
            if (!record) {
                engine::Log::Error(prefab + ": no record in the boss table; it stays a bare object");
                return world.CreateObject(prefab, parent);
            }
            return BuildBoss(world, parent, *record);
        });
}

// Puts the table's bosses under the director, all at the same `position`. They are added in table
// order, without those that BuildBossOnNeed refused, so an index in the director's list can differ
// from the one in the table.
void BuildBosses(World& world, game::EnemyController& director, Vector3 position) {
    RegisterBossPrefabs();
    const BossTable* table = CurrentBossTable();
    if (!table) return;
    // Each boss stands in an anchor where the monsters stand: its own local position is the
    // rest pose its blocked-hit push-back starts from.
    for (const BossRecord& b : table->bosses) {
        GameObject& anchor = world.CreateObject(b.monster.prefab + "_Anchor", &director.GetTransform());
        anchor.GetTransform().localPosition = position;
        if (game::EnemyBossAbstract* boss = BuildBossOnNeed(world, &anchor.GetTransform(), b)) {
            // Starts the boss at its `posFrom` relative to the anchor; the body is not built yet
            // and will appear wherever the root is by then.
            boss->GetTransform().localPosition = boss->posFrom;
            director.bosses.emplace_back(boss);
        }
    }
}

}  // namespace content

/*
 * Turns planets.json into the planet map of the scene. The text is parsed into a PlanetsTable,
 * checked, and kept in one cache; BuildPlanets later takes its own copy and sets out the ring of
 * planets, their neighbours, arena locations and monsters at once. Each planet's body and the
 * map's effects are only registered as builders, which run later against the same table or numbers
 * copied from it. Those builders index and cast table values without checking them again, so every
 * limit they rely on has to be enforced while parsing.
 */
#include "content/planets/PlanetsContent.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/planets/MissionCardContent.h"
#include "content/planets/PlanetsHudContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/ArrowRenderer.h"
#include "game/planets/Lootbox_Planet_Simple.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequenceArrowsPool.h"
#include "game/planets/SequencesController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// One entry of the "planets" list. ParseInto accepts it only when `type` equals its position in
// the list, so the same number serves as list index, planet type and place on the ring.
struct PlanetRecord {
    int type = 0;
    // Ends up in the object's name, as in "Planet_EARTH", and in the warnings about locations or
    // monsters that can't be found.
    std::string name;
    std::vector<float> rotSpeed{0.0f, 25.0f, 0.0f};
    // Names without their prefix: FindLocation puts "Background_" in front before it compares. The
    // names in `enemies` are matched exactly as written.
    std::vector<std::string> backgrounds;
    std::vector<std::string> enemies;
    int unlockBoxType = 1;
    int unlockBoxes = 1;
};

// A mission of a pattern as written in the table. `prev` and `next` hold indexes into the same
// pattern's mission list, kept as floats because they are read as number lists; BuildSequences
// turns them into references between components.
struct SequenceMissionRecord {
    // x and y on the plane of the pointers' clock; z is set to 0 when the mission is built.
    std::vector<float> pos;
    std::vector<float> prev;
    std::vector<float> next;
    int hard = 0;
};

// A sequence layout: its missions, and the box with the missions that lead to it. Ids start at 1
// and can't repeat, and each planet gets its own built copy of every pattern.
struct SequencePatternRecord {
    int id = 0;
    bool specificHardTypes = false;
    std::vector<SequenceMissionRecord> missions;
    std::vector<float> boxPos;
    std::vector<float> boxPrev;
};

// The look of a sequence's arrows; the arc reaches its target at a world scale of 0.35.
struct ArrowRecord {
    // These values are copied unchanged into each ArrowRenderer of the pool, except the colour,
    // which goes to the material of the segment they share as a template.
    float height = 0.5f;
    float segmentLength = 0.5f;
    float fadeDistanceA = 1.5f;
    float fadeDistanceB = 1.5f;
    float speed = 1.0f;
    float segmentScale = 1.0f;
    engine::Color color{1.0f, 0.85f, 0.3f, 1.0f};
};

// All of planets.json in checked form. A table that fell back to the built-in planet has not been
// through ParseInto, so it keeps these defaults, has no patterns and holds one planet instead of
// five.
struct PlanetsTable {
    float ringRadius = 30.0f;
    float clockRadius = 5.0f;
    float clockAngleStep = 180.0f;
    float clockAnglesMaxOffset = 40.0f;
    float clockYMaxOffsetOut = 2.7f;
    float clockYMaxOffsetIn = -2.5f;
    // The parser demands that the second number of each delay pair be above the first: 4 with 7
    // passes, 7 with 7 is refused.
    int sequenceDelayMin = 4;
    int sequenceDelayMaxPlusOne = 7;
    int challengeDelayMin = 3;
    int challengeDelayMaxPlusOne = 6;
    float pointerScale = 1.0f;
    // Both curves are flat lists with four numbers per key. An empty list is valid and means that
    // the curve already set on the map stays.
    std::vector<float> checkMarkCurve;
    std::vector<float> rotateCurve;
    float planetsRotatorTime = 0.3f;
    int areaClearedEffects = 2;
    std::vector<float> areaClearedColors;  // four numbers per effect
    int sequenceArrows = 8;
    ArrowRecord arrow;
    std::vector<PlanetRecord> planets;
    std::vector<SequencePatternRecord> patterns;
    MissionCardLayout missionCard;
};

// Mission indexes of a pattern: whole numbers below `missions`.
bool Indexes(const std::vector<float>& v, size_t missions) {
    // Negative and fractional values are turned away before the cast to size_t, which would wrap
    // or truncate them. With 3 missions, 2 passes while 3, 1.5 and -1 fail.
    for (float f : v)
        if (f < 0.0f || f != std::floor(f) || static_cast<size_t>(f) >= missions) return false;
    // An empty list gets here too and passes, which suits a first mission without predecessors. A
    // caller that needs at least one entry must test for that itself, as the box check does.
    return true;
}

// Reads and checks the patterns one by one. A refusal doesn't leave the loop, and the faulty
// record may still be added to the table; this does no harm because ParseInto hands nothing over
// unless the reader is still Ok at the end.
void ReadPatterns(engine::JsonObjectReader& r, PlanetsTable& t) {
    // Without the key the list stays empty, and BuildPlanetBody then builds no sequences for any
    // planet.
    if (!r.Has("sequencePatterns")) return;
    for (engine::JsonObjectReader& p : r.ReadObjects("sequencePatterns")) {
        SequencePatternRecord rec;
        p.Read("id", rec.id);
        p.Read("specificHardTypes", rec.specificHardTypes);
        for (engine::JsonObjectReader& m : p.ReadObjects("missions")) {
            SequenceMissionRecord mission;
            m.Read("pos", mission.pos);
            m.Read("prev", mission.prev);
            m.Read("next", mission.next);
            m.Read("hard", mission.hard);
            // BuildSequences reads pos[0] and pos[1] without looking at the size, so exactly two
            // numbers are required here.
            if (mission.pos.size() != 2) m.Reject("pos", "needs two numbers");
            // The number is later cast straight to game::MissionHardType, which makes this the
            // only guard on its range.
            if (mission.hard < 0 || mission.hard > 2) m.Reject("hard", "must be 0 (EASY), 1 (MEDIUM) or 2 (HARD)");
            rec.missions.push_back(std::move(mission));
        }
        engine::JsonObjectReader box = p.ReadObject("box");
        box.Read("pos", rec.boxPos);
        box.Read("prev", rec.boxPrev);
        // Links can be judged only now that the pattern's whole mission list is read, since a
        // mission may name one that comes after it: mission 0 may well have 1 in its `next`.
        const size_t n = rec.missions.size();
        // The upper bound is the number of pointers BuildPlanetBody makes for a planet, so a
        // pattern never has more missions than there are pointers.
        if (n < 1 || n > static_cast<size_t>(game::PlanetScene::POINTERS_AMOUNT))
            p.Reject("missions", "needs one to five missions");
        for (const SequenceMissionRecord& m : rec.missions)
            if (!Indexes(m.prev, n) || !Indexes(m.next, n)) p.Reject("missions", "link to a mission the pattern lacks");
        if (rec.boxPos.size() != 2) p.Reject("box", "needs a pos of two numbers");
        // Indexes accepts an empty list, hence the separate test: a box that no mission leads to
        // is refused.
        if (rec.boxPrev.empty() || !Indexes(rec.boxPrev, n)) p.Reject("box", "needs missions of the pattern leading in");
        if (rec.id < 1) p.Reject("id", "must be 1 or more");
        // Compared with the patterns already taken, before this one joins them, so a record never
        // clashes with itself. Of two equal ids the later one is reported.
        for (const SequencePatternRecord& other : t.patterns)
            if (other.id == rec.id) p.Reject("id", "is used twice");
        t.patterns.push_back(std::move(rec));
    }
}

// Caps the ring and clock radii from zero upwards, and the clock's two vertical offsets in both
// directions.
constexpr float kMaxLength = 10000.0f;  // world units or seconds; far past any scene
constexpr int kMaxDelay = 1000;         // packs
constexpr int kMaxListed = 64;          // patterns, locations, enemies, effects, arrows

// Segments per arrow grow with the arc over the spacing, so both stay well away from zero.
void ReadArrow(engine::JsonObjectReader& r, ArrowRecord& a) {
    // Without the object all the defaults of ArrowRecord stand.
    if (!r.Has("sequenceArrow")) return;
    engine::JsonObjectReader o = r.ReadObject("sequenceArrow");
    ReadNumber(o, "height", a.height, 0.05f, 100.0f);
    ReadNumber(o, "segmentLength", a.segmentLength, 0.05f, 100.0f);
    // Unlike the height and the spacing, the fade distances and the segment scale may be zero, and
    // the speed may be negative.
    ReadNumber(o, "fadeDistanceA", a.fadeDistanceA, 0.0f, 100.0f);
    ReadNumber(o, "fadeDistanceB", a.fadeDistanceB, 0.0f, 100.0f);
    ReadNumber(o, "speed", a.speed, -100.0f, 100.0f);
    ReadNumber(o, "segmentScale", a.segmentScale, 0.0f, 100.0f);
    ReadColor(o, "color", a.color);
}

// Accepts an empty list, which CurveOf later answers with its fallback. Otherwise the length must
// be a multiple of four: 8 numbers make two keys, 6 are refused.
bool CurveKeys(engine::JsonObjectReader& r, const char* name, const std::vector<float>& v) {
    if (v.empty() || v.size() % 4 == 0) return true;
    r.Reject(name, "needs keys of four numbers");
    return false;
}

// The banner picks its colour by the effect's index, so every effect needs one.
void AreaColours(engine::JsonObjectReader& r, const PlanetsTable& t) {
    // The checks run from shape to range to count and stop at the first refusal, so the division
    // by four in the last one works on whole colours. Two effects need at least 8 numbers; more
    // are allowed, and an empty list passes only when areaClearedEffects is 0.
    const std::vector<float>& v = t.areaClearedColors;
    if (v.size() % 4 != 0) {
        r.Reject("areaClearedColors", "needs colours of four numbers");
        return;
    }
    // The range test is written as a negated "inside" so that a NaN, for which every comparison is
    // false, is refused as well.
    for (float f : v)
        if (!(f >= 0.0f && f <= 1.0f)) {
            r.Reject("areaClearedColors", "needs numbers from 0 to 1");
            return;
        }
    if (v.size() / 4 < static_cast<size_t>(t.areaClearedEffects))
        r.Reject("areaClearedColors", "needs a colour for each of the areaClearedEffects");
}

// Groups a flat list by fours, so 8 numbers give two colours, in the effects' order. The bound on
// i + 3 keeps the reads inside the list, an incomplete group at the end would be dropped, and an
// empty list gives no colours.
std::vector<engine::Color> ColoursOf(const std::vector<float>& v) {
    std::vector<engine::Color> out;
    for (size_t i = 0; i + 3 < v.size(); i += 4) out.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    return out;
}

// Declared ahead of its body because Cache() has to name it when it constructs the cache.
bool ParseInto(engine::JsonObjectReader& root, PlanetsTable& out, std::string& error);

// The single home of the parsed table, created on the first call. Parsing from text, loading from
// a folder and building the scene all go through this one instance, so they share whichever table
// it holds.
TableCache<PlanetsTable>& Cache() {
    static TableCache<PlanetsTable> cache("planets.json", "the planets table", ParseInto);
    return cache;
}

}  // namespace

// The five planets, one per planet type, each with a location; anything else refuses the table.
namespace {

// Works on a local table and moves it to `out` only once everything has passed, so on failure the
// caller's table is untouched and `error` carries the reader's message. Checks that involve
// several values come after those values have been read.
bool ParseInto(engine::JsonObjectReader& r, PlanetsTable& out, std::string& error) {
    PlanetsTable t;
    ReadNumber(r, "ringRadius", t.ringRadius, 0.0f, kMaxLength);
    ReadNumber(r, "clockRadius", t.clockRadius, 0.0f, kMaxLength);
    ReadNumber(r, "clockAngleStep", t.clockAngleStep, -360.0f, 360.0f);
    ReadNumber(r, "clockAnglesMaxOffset", t.clockAnglesMaxOffset, 0.0f, 360.0f);
    ReadNumber(r, "clockYMaxOffsetOut", t.clockYMaxOffsetOut, -kMaxLength, kMaxLength);
    ReadNumber(r, "clockYMaxOffsetIn", t.clockYMaxOffsetIn, -kMaxLength, kMaxLength);
    ReadCount(r, "missionsSequence_packsDelay_min", t.sequenceDelayMin, 0, kMaxDelay);
    ReadCount(r, "missionsSequence_packsDelay_maxPlusOne", t.sequenceDelayMaxPlusOne, 1, kMaxDelay);
    ReadCount(r, "challengeMission_packsDelay_min", t.challengeDelayMin, 0, kMaxDelay);
    ReadCount(r, "challengeMission_packsDelay_maxPlusOne", t.challengeDelayMaxPlusOne, 1, kMaxDelay);
    ReadNumber(r, "pointerScale", t.pointerScale, 0.0f, 100.0f);
    r.Read("checkMarkCurve", t.checkMarkCurve);
    r.Read("rotateCurve", t.rotateCurve);
    ReadNumber(r, "planetsRotatorTime", t.planetsRotatorTime, 0.0f, 60.0f);
    ReadCount(r, "areaClearedEffects", t.areaClearedEffects, 0, kMaxListed);
    r.Read("areaClearedColors", t.areaClearedColors);
    ReadCount(r, "sequenceArrows", t.sequenceArrows, 0, kMaxListed);
    ReadPatterns(r, t);
    ReadArrow(r, t.arrow);
    ReadMissionCardLayout(r, t.missionCard);
    // Tested only while nothing has been refused so far, so the count is judged on a list that was
    // read cleanly.
    if (r.Ok() && t.patterns.size() > static_cast<size_t>(kMaxListed))
        r.Reject("sequencePatterns", "holds more than " + std::to_string(kMaxListed) + " patterns");
    // ReadCount checks each number against fixed limits alone; the relation between the two needs
    // its own test, here and for the challenge pair below.
    if (t.sequenceDelayMaxPlusOne <= t.sequenceDelayMin)
        r.Reject("missionsSequence_packsDelay_maxPlusOne", "must be above the minimum");
    if (t.challengeDelayMaxPlusOne <= t.challengeDelayMin)
        r.Reject("challengeMission_packsDelay_maxPlusOne", "must be above the minimum");
    for (engine::JsonObjectReader& p : r.ReadObjects("planets")) {
        PlanetRecord rec;
        p.Read("type", rec.type);
        p.Read("name", rec.name);
        p.Read("rotSpeed", rec.rotSpeed);
        p.Read("backgrounds", rec.backgrounds);
        p.Read("enemies", rec.enemies);
        p.Read("unlockBoxType", rec.unlockBoxType);
        ReadCount(p, "unlockBoxes", rec.unlockBoxes, 0, 100);
        // The number of planets read so far is the type expected next: the third entry must say 2.
        // This also rules out duplicates and gaps, and lets the builders use a list index as the
        // planet's number.
        if (rec.type != static_cast<int>(t.planets.size())) p.Reject("type", "must follow the planet order 0 to 4");
        // BuildPlanets copies elements 0 to 2 without a size check.
        if (rec.rotSpeed.size() != 3) p.Reject("rotSpeed", "needs three numbers");
        // Only the number of names is checked here. Whether a location or monster of that name
        // exists is found out in BuildPlanets, which warns and carries on.
        if (rec.backgrounds.empty() || rec.backgrounds.size() > static_cast<size_t>(kMaxListed))
            p.Reject("backgrounds", "needs from one to " + std::to_string(kMaxListed) + " locations");
        if (rec.enemies.size() > static_cast<size_t>(kMaxListed))
            p.Reject("enemies", "holds more than " + std::to_string(kMaxListed) + " enemies");
        // Cast directly to game::LootBoxType when the planet's lock is built, so no other value
        // may get through.
        if (rec.unlockBoxType != 1 && rec.unlockBoxType != 2) p.Reject("unlockBoxType", "must be 1 (ADVANCED) or 2 (ULTRA)");
        t.planets.push_back(std::move(rec));
        // One bad planet ends the reading, as the table is lost anyway and the entries after it
        // would add nothing.
        if (!p.Ok()) break;
    }
    // The Ok test matters because the loop may have stopped early: the short list that leaves
    // behind must not be reported as a wrong number of planets.
    if (r.Ok() && t.planets.size() != 5) r.Reject("planets", "needs the five planets");
    AreaColours(r, t);
    CurveKeys(r, "checkMarkCurve", t.checkMarkCurve);
    CurveKeys(r, "rotateCurve", t.rotateCurve);
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Parses a table from text in memory instead of a folder. Keep is reached only after a full pass,
// so a refused text leaves the cache as it was and the reason in `error`.
bool ParsePlanetsTable(const std::string& text, const std::string& what, std::string& error) {
    PlanetsTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

// Loading goes through the cache, which was given ParseInto as its parser, so a file meets the
// same checks as a text given to ParsePlanetsTable.
bool LoadPlanetsTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Handed out as the base type because PlanetsTable is private to this source file; callers can
// manage the cache without knowing what it holds.
TableCacheBase& PlanetsTableCache() {
    return Cache();
}

namespace {

// Takes each group of four numbers in the order of Keyframe's fields. ParseInto has already
// refused lengths that aren't a multiple of four, so no number is left over.
engine::AnimationCurve CurveOf(const std::vector<float>& v, const engine::AnimationCurve& fallback) {
    if (v.empty()) return fallback;
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i + 3 < v.size(); i += 4)
        keys.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    return engine::AnimationCurve(std::move(keys));
}

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up). When even that fails, the map keeps the
// built-in EARTH alone.
PlanetsTable ReadPlanetsTable(engine::AnimationCurve& checkMark, engine::AnimationCurve& rotate) {
    // The two curves are passed in and out: they enter with the map's own keys, which serve as the
    // fallback for an empty list, and when no table is found they are left alone.
    const PlanetsTable* kept = Cache().Find("; the map keeps EARTH alone");
    if (!kept) {
        PlanetsTable fallback;
        // Type 0, one location, no monsters, and an unlock reward of zero boxes of type 1. This
        // bypasses the five-planet rule, so code after this point must count the planets and not
        // assume five.
        fallback.planets.push_back({0, "EARTH", {0.0f, 25.0f, 0.0f}, {"City"}, {}, 1, 0});
        return fallback;
    }
    const PlanetsTable& t = *kept;
    checkMark = CurveOf(t.checkMarkCurve, checkMark);
    rotate = CurveOf(t.rotateCurve, rotate);
    // Returned by value, so the scene owns a copy that no later change to the cache can alter.
    return t;
}

// "City" is looked up as the object "Background_City". The first match wins and empty references
// are skipped; without a controller or a match the result is null, which the caller has to handle.
game::Background* FindLocation(const game::BackgroundController* controller, const std::string& name) {
    if (!controller) return nullptr;
    const std::string wanted = "Background_" + name;
    for (const engine::Ref<game::Background>& b : controller->backgrounds)
        if (b && b->GetGameObject().name == wanted) return b.Get();
    return nullptr;
}

// Builds one mission pointer and wires its parts. The mask, background and portrait hang under
// Inner, while the ring, check mark, lock and other marks hang on the pointer itself, so moving or
// scaling Inner leaves those in place.
game::MissionPointer& BuildPointer(World& world, Transform* parent, float scale) {
    GameObject& go = world.CreateObject("MissionPointer", parent);
    // Hidden from the start, as its Init hides it before the first frame: it first wakes when
    // a mission shows it.
    go.SetActive(false);
    go.GetTransform().localScale = {scale, scale, scale};
    auto& p = go.AddComponent<game::MissionPointer>();
    Transform* t = &go.GetTransform();
    p.innerFXwrapper = &world.CreateObject("Inner", t).GetTransform();
    Transform* inner = p.innerFXwrapper.Get();
    p.maskSprite = world.CreateObject("Mask", inner).AddComponent<engine::SpriteRenderer>();
    p.maskSprite->sprite = "chl_pointer_mask";
    p.bgSprite = world.CreateObject("Bg", inner).AddComponent<engine::SpriteRenderer>();
    p.bgSprite->sprite = "chl_pointer_bg";
    GameObject& enemy = world.CreateObject("EnemyRender", inner);
    p.trans_enemyRender = &enemy.GetTransform();
    p.sr_enemyRender = enemy.AddComponent<engine::SpriteRenderer>();
    // A placeholder portrait, so the renderer has a sprite from the start.
    p.sr_enemyRender->sprite = "portrait_unknown";
    GameObject& ring = world.CreateObject("Ring", t);
    p.trans_ring = &ring.GetTransform();
    p.sr_ring = ring.AddComponent<engine::SpriteRenderer>();
    p.sr_ring->sprite = "chl_pointer_ring";
    p.targetPoint = &world.CreateObject("TargetPoint", t).GetTransform();
    p.checkMark = world.CreateObject("CheckMark", t);
    p.go_outline = world.CreateObject("Outline", t);
    p.go_weakenOk = world.CreateObject("WeakenOk", t);
    p.go_bossMark = world.CreateObject("BossMark", t);
    GameObject& lock = world.CreateObject("Lock", t);
    lock.SetActive(false);  // only a sequence's closed missions show it
    p.missionLock = lock;
    p.trans_missionLock = &lock.GetTransform();
    return p;
}

// A flat label on a world-space canvas turned to show its front to whoever the lock faces; the
// canvas is a hundredth of a unit per pixel.
engine::Text& WorldLabel(World& world, Transform* parent, const std::string& name, Vector3 pos, Vector2 size,
                         const std::string& text, float fontSize, engine::Color colour) {
    // Returns the text component so that callers can adjust what differs, as the price labels do
    // with their alignment.
    GameObject& go = world.CreateObject(name, parent);
    go.GetTransform().localPosition = pos;
    go.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    go.GetTransform().localScale = {0.01f, 0.01f, 0.01f};
    go.AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Given in pixels: 240 by 90 becomes 2.4 by 0.9 units at the canvas scale, provided the
    // parents aren't scaled.
    rect.sizeDelta = size;
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = colour;
    label.outlineColor = engine::Color::Black();
    label.outlineWidth = 0.2f;
    return label;
}

// The lock stands at the planet's centre and faces the camera, so its parts sit on its +z, in
// front of the globe: a gold padlock that wiggles, the price or the tap-to-unlock text under it,
// a badge, and the red box of the unlock reward beside it.
game::PlanetLock& BuildPlanetLock(World& world, Transform* planet) {
    // Distance from the planet's centre along +z. A globe of the default diameter 9 reaches 4.5,
    // so the lock's parts float 1.5 clear of it; a much larger globeDiameter would swallow them.
    constexpr float kFront = 6.0f;
    GameObject& go = world.CreateObject("PlanetLock", planet);
    auto& lock = go.AddComponent<game::PlanetLock>();
    GameObject& wrapper = world.CreateObject("LockFx", &go.GetTransform());
    wrapper.GetTransform().localPosition = {0.0f, 0.6f, kFront};
    wrapper.AddComponent<engine::PrimitiveShapes>().shapes = {
        {engine::PrimitiveShape::Kind::Box, {2.2f, 1.8f, 0.6f}, {0.0f, -0.4f, 0.0f}, {0.95f, 0.75f, 0.2f, 1.0f}},
        {engine::PrimitiveShape::Kind::Cylinder, {1.5f, 0.35f, 1.5f}, {0.0f, 0.75f, 0.0f}, {0.75f, 0.75f, 0.8f, 1.0f}},
        {engine::PrimitiveShape::Kind::Sphere, {0.45f, 0.45f, 0.45f}, {0.0f, -0.35f, -0.3f}, {0.25f, 0.15f, 0.05f, 1.0f}}};
    wrapper.AddComponent<engine::MeshRenderer>().shadowCastingMode = engine::ShadowCastingMode::Off;
    lock.trans_fxWrapper = &wrapper.GetTransform();

    // The two labels read as one line, "0" followed by "/0". Each is 2.4 units wide, so Has covers
    // x from 0.2 to 2.6 and Price from -2.2 to 0.2. As seen by the viewer, Has is on the left and
    // aligned right, Price on the right and aligned left, so the texts meet at x = 0.2. Shifting
    // one label means shifting the other.
    GameObject& price = world.CreateObject("PricePP", &go.GetTransform());
    WorldLabel(world, &price.GetTransform(), "Price", {-1.0f, -1.6f, kFront}, {240.0f, 90.0f}, "/0", 80.0f,
               {1.0f, 0.85f, 0.3f, 1.0f})
        .alignment = engine::TextAnchor::MiddleLeft;
    WorldLabel(world, &price.GetTransform(), "Has", {1.4f, -1.6f, kFront}, {240.0f, 90.0f}, "0", 80.0f,
               engine::Color::White())
        .alignment = engine::TextAnchor::MiddleRight;
    // The lock receives just the parent object, so hiding it hides both labels together.
    lock.go_pricePP = price;
    engine::Text& tap = WorldLabel(world, &go.GetTransform(), "TapToUnlock", {0.0f, -1.7f, kFront}, {520.0f, 90.0f},
                                   "TAP TO UNLOCK", 70.0f, {0.5f, 1.0f, 0.55f, 1.0f});
    lock.go_tapToUnlockTxt = tap.GetGameObject();
    GameObject& badge = world.CreateObject("NotificationUnlock", &go.GetTransform());
    badge.GetTransform().localPosition = {-1.3f, 1.7f, kFront + 0.3f};  // the lock's -x is the viewer's right
    badge.AddComponent<engine::SpriteRenderer>().sprite = "badge";
    lock.go_notificationUnlock = badge;
    GameObject& box = world.CreateObject("UnlockBox", &go.GetTransform());
    // Negative x again, so the reward box appears to the viewer's right of the padlock.
    box.GetTransform().localPosition = {-2.6f, 0.2f, kFront};
    box.GetTransform().localScale = {1.5f, 1.5f, 1.5f};
    box.AddComponent<engine::PrimitiveShapes>().shapes = {
        {engine::PrimitiveShape::Kind::Box, {0.8f, 0.65f, 0.65f}, {}, {0.9f, 0.25f, 0.25f, 1.0f}},
        {engine::PrimitiveShape::Kind::Box, {0.84f, 0.16f, 0.7f}, {0.0f, 0.18f, 0.0f}, {1.0f, 0.8f, 0.3f, 1.0f}}};
    box.AddComponent<engine::MeshRenderer>().shadowCastingMode = engine::ShadowCastingMode::Off;
    lock.trans_lootBox = &box.GetTransform();
    return lock;
}

// The box at the end of a sequence: a wrapper that scales and tilts, a gold crate that swings
// and spins, its glows, trail and burst, and its two sounds.
void BuildSequenceBox(World& world, Transform* parent) {
    // Wrapper and crate are separate transforms so that the scaling and tilting of one combine
    // with the swing and spin of the other, without either overwriting the other's values.
    GameObject& go = world.CreateObject("Lootbox", parent);
    auto& box = go.AddComponent<game::Lootbox_Planet_Simple>();
    GameObject& wrapper = world.CreateObject("BoxWrapper", &go.GetTransform());
    wrapper.GetTransform().localScale = {1.6f, 1.6f, 1.6f};
    box.trans_box_wrapper = &wrapper.GetTransform();
    GameObject& model = world.CreateObject("Box", &wrapper.GetTransform());
    model.AddComponent<engine::PrimitiveShapes>().shapes = {
        {engine::PrimitiveShape::Kind::Box, {1.0f, 0.8f, 0.8f}, {}, {0.95f, 0.72f, 0.2f, 1.0f}},
        {engine::PrimitiveShape::Kind::Box, {1.06f, 0.2f, 0.86f}, {0.0f, 0.2f, 0.0f}, {0.55f, 0.32f, 0.12f, 1.0f}}};
    model.AddComponent<engine::MeshRenderer>().shadowCastingMode = engine::ShadowCastingMode::Off;
    box.trans_box = &model.GetTransform();
    // Makes one particle effect that waits to be played. Looping ones run in cycles of 1 s; the
    // one-off Fireworks emits for 0.4 s, which at a rate of 120 gives about 48 particles.
    auto effect = [&](const char* name, Transform* under, engine::Color colour, float rate, bool loop) {
        auto& pe = world.CreateObject(name, under).AddComponent<engine::ParticleSystem>();
        pe.main.playOnAwake = false;
        pe.main.loop = loop;
        pe.main.duration = loop ? 1.0f : 0.4f;
        pe.main.startLifetime = 0.6f;
        pe.main.startSpeed = 1.2f;
        pe.main.startSize = 0.25f;
        pe.main.startColor = colour;
        pe.emission.rateOverTime = rate;
        return engine::Ref<engine::ParticleSystem>(pe);
    };
    box.pe_item_await = effect("GlowAwait", &wrapper.GetTransform(), {1.0f, 0.9f, 0.5f, 0.6f}, 6.0f, true);
    box.pe_item_claimTease = effect("GlowClaim", &wrapper.GetTransform(), {0.4f, 1.0f, 0.5f, 0.8f}, 14.0f, true);
    // Where an effect hangs decides what it follows: the trails move with the crate, the glows
    // with the wrapper and its 1.6 scale, and the fireworks with neither.
    box.pe_trails = effect("Trails", &model.GetTransform(), {1.0f, 0.95f, 0.7f, 0.8f}, 40.0f, true);
    box.pe_fireworks = effect("Fireworks", &go.GetTransform(), {1.0f, 0.6f, 0.2f, 1.0f}, 120.0f, false);
    box.sfx_start = engine::AudioClip::Create("sequence_box_start", 0.4f);
    box.sfx_end = engine::AudioClip::Create("sequence_box_end", 0.5f);
}

// The planet's sequences: the patterns on the clock's plane, the box, and the arrow pool as
// the last direct child.
game::SequencesController& BuildSequences(World& world, Transform* clock, const PlanetsTable& t) {
    // Builds every pattern of the table under one root on the clock, then the box, then the
    // arrows. It trusts the sizes, indexes and hard types that ReadPatterns checked. The Arrows
    // object has to be created after everything else directly under this root to remain the last
    // child.
    GameObject& root = world.CreateObject("Sequences", clock);
    auto& sequences = root.AddComponent<game::SequencesController>();
    for (const SequencePatternRecord& rec : t.patterns) {
        GameObject& go = world.CreateObject("Pattern_" + std::to_string(rec.id), &root.GetTransform());
        auto& pattern = go.AddComponent<game::SequencePattern>();
        pattern.patternID = rec.id;
        pattern.specificHardTypes = rec.specificHardTypes;
        // Kept in the table's order, so index k in a `prev`, `next` or box list is missions[k].
        std::vector<game::SequenceMission*> missions;
        for (const SequenceMissionRecord& m : rec.missions) {
            GameObject& mg = world.CreateObject("Mission", &go.GetTransform());
            mg.GetTransform().localPosition = {m.pos[0], m.pos[1], 0.0f};
            auto& mission = mg.AddComponent<game::SequenceMission>();
            mission.missionHardType = static_cast<game::MissionHardType>(m.hard);
            missions.push_back(&mission);
        }
        // Linking is a second pass because a mission may point to one further on, which doesn't
        // exist while the first pass is still creating them.
        for (size_t i = 0; i < missions.size(); ++i) {
            for (float k : rec.missions[i].prev)
                missions[i]->prevMissions.emplace_back(missions[static_cast<size_t>(k)]);
            for (float k : rec.missions[i].next)
                missions[i]->nextMissions.emplace_back(missions[static_cast<size_t>(k)]);
        }
        GameObject& boxPlace = world.CreateObject("BoxPlace", &go.GetTransform());
        boxPlace.GetTransform().localPosition = {rec.boxPos[0], rec.boxPos[1], 0.0f};
        auto& place = boxPlace.AddComponent<game::SequenceLootboxPos>();
        for (float k : rec.boxPrev)
            place.prevMissions.emplace_back(missions[static_cast<size_t>(k)]);
    }
    BuildSequenceBox(world, &root.GetTransform());
    GameObject& pool = world.CreateObject("Arrows", &root.GetTransform());
    pool.AddComponent<game::SequenceArrowsPool>();
    // The arc ends on its target at the arrows' world scale of 0.35.
    const float clockScale = clock->LossyScale().x;
    // Cancels the clock's own world scale: under a clock scaled by 2 the pool gets 0.175, and
    // 0.175 times 2 is 0.35 again. Only x is consulted, so the clock's scale is taken to be
    // uniform, and a scale of zero or less skips the division. The value is worked out once, so
    // rescaling the clock afterwards rescales the arrows too.
    const float poolScale = clockScale > 0.0f ? 0.35f / clockScale : 0.35f;
    pool.GetTransform().localScale = {poolScale, poolScale, poolScale};
    // The template every arrow of this pool refers to. It stays inactive, so it is never seen
    // itself, and its box is white because the table's colour comes from the material.
    GameObject& segment = world.CreateObject("ArrowSegment", &pool.GetTransform());
    segment.AddComponent<engine::PrimitiveShapes>().shapes = {
        {engine::PrimitiveShape::Kind::Box, {0.32f, 0.08f, 0.22f}, {}, engine::Color::White()}};
    auto& segmentRenderer = segment.AddComponent<engine::MeshRenderer>();
    auto segmentMaterial = std::make_shared<engine::Material>();
    segmentMaterial->color = t.arrow.color;
    segmentRenderer.SetSharedMaterial(segmentMaterial);
    segmentRenderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    segment.SetActive(false);
    // The pool has a fixed size taken from the table; with 0 it holds the template and no arrows.
    for (int i = 0; i < t.sequenceArrows; ++i) {
        auto& arrow = world.CreateObject("Arrow", &pool.GetTransform()).AddComponent<game::ArrowRenderer>();
        arrow.height = t.arrow.height;
        arrow.segmentLength = t.arrow.segmentLength;
        arrow.fadeDistanceA = t.arrow.fadeDistanceA;
        arrow.fadeDistanceB = t.arrow.fadeDistanceB;
        arrow.speed = t.arrow.speed;
        arrow.segmentScale = t.arrow.segmentScale;
        arrow.segmentTemplate = segment;
    }
    return sequences;
}

// The body of planet `k`, in the order a scene built whole lays it out: the globe first (its
// child 0), the lock, then the pointers' clock with the pointers and the sequences.
void BuildPlanetBody(World& world, game::PlanetScene& planet, const PlanetsTable& t, size_t k) {
    // Runs from the planet's body builder, not while the ring is set up. `k` is valid for both the
    // table and the globe's colour, since the list index and the planet type are the same number.
    const PlanetRecord& rec = t.planets[k];
    Transform* root = &planet.GetTransform();
    GameObject& model = world.CreateObject("Model", root);
    planet.modelTransform = &model.GetTransform();
    auto& lock = BuildPlanetLock(world, root);
    lock.lootBoxForUnlock_type = static_cast<game::LootBoxType>(rec.unlockBoxType);
    lock.lootBoxForUnlock_quantity = rec.unlockBoxes;
    // The pointers ride on the globe, so a new pack's turn carries them into view.
    GameObject& clock = world.CreateObject("PointersClock", &model.GetTransform());
    // Hand sits clockRadius away from Centre, so turning Centre sweeps it round a circle: with
    // radius 5, a quarter turn about z takes it from (0, 5, 0) to (-5, 0, 0). Neither is assigned
    // to a field, so their names and places matter; Centre is the clock's first child because it
    // is made before the pointers.
    GameObject& centre = world.CreateObject("Centre", &clock.GetTransform());
    world.CreateObject("Hand", &centre.GetTransform()).GetTransform().localPosition = {0.0f, t.clockRadius, 0.0f};
    auto& pointersClock = clock.AddComponent<game::MissionPointersClock>();
    pointersClock.angleStep = t.clockAngleStep;
    pointersClock.anglesMaxOffset = t.clockAnglesMaxOffset;
    pointersClock.yMaxOffset_out = t.clockYMaxOffsetOut;
    pointersClock.yMaxOffset_in = t.clockYMaxOffsetIn;
    planet.pointersClock = pointersClock;
    planet.mPointersParent = &clock.GetTransform();
    for (int i = 0; i < game::PlanetScene::POINTERS_AMOUNT; ++i)
        planet.list_pointers.Add(&BuildPointer(world, &clock.GetTransform(), t.pointerScale));
    // sequencesController is left unset when the table has no patterns, so its users must allow
    // for that.
    if (!t.patterns.empty()) planet.sequencesController = BuildSequences(world, &clock.GetTransform(), t);
    // Comes last, so anything the globe adds beneath the model follows PointersClock in the child
    // order.
    BuildGlobe(model.GetTransform(), k, t.missionCard);
}

// One part of the unlock's burst: `count` particles once, `delay` s after the play; its look
// comes from data/particles.json.
engine::ParticleSystem& UnlockBurst(GameObject& go, float delay, int count) {
    // The continuous rate is zero, so the single burst is the only source of particles.
    auto& pe = go.AddComponent<engine::ParticleSystem>();
    pe.main.playOnAwake = false;
    pe.main.loop = false;
    pe.main.duration = 1.0f;
    pe.main.startDelay = delay;
    pe.emission.rateOverTime = 0.0f;
    pe.emission.bursts = {{0.0f, count, 1, 0.01f}};
    // playOnAwake is switched off only after the component has been added, so this stop also
    // clears whatever might have started in between.
    pe.Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return pe;
}

// The map's effects: each plays when the map asks (a won mission's puff, the boss mission's
// mark, the area-cleared and unlock bursts), and the weaken mode's sights over the pointers
// (each with its video and ticket icons as children 1 and 2) and the darkening behind them.
void BuildMapEffects(World& world, game::PlanetsSceneController& map, game::PlanetsMenu& menu,
                     float ringRadius, int areaClearedEffects) {
    // Runs when the map's effects are first needed. It creates everything idle or hidden and fills
    // in the references on the map and the menu, so those stay unset until then.
    Transform* root = &map.GetTransform();
    map.pe_checkMarkSteam = world.CreateObject("CheckMarkSteam", root).AddComponent<engine::ParticleSystem>();
    map.pe_checkMarkSteam->main.playOnAwake = false;
    map.pe_checkMarkSteam->main.loop = false;
    map.pe_checkMarkSteam->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    for (int i = 0; i < areaClearedEffects; ++i) {
        // A one-off burst when a planet's missions are all done, never on its own.
        GameObject& go = world.CreateObject("AreaCleared_" + std::to_string(i), root);
        auto& pe = go.AddComponent<engine::ParticleSystem>();
        pe.main.playOnAwake = false;
        pe.main.loop = false;
        pe.main.duration = 1.0f;
        // The position in this list is the effect's index, which pairs it with the colour of the
        // same index that BuildPlanets passes to the interface.
        map.pes_areaCleared.emplace_back(&pe);
    }
    map.pe_bossMissionFX = world.CreateObject("BossMissionFX", root).AddComponent<engine::ParticleSystem>();
    map.pe_bossMissionFX->main.playOnAwake = false;
    map.pe_bossMissionFX->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The unlock's burst, where the planet in front stands: a flash of stars with a ring and sparks.
    GameObject& unlock = world.CreateObject("UnlockPE", root);
    // The same spot BuildPlanets gives planet 0, (0, 0, -30) with the default radius. Turning the
    // circle brings the other planets there, while the burst hangs on the map's root and stays
    // put.
    unlock.GetTransform().localPosition = {0.0f, 0.0f, -ringRadius};
    menu.unlockPE = UnlockBurst(unlock, 0.0f, 40);
    // The ring and sparks are children of the main burst, so playing that one along with its
    // children sets off all three. The sparks follow a tenth of a second later.
    UnlockBurst(world.CreateObject("UnlockPE_Ring", &unlock.GetTransform()), 0.0f, 1);
    UnlockBurst(world.CreateObject("UnlockPE_Sparks", &unlock.GetTransform()), 0.1f, 30);

    for (int i = 0; i < game::PlanetScene::POINTERS_AMOUNT; ++i) {
        GameObject& sight = world.CreateObject("WeakenSight_" + std::to_string(i), root);
        auto& pe = sight.AddComponent<engine::ParticleSystem>();
        Transform* t = &sight.GetTransform();
        // Created first to take child 0. Putting anything before it, or swapping the two icons
        // below, would shift the children that are picked by number.
        world.CreateObject("Ring", t).AddComponent<engine::SpriteRenderer>().sprite = "scope_std";
        world.CreateObject("AdsIcon", t).AddComponent<engine::ParticleSystem>();
        world.CreateObject("SkipitIcon", t).AddComponent<engine::ParticleSystem>();
        sight.SetActive(false);
        map.pes_weakenSights.emplace_back(&pe);
    }
    GameObject& darken = world.CreateObject("WeakenDarken", root);
    auto& sr = darken.AddComponent<engine::SpriteRenderer>();
    // A plain white sprite shows the tint exactly as given, here a nearly black blue at 55 percent
    // opacity.
    sr.sprite = "white";
    sr.color = {0.0f, 0.0f, 0.05f, 0.55f};
    darken.SetActive(false);
    map.sr_darken = sr;
}

}  // namespace

// Sets up the whole map and must be called with an empty map.planets, because the neighbours are
// linked by index from 0. The builders keep references to the world, the map and the menu, so
// these have to outlive them. A null `director` or `locations` is tolerated: each name that would
// be looked up there is logged and left out.
void BuildPlanets(World& world, game::PlanetsSceneController& map, game::PlanetsMenu& menu, Transform* canvas,
                  const game::EnemyController* director, const game::BackgroundController* locations) {
    // Shared by the planets' bodies, which are built from it on first need.
    const auto table =
        std::make_shared<const PlanetsTable>(ReadPlanetsTable(map.curve_checkMarkFX, map.curvePlanetsRotate));
    // A shorthand for use within this call. The planets' builders capture the shared pointer
    // itself, which keeps the table alive after this function returns; the effects' builder copies
    // the two numbers it needs.
    const PlanetsTable& t = *table;
    map.rotatorTime = t.planetsRotatorTime;
    Transform* root = &map.GetTransform();
    GameObject& circle = world.CreateObject("PlanetsCircle", root);
    map.circleTransform = &circle.GetTransform();
    // Shown only on the map, as the planets' bodies are.
    map.effects.SetBuilder([&world, &map, &menu, radius = t.ringRadius, cleared = t.areaClearedEffects] {
        BuildMapEffects(world, map, menu, radius, cleared);
    });

    const size_t count = t.planets.size();
    // 72 degrees apart for five planets, 360 for the fallback's one. The count is never zero, as
    // the parser demands five planets and the fallback supplies one, so the division here and the
    // remainders below are sound.
    const float step = 360.0f / static_cast<float>(count);
    for (size_t k = 0; k < count; ++k) {
        const PlanetRecord& rec = t.planets[k];
        GameObject& go = world.CreateObject("Planet_" + rec.name, map.circleTransform.Get());
        auto& planet = go.AddComponent<game::PlanetScene>();
        planet.planetType = static_cast<game::PlanetType>(rec.type);
        const float angle = step * static_cast<float>(k);
        const float rad = angle * 3.14159265f / 180.0f;
        // Planet 0 stands in front at -z and the rest follow round the circle: with radius 30,
        // planet 1 at 72 degrees lands near (28.5, 0, -9.3).
        go.GetTransform().localPosition = {t.ringRadius * std::sin(rad), 0.0f, -t.ringRadius * std::cos(rad)};
        // The turn of the circle about y that brings this planet to the front: rotating planet 1's
        // position by 72 degrees gives (0, 0, -30).
        planet.rotatorRotOnThis = {0.0f, angle, 0.0f};
        planet.rotSpeed = {rec.rotSpeed[0], rec.rotSpeed[1], rec.rotSpeed[2]};
        planet.missionsSequence_packsDelay_min = t.sequenceDelayMin;
        planet.missionsSequence_packsDelay_maxPlusOne = t.sequenceDelayMaxPlusOne;
        planet.challengeMission_packsDelay_min = t.challengeDelayMin;
        planet.challengeMission_packsDelay_maxPlusOne = t.challengeDelayMaxPlusOne;
        // A name without a match is logged and skipped, so planet.backgrounds can be shorter than
        // the table's list, or even empty.
        for (const std::string& name : rec.backgrounds) {
            if (game::Background* bg = FindLocation(locations, name))
                planet.backgrounds.emplace_back(bg);
            else
                engine::Log::Warning("planets.json: " + rec.name + " names no arena location '" + name + "'");
        }
        for (const std::string& name : rec.enemies) {
            // The search runs through the whole roster without stopping, so if two monsters share
            // a name the last one is used, whereas FindLocation returns the first.
            game::Enemy* found = nullptr;
            if (director)
                for (const engine::Ref<game::Enemy>& e : director->enemies)
                    if (e && e->GetGameObject().name == name) found = e.Get();
            if (found)
                planet.enemies.emplace_back(found);
            else
                engine::Log::Warning("planets.json: " + rec.name + " names no roster monster '" + name + "'");
        }
        // The rest waits for the map: most runs never open it.
        planet.body.SetBuilder([&world, &planet, table, k] { BuildPlanetBody(world, planet, *table, k); });
        // Added in table order, which the linking below depends on.
        map.planets.emplace_back(&planet);
    }
    // A separate pass, since the first planet's left neighbour is the last one created. Adding
    // count before subtracting 1 keeps the unsigned index from wrapping below zero: for k = 0 of 5
    // it gives 4. A lone planet becomes its own neighbour on both sides.
    for (size_t k = 0; k < count; ++k) {
        game::PlanetScene& planet = *map.planets[k];
        planet.rightPlanet = map.planets[(k + 1) % count];
        planet.leftPlanet = map.planets[(k + count - 1) % count];
    }

    // The map's buttons, card, weaken button and core-boosted mark.
    BuildMissionCard(world, map, menu, canvas, t.missionCard);
    // Set before BuildPlanetsHud runs, so the menu it receives already knows its map and unlock
    // sound.
    menu.planetsSceneController = map;
    menu.planetUnlock = engine::AudioClip::Create("planet_unlock", 1.4f);
    // The colours are converted into a list of their own, in the same order as the AreaCleared
    // effects. The fallback table has none, so the list is then empty.
    BuildPlanetsHud(world, menu, canvas, ColoursOf(t.areaClearedColors));
}

}  // namespace content

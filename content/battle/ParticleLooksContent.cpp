/*
 * Reads named particle looks from a JSON table and uses them to fill in what a particle system's
 * builder left unset. Loading and parsing both end in one cache, which holds the current table.
 * UseParticleLooks reads the table and installs a hook; through it ApplyParticleLook takes a
 * system, finds a look by its object's name, from the exact name down to "default", and copies the
 * fields over. Systems on a screen canvas use entries that start with "ui/". Results of searches
 * are kept inside the table they point into, so they go when it goes.
 */
#include "content/battle/ParticleLooksContent.h"

#include <cctype>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using engine::Color;
using engine::ParticleSystem;

// Each field is optional: an absent one leaves the system as its builder made it.
struct Look {
    std::optional<std::string> sprite;
    // The one field that is applied without asking whether the builder had set it.
    std::optional<engine::ParticleSystemBlend> blend;
    std::optional<float> stretch;
    std::optional<Color> color;
    // Plain numbers whose permitted ranges are enforced in ReadLook, so code that applies a look
    // does not check them again.
    std::optional<float> size, sizeSpread, speed, speedSpread, gravity, lifetime;
    std::optional<engine::ParticleSystemShapeType> shape;
    // These count only together with shape; a look that gives an angle but no shape changes
    // nothing.
    std::optional<float> angle, radius;
    // Worked out once from the keys, spread evenly over the life; each system takes a copy.
    std::optional<engine::Gradient> colorOverLife;
    std::optional<engine::AnimationCurve> sizeOverLife;
};

// The look each name came to, per world (0) or canvas (1), so that the many copies of one effect
// search the table once. It points into the table that holds it: a copy of the table starts
// without it.
class FoundLooks {
public:
    FoundLooks() = default;
    // Leaves both maps empty, since the pointers would lead into the table that was copied from.
    FoundLooks(const FoundLooks&) {}
    // Clears instead of copying: the old entries point to looks that are being replaced along with
    // the rest of the table.
    FoundLooks& operator=(const FoundLooks&) {
        for (auto& m : byName)
            m.clear();
        return *this;
    }
    // Moving is fine, because a moved unordered_map hands over its nodes and the looks keep their
    // addresses.
    FoundLooks(FoundLooks&&) = default;
    FoundLooks& operator=(FoundLooks&&) = default;

    // A stored null is an answer too: the name was searched and has no look.
    std::unordered_map<std::string, const Look*> byName[2];
};

struct LooksTable {
    std::unordered_map<std::string, Look> looks;
    // Mutable so that FindLook can remember a result while it holds the table as const.
    mutable FoundLooks found;
};

constexpr size_t kMaxLooks = 512;
// The messages in ReadLook and ParseInto spell out this 8 and the 128 below, so change them
// together.
constexpr size_t kMaxKeys = 8;
constexpr size_t kMaxNameBytes = 128;
// Canvas pixels for the interface's effects; world units are far smaller.
constexpr float kMaxSize = 1000.0f;
constexpr float kMaxSpeed = 10000.0f;

// Declared early because the cache is built with a pointer to it; the body comes after the readers
// it needs.
bool ParseInto(engine::JsonObjectReader& root, LooksTable& out, std::string& error);

// The cache is made on the first call, so it does not depend on the order in which other static
// objects start.
TableCache<LooksTable>& Cache() {
    static TableCache<LooksTable> cache("particles.json", "the particle looks table", ParseInto);
    return cache;
}

// Colour and alpha go into separate key lists at the same times, with the colour keys' own alpha
// fixed at 1. Three colours land at 0, 0.5 and 1; a single one lands at 0, which also avoids
// dividing by zero.
engine::Gradient RampOf(const std::vector<Color>& colors) {
    std::vector<engine::GradientColorKey> c;
    std::vector<engine::GradientAlphaKey> a;
    for (size_t i = 0; i < colors.size(); ++i) {
        const float t =
            colors.size() > 1 ? static_cast<float>(i) / static_cast<float>(colors.size() - 1) : 0.0f;
        c.push_back({{colors[i].r, colors[i].g, colors[i].b, 1.0f}, t});
        a.push_back({colors[i].a, t});
    }
    return engine::Gradient(std::move(c), std::move(a));
}

// Sizes {1, 3, 2} give keys at 0, 0.5 and 1 with slopes (3 - 1) x 2 = 4 and (2 - 3) x 2 = -2. The
// middle key comes in at 4 and leaves at -2, a sharp corner. A single size gives one flat key.
engine::AnimationCurve LineOf(const std::vector<float>& sizes) {
    engine::AnimationCurve curve;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const float t =
            sizes.size() > 1 ? static_cast<float>(i) / static_cast<float>(sizes.size() - 1) : 0.0f;
        // Straight pieces between the keys: each tangent is its piece's slope.
        const float before = i > 0 ? (sizes[i] - sizes[i - 1]) * static_cast<float>(sizes.size() - 1) : 0.0f;
        const float after =
            i + 1 < sizes.size() ? (sizes[i + 1] - sizes[i]) * static_cast<float>(sizes.size() - 1) : 0.0f;
        // An end key has a piece on one side only, so it uses that slope for both tangents.
        curve.AddKey({t, sizes[i], i > 0 ? before : after, i + 1 < sizes.size() ? after : before});
    }
    return curve;
}

// Keys that are absent stay empty in the result. Errors gather in the reader, and a new one is
// raised here only while it is still Ok, so the caller must check the reader before it uses the
// look.
Look ReadLook(engine::JsonObjectReader& r) {
    Look look;
    if (r.Has("sprite")) {
        std::string sprite;
        r.Read("sprite", sprite);
        look.sprite = sprite;
    }
    if (r.Has("blend")) {
        std::string blend;
        r.Read("blend", blend);
        if (blend == "add")
            look.blend = engine::ParticleSystemBlend::Additive;
        else if (blend == "alpha")
            look.blend = engine::ParticleSystemBlend::Alpha;
        else if (r.Ok())
            r.Reject("blend", "is neither \"add\" nor \"alpha\"");
    }
    if (r.Has("shape")) {
        std::string shape;
        r.Read("shape", shape);
        if (shape == "cone")
            look.shape = engine::ParticleSystemShapeType::Cone;
        else if (shape == "sphere")
            look.shape = engine::ParticleSystemShapeType::Sphere;
        else if (r.Ok())
            r.Reject("shape", "is neither \"cone\" nor \"sphere\"");
    }
    ReadNumber(r, "stretch", look.stretch, 0.0f, 10.0f);
    ReadColor(r, "color", look.color);
    ReadNumber(r, "size", look.size, 0.0f, kMaxSize);
    ReadNumber(r, "sizeSpread", look.sizeSpread, 0.0f, 1.0f);
    // Speed may be negative, unlike size or lifetime.
    ReadNumber(r, "speed", look.speed, -kMaxSpeed, kMaxSpeed);
    ReadNumber(r, "speedSpread", look.speedSpread, 0.0f, 1.0f);
    ReadNumber(r, "gravity", look.gravity, -100.0f, 100.0f);
    // The lower limit is above zero, so a look cannot ask for particles with no life at all.
    ReadNumber(r, "lifetime", look.lifetime, 0.05f, 10.0f);
    ReadNumber(r, "angle", look.angle, 0.0f, 180.0f);
    ReadNumber(r, "radius", look.radius, 0.0f, kMaxSize);
    if (r.Has("colorOverLife")) {
        std::vector<Color> colors;
        std::vector<float> values;
        // The colours come as one flat list of r, g, b, a. Eight numbers make two colours; six are
        // refused, as they do not divide by four.
        r.Read("colorOverLife", values);
        if (r.Ok() && (values.empty() || values.size() % 4 != 0 || values.size() / 4 > kMaxKeys))
            r.Reject("colorOverLife", "wants from 1 to 8 colours of four numbers each");
        for (size_t i = 0; r.Ok() && i + 4 <= values.size(); i += 4) {
            // The test is written as "not within" so that a NaN, which fails every comparison, is
            // refused as well.
            for (size_t k = 0; k < 4; ++k)
                if (r.Ok() && !(values[i + k] >= 0.0f && values[i + k] <= 1.0f))
                    r.Reject("colorOverLife", "wants each number within 0..1");
            colors.push_back({values[i], values[i + 1], values[i + 2], values[i + 3]});
        }
        // Built only if nothing failed, so colours gathered before a bad number are dropped.
        if (r.Ok()) look.colorOverLife = RampOf(colors);
    }
    if (r.Has("sizeOverLife")) {
        std::vector<float> sizes;
        r.Read("sizeOverLife", sizes);
        if (r.Ok() && (sizes.empty() || sizes.size() > kMaxKeys))
            r.Reject("sizeOverLife", "wants from 1 to 8 sizes");
        for (const float v : sizes)
            if (r.Ok() && !(v >= 0.0f && v <= 100.0f)) r.Reject("sizeOverLife", "wants each size within 0..100");
        if (r.Ok()) look.sizeOverLife = LineOf(sizes);
    }
    return look;
}

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), no looks when even that fails.
const LooksTable& ReadTable() {
    return Cache().Get();
}

// The system's own rectangle comes first, then its parent's. With no rectangle, no canvas, or a
// canvas that is not in screen space, the system counts as part of the world.
bool UnderScreenCanvas(const ParticleSystem& ps) {
    const engine::RectTransform* rect = ps.GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) rect = engine::RectTransform::ParentRect(ps);
    const engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    return canvas && canvas->IsScreenSpace();
}

// Tries the name from exact to general: "Hit_Blood_2" is looked up as itself, then "Hit_Blood",
// "Hit" and "default". On a canvas each is tried with "ui/" in front, and only "default" may fall
// back to the plain entry. Null comes back only if the table has no default either.
const Look* SearchLook(const LooksTable& table, const std::string& name, bool ui) {
    std::string bare = name;
    // The cast matters: isdigit is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    while (!bare.empty() && std::isdigit(static_cast<unsigned char>(bare.back())))
        bare.pop_back();
    if (!bare.empty() && bare.back() == '_') bare.pop_back();
    // Without an underscore find gives npos, and substr then returns the whole name.
    const std::string stem = name.substr(0, name.find('_'));
    for (const std::string& key : {name, bare, stem, std::string("default")}) {
        // A name of digits only leaves bare empty, and one that starts with an underscore leaves
        // stem empty; neither is a key.
        if (key.empty()) continue;
        if (ui) {
            if (const auto it = table.looks.find("ui/" + key); it != table.looks.end()) return &it->second;
            if (key != "default") continue;  // a world look's sizes would be lost on the canvas
        }
        if (const auto it = table.looks.find(key); it != table.looks.end()) return &it->second;
    }
    return nullptr;
}

// World and canvas results are stored apart, because one name can lead to a different look in
// each. Misses are stored too, so an unknown name is searched once.
const Look* FindLook(const LooksTable& table, const std::string& name, bool ui) {
    std::unordered_map<std::string, const Look*>& found = table.found.byName[ui ? 1 : 0];
    if (const auto it = found.find(name); it != found.end()) return it->second;
    const Look* look = SearchLook(table, name, ui);
    found.emplace(name, look);
    return look;
}

}  // namespace

namespace {

// Works on a local table and moves it to out only at the very end, so after a failure out is as it
// was and error holds the reason.
bool ParseInto(engine::JsonObjectReader& reader, LooksTable& out, std::string& error) {
    LooksTable t;
    if (!reader.Has("looks") && reader.Ok()) reader.Reject("looks", "is missing");
    std::vector<engine::JsonObjectReader> looks = reader.ReadObjects("looks");
    if (reader.Ok() && looks.size() > kMaxLooks)
        reader.Reject("looks", "holds more than " + std::to_string(kMaxLooks) + " looks");
    for (engine::JsonObjectReader& entry : looks) {
        std::string name;
        entry.Read("name", name);
        if (entry.Ok() && (name.empty() || name.size() > kMaxNameBytes))
            entry.Reject("name", "wants from 1 to 128 bytes");
        Look look = ReadLook(entry);
        // emplace does not replace an existing entry, so its false result is what reveals a
        // repeated name.
        if (entry.Ok() && !t.looks.emplace(name, std::move(look)).second)
            entry.Reject("name", "repeats '" + name + "'");
    }
    // SearchLook ends at this entry, so requiring it means every name finds a look in a parsed
    // table.
    if (reader.Ok() && !t.looks.count("default")) reader.Reject("looks", "has no \"default\" look");
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

bool ParseParticleLooksTable(const std::string& text, const std::string& what, std::string& error) {
    LooksTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    // Returns before Keep, so bad text leaves the table in use as it was.
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadParticleLooksTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& ParticleLooksTableCache() {
    return Cache();
}

// A value still equal to the engine's default counts as unset. A builder that picks exactly that
// default on purpose therefore still gets the look's value, while any other choice is kept.
void ApplyParticleLook(ParticleSystem& ps) {
    const Look* look = FindLook(ReadTable(), ps.GetGameObject().name, UnderScreenCanvas(ps));
    if (!look) return;
    // The engine's defaults stand for "not set by the builder".
    const ParticleSystem::MainModule defaults;
    auto& main = ps.main;
    if (look->color && main.startColor == defaults.startColor) main.startColor = *look->color;
    if (look->size && main.startSize == defaults.startSize) main.startSize = *look->size;
    if (look->speed && main.startSpeed == defaults.startSpeed) main.startSpeed = *look->speed;
    // For the spreads, the gravity and the stretch below, zero is the sign that the builder set
    // nothing.
    if (look->sizeSpread && main.startSizeSpread == 0.0f) main.startSizeSpread = *look->sizeSpread;
    if (look->speedSpread && main.startSpeedSpread == 0.0f) main.startSpeedSpread = *look->speedSpread;
    if (look->gravity && main.gravityModifier == 0.0f) main.gravityModifier = *look->gravity;
    if (look->lifetime && main.startLifetime == defaults.startLifetime) main.startLifetime = *look->lifetime;
    // The shape is taken as a whole: if the builder enabled one, the look's angle and radius are
    // ignored too.
    if (look->shape && !ps.shape.enabled) {
        ps.shape.enabled = true;
        ps.shape.shapeType = *look->shape;
        if (look->angle) ps.shape.angle = *look->angle;
        if (look->radius) ps.shape.radius = *look->radius;
    }
    if (look->sprite && ps.renderer.sprite.empty()) ps.renderer.sprite = *look->sprite;
    if (look->blend) ps.renderer.blend = *look->blend;
    if (look->stretch && ps.renderer.lengthScale == 0.0f) ps.renderer.lengthScale = *look->stretch;
    // Here the enabled flag is the sign, so a gradient the builder switched on is left alone. The
    // size curve below follows the same rule.
    if (look->colorOverLife && !ps.colorOverLifetime.enabled) {
        ps.colorOverLifetime.enabled = true;
        ps.colorOverLifetime.color = *look->colorOverLife;
    }
    if (look->sizeOverLife && !ps.sizeOverLifetime.enabled) {
        ps.sizeOverLifetime.enabled = true;
        ps.sizeOverLifetime.size = *look->sizeOverLife;
    }
}

void UseParticleLooks() {
    // Reading first means the file work happens now and not when the first effect appears, and the
    // hook finds a table ready.
    ReadTable();
    ParticleSystem::SetFirstEnableHook(ApplyParticleLook);
}

}  // namespace content

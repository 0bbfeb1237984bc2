/*
 * Turns the arena table, a JSON text, into an ArenaData and keeps one parsed copy for the whole
 * program. CurrentArenaData reads the file on the first call and hands its text to ParseArenaData,
 * which walks it with a JsonObjectReader and small helpers for vectors, colours and poses. Numeric
 * tables nested two deep take a second path, ReadRows, which parses the same text again with
 * nlohmann::json. Fields absent from the table mostly keep the defaults of the records they would
 * fill.
 */
#include "content/ArenaContent.h"

#include <optional>

#include "content/BodyShapeContent.h"
#include "content/ContentTables.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"

namespace content {

namespace {

using engine::JsonObjectReader;

// An absent field counts as success and leaves out untouched, so the caller's default stands. A
// present one must hold exactly three numbers: [0, 1] is rejected by name and out again keeps its
// old value.
bool ReadVector(JsonObjectReader& r, const char* name, engine::Vector3& out) {
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Has(name)) return true;
    if (v.size() != 3) {
        r.Reject(name, "wants 3 numbers");
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// Follows the same rule as ReadVector but with four components, so a colour written without its
// fourth number is rejected rather than completed.
bool ReadColor(JsonObjectReader& r, const char* name, engine::Color& out) {
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Has(name)) return true;
    if (v.size() != 4) {
        r.Reject(name, "wants 4 numbers");
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Arrays of arrays have no reader call of their own; they are read from the raw element.
bool ReadRows(const std::string& text, const char* group, const char* name, size_t width,
              std::vector<std::vector<float>>& rows) {
    // Parsing with exceptions off turns malformed text into a discarded value, which is no object
    // and so passes below as having no rows. The caller must therefore have checked the text
    // before relying on a true result.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains(group) || !doc[group].contains(name)) return true;
    // Indexing a const json by a missing key is undefined, so the contains checks above have to
    // come first.
    const nlohmann::json& a = doc[group][name];
    if (!a.is_array()) return false;
    for (const nlohmann::json& row : a) {
        // With width 2, [[0, 1], [0.5, 0]] gives two rows, while [[0, 1, 2]] fails. Rows accepted
        // before a bad one stay in the output, so it is only meaningful when the result is true.
        if (!row.is_array() || row.size() != width) return false;
        std::vector<float> values;
        for (const nlohmann::json& x : row) {
            if (!x.is_number()) return false;
            values.push_back(x.get<float>());
        }
        rows.push_back(std::move(values));
    }
    return true;
}

// The first bad vector ends the chain, leaving later parts of the pose unread; a missing pose
// keeps its defaults.
bool ReadPose(JsonObjectReader& crowd, const char* name, game::TransformValues& pose) {
    if (!crowd.Has(name)) return true;
    JsonObjectReader r = crowd.ReadObject(name);
    return ReadVector(r, "position", pose.position) && ReadVector(r, "rotation", pose.rotation) &&
           ReadVector(r, "scale", pose.scale);
}

}  // namespace

// Fills a local ArenaData and moves it to out only after the last check, so on failure out is
// unchanged and error says why.
bool ParseArenaData(const std::string& text, ArenaData& out, std::string& error) {
    ArenaData data;
    JsonObjectReader root(text, "the arena table", false);
    for (JsonObjectReader& r : root.ReadObjects("locations")) {
        LocationRecord l;
        r.Read("name", l.name);
        r.Read("kind", l.kind);
        r.Read("planet", l.planet);
        r.Read("id", l.id);
        ReadColor(r, "sky", l.sky);
        ReadBodyShapes(r, "scenery", l.scenery);
        ReadColor(r, "fogColor", l.fogColor);
        r.Read("fogOnPrepare", l.fogOnPrepare);
        r.Read("fogOnActive", l.fogOnActive);
        r.Read("doTweenFog", l.doTweenFog);
        r.Read("enableWater", l.enableWater);
        r.Read("gravityY", l.gravityY);
        r.Read("stickmanPosesID", l.stickmanPosesID);
        r.Read("alienEnvironment", l.alienEnvironment);
        // Planets run from 0 to 4. The record is appended even when rejected; the root.Ok() check
        // further down decides whether the table is accepted.
        if (l.planet < 0 || l.planet > 4) r.Reject("planet", "is not a planet");
        data.locations.push_back(std::move(l));
    }
    if (root.Has("sun")) {
        JsonObjectReader sun = root.ReadObject("sun");
        ReadVector(sun, "rotation", data.sunRotation);
        ReadColor(sun, "color", data.sunColor);
        sun.Read("intensity", data.sunIntensity);
    }
    JsonObjectReader crowd = root.ReadObject("crowd");
    ReadPose(crowd, "safetyHelmet", data.safetyHelmet);
    ReadPose(crowd, "spaceHelmet", data.spaceHelmet);
    for (JsonObjectReader& r : crowd.ReadObjects("figures")) {
        FigureRecord f;
        r.Read("name", f.name);
        ReadVector(r, "position", f.position);
        ReadVector(r, "rotation", f.rotation);
        r.Read("idle", f.idle);
        r.Read("runawayDelay", f.runawayDelay);
        r.Read("runawayDirection", f.runawayDirection);
        r.Read("wearHelmet", f.wearHelmet);
        ReadVector(r, "celebrate", f.celebrate);
        ReadVector(r, "hideOffset", f.hideOffset);
        if (f.idle < 0 || f.idle > 3) r.Reject("idle", "is not an idle kind");
        data.figures.push_back(std::move(f));
    }
    JsonObjectReader fx = root.ReadObject("effects");
    ReadColor(fx, "whiteNoiseDmgMax", data.whiteNoiseDmgMax);
    ReadColor(fx, "whiteNoiseClr", data.whiteNoiseClr);
    ReadColor(fx, "vignetteColor", data.vignetteColor);
    fx.Read("starCarriers", data.starCarriers);
    ReadVector(fx, "upgradePosWeapon", data.upgradePosWeapon);
    ReadVector(fx, "upgradePosMelee", data.upgradePosMelee);
    JsonObjectReader dbl = root.ReadObject("winDouble");
    ReadVector(dbl, "posHidden", data.winDoublePosHidden);
    dbl.Read("backAccessories", data.backAccessories);
    dbl.Read("armourTopParts", data.armourTopParts);
    dbl.Read("armourBottomParts", data.armourBottomParts);
    // The helpers' results are ignored above, so this is where reader errors stop the load. It
    // must precede ReadRows, which lets malformed text through.
    if (!root.Ok()) {
        error = "the arena table: " + root.Error();
        return false;
    }

    struct Rows {
        const char* name;
        size_t width;
        std::vector<std::vector<float>> rows;
    };
    // The loops below pick these entries by position, and the widths make their row[3] and row[1]
    // accesses valid, so order and widths must change together with them.
    Rows tables[] = {{"lightningGradient", 4, {}},
                     {"lightningAlpha", 2, {}},
                     {"gadostGradient", 4, {}},
                     {"gadostAlpha", 2, {}}};
    for (Rows& t : tables) {
        if (!ReadRows(text, "effects", t.name, t.width, t.rows)) {
            error = std::string("the arena table: field effects.") + t.name + " wants rows of " +
                    std::to_string(t.width) + " numbers";
            return false;
        }
    }
    for (const auto& row : tables[0].rows)
        data.lightningGradient.push_back({row[0], row[1], row[2], row[3]});
    for (const auto& row : tables[1].rows)
        data.lightningAlpha.push_back({row[0], row[1]});
    for (const auto& row : tables[2].rows)
        data.gadostGradient.push_back({row[0], row[1], row[2], row[3]});
    for (const auto& row : tables[3].rows)
        data.gadostAlpha.push_back({row[0], row[1]});
    if (data.locations.empty()) {
        error = "the arena table has no locations";
        return false;
    }
    out = std::move(data);
    return true;
}

// A failed load is logged and cached too: later calls return the same defaults without reading the
// file again. The reference stays valid because loaded is static and never reassigned once set.
const ArenaData& CurrentArenaData() {
    static std::optional<ArenaData> loaded;
    if (loaded) return *loaded;
    const std::string path = std::string(VELKARON_CONTENT_DIR) + "/arena.json";
    std::string text;
    ArenaData data;
    std::string error;
    if (!ReadTableFile(path, text))
        engine::Log::Error("cannot read the arena table " + path);
    else if (!ParseArenaData(text, data, error))
        engine::Log::Error(error);
    // After a failure data still holds its defaults, since ParseArenaData writes to it only on
    // success.
    loaded = std::move(data);
    return *loaded;
}

}  // namespace content

/*
 * Turns the arena table's JSON into one ArenaData and hands it out through a single cache shared
 * by loading, the table list and the getter. The parse fills a local copy, recording bad fields on
 * the readers as it goes, and one check of the root reader then decides for them all. The effect
 * gradients and curves follow as raw number rows, which are checked for shape before they become
 * colours and keys. The caller's output is assigned last, so a refused table leaves it as it was.
 */
#include "content/battle/ArenaContent.h"

#include <cmath>
#include <optional>

#include "content/battle/BodyShapeContent.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"

namespace content {

namespace {

using engine::JsonObjectReader;

// Rows of `width` numbers, at most kMaxArenaRows of them; false when refused.
bool ReadRows(JsonObjectReader& r, const char* name, size_t width, std::vector<std::vector<float>>& rows) {
    // An absent list is accepted and leaves rows empty, so a gradient or curve may be left out of
    // the table.
    if (!r.Has(name)) return true;
    r.Read(name, rows);
    if (!r.Ok() || rows.size() > kMaxArenaRows) return false;
    // The exact width matters because ParseArenaData later indexes each row by position, up to
    // row[3], without looking at its size again.
    for (const std::vector<float>& row : rows)
        if (row.size() != width) return false;
    return true;
}

// When the crowd has no such helmet, pose keeps what the caller passed in, which is the default
// set in ArenaData.
void ReadHelmetPose(JsonObjectReader& crowd, const char* name, game::TransformValues& pose) {
    if (!crowd.Has(name)) return;
    JsonObjectReader r = crowd.ReadObject(name);
    ReadVector3(r, "position", pose.position);
    ReadVector3(r, "rotation", pose.rotation);
    ReadVector3(r, "scale", pose.scale);
}

// Each list builds objects or rows one by one, so each has a bound.
void Bounded(JsonObjectReader& r, const char* name, size_t size, size_t max) {
    // This records the refusal without stopping: the caller still walks the list, and the parse
    // fails at its later root.Ok() test. A list of exactly max entries passes.
    if (size > max) r.Reject(name, "holds more than " + std::to_string(max) + " entries");
}

}  // namespace

// For callers with no file name to give; the fixed label stands in for it in error messages.
bool ParseArenaData(const std::string& text, ArenaData& out, std::string& error) {
    return ParseArenaData(text, "the arena table", out, error);
}

// The form that does the work; the two text overloads end up here.
bool ParseArenaData(engine::JsonObjectReader& root, ArenaData& out, std::string& error) {
    ArenaData data;
    std::vector<JsonObjectReader> locations = root.ReadObjects("locations");
    Bounded(root, "locations", locations.size(), kMaxLocations);
    for (JsonObjectReader& r : locations) {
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
        ReadNumber(r, "gravityY", l.gravityY, -1000.0f, 1000.0f);
        ReadCount(r, "stickmanPosesID", l.stickmanPosesID, 0, kMaxLocations);
        r.Read("alienEnvironment", l.alienEnvironment);
        // The key's presence is what sets screen.present; a location without it keeps the defaults
        // of Screen, with present false.
        if (r.Has("ridodevScreen")) {
            JsonObjectReader s = r.ReadObject("ridodevScreen");
            LocationRecord::Screen& screen = l.ridodevScreen;
            screen.present = true;
            ReadVector3(s, "position", screen.position);
            s.Read("picture", screen.picture);
            ReadColor(s, "smileColor", screen.smileColor);
            ReadNumber(s, "smileShowDelay", screen.smileShowDelay, 0.0f, 60.0f);
            ReadNumber(s, "smileShowTime", screen.smileShowTime, 0.0f, 60.0f);
            ReadBodyShapes(s, "shapes", screen.shapes);
        }
        if (l.planet < 0 || l.planet > 4) r.Reject("planet", "is not a planet");
        // The planet map finds a location by its planet and id, the scene by its name.
        for (const LocationRecord& other : data.locations) {
            // Ids need to differ just within a planet: planet 1 id 2 and planet 2 id 2 both pass,
            // while a second planet 1 id 2 is rejected. Names must differ across the whole table.
            // The entry being read is not in the list yet, so it can't clash with itself.
            if (other.planet == l.planet && other.id == l.id)
                r.Reject("id", "repeats another location's on its planet");
            if (other.name == l.name) r.Reject("name", "repeats another location's");
        }
        // A rejected location is added too, so later entries are still compared with it; the whole
        // list is dropped when the parse fails.
        data.locations.push_back(std::move(l));
    }
    // Without a sun entry the light keeps ArenaData's own angles, colour and intensity.
    if (root.Has("sun")) {
        JsonObjectReader sun = root.ReadObject("sun");
        ReadVector3(sun, "rotation", data.sunRotation);
        ReadColor(sun, "color", data.sunColor);
        ReadNumber(sun, "intensity", data.sunIntensity, 0.0f, 100.0f);
    }
    JsonObjectReader crowd = root.ReadObject("crowd");
    ReadHelmetPose(crowd, "safetyHelmet", data.safetyHelmet);
    ReadHelmetPose(crowd, "spaceHelmet", data.spaceHelmet);
    std::vector<JsonObjectReader> figures = crowd.ReadObjects("figures");
    Bounded(crowd, "figures", figures.size(), kMaxFigures);
    for (JsonObjectReader& r : figures) {
        FigureRecord f;
        r.Read("name", f.name);
        ReadVector3(r, "position", f.position);
        ReadVector3(r, "rotation", f.rotation);
        r.Read("idle", f.idle);
        ReadNumber(r, "runawayDelay", f.runawayDelay, 0.0f, 3600.0f);
        ReadCount(r, "runawayDirection", f.runawayDirection, 0, 2);
        r.Read("wearHelmet", f.wearHelmet);
        ReadVector3(r, "celebrate", f.celebrate);
        ReadVector3(r, "hideOffset", f.hideOffset);
        if (f.idle < 0 || f.idle > 3) r.Reject("idle", "is not an idle kind");
        data.figures.push_back(std::move(f));
    }
    JsonObjectReader fx = root.ReadObject("effects");
    ReadColor(fx, "whiteNoiseDmgMax", data.whiteNoiseDmgMax);
    ReadColor(fx, "whiteNoiseClr", data.whiteNoiseClr);
    ReadColor(fx, "vignetteColor", data.vignetteColor);
    ReadCount(fx, "starCarriers", data.starCarriers, 0, kMaxStarCarriers);
    ReadVector3(fx, "upgradePosWeapon", data.upgradePosWeapon);
    ReadVector3(fx, "upgradePosMelee", data.upgradePosMelee);
    JsonObjectReader dbl = root.ReadObject("winDouble");
    ReadVector3(dbl, "posHidden", data.winDoublePosHidden);
    dbl.Read("backAccessories", data.backAccessories);
    dbl.Read("armourTopParts", data.armourTopParts);
    dbl.Read("armourBottomParts", data.armourBottomParts);
    Bounded(dbl, "backAccessories", data.backAccessories.size(), kMaxFigures);
    Bounded(dbl, "armourTopParts", data.armourTopParts.size(), kMaxFigures);
    Bounded(dbl, "armourBottomParts", data.armourBottomParts.size(), kMaxFigures);
    // The one exit for the problems recorded above. It comes before the row tables because
    // ReadRows also returns false on a reader that has already failed, which could put the blame
    // on an effect list.
    if (!root.Ok()) {
        error = root.Error();
        return false;
    }

    struct Rows {
        const char* name;
        size_t width;
        std::vector<std::vector<float>> rows;
    };
    // The order is fixed by the loops below, which pick the tables by index 0 to 3. Width 4 is one
    // colour, width 2 a time and its value.
    Rows tables[] = {{"lightningGradient", 4, {}},
                     {"lightningAlpha", 2, {}},
                     {"gadostGradient", 4, {}},
                     {"gadostAlpha", 2, {}}};
    for (Rows& t : tables) {
        if (!ReadRows(fx, t.name, t.width, t.rows)) {
            // ReadRows gives back just a bool, so the message with the field's name and limits is
            // put together here.
            error = "JSON for " + root.Label() + ": field effects." + t.name + " wants at most " +
                    std::to_string(kMaxArenaRows) + " rows of " + std::to_string(t.width) + " numbers";
            return false;
        }
    }
    for (const auto& row : tables[0].rows)
        data.lightningGradient.push_back({row[0], row[1], row[2], row[3]});
    // Columns are time, then value: a row of 0.5 and 1 becomes a key at time 0.5 with value 1.
    for (const auto& row : tables[1].rows)
        data.lightningAlpha.push_back({row[0], row[1]});
    for (const auto& row : tables[2].rows)
        data.gadostGradient.push_back({row[0], row[1], row[2], row[3]});
    for (const auto& row : tables[3].rows)
        data.gadostAlpha.push_back({row[0], row[1]});
    // A well-formed table with an empty location list is still refused, whereas an empty list of
    // figures passes.
    if (data.locations.empty()) {
        error = root.Label() + " has no locations";
        return false;
    }
    out = std::move(data);
    return true;
}

bool ParseArenaData(std::string_view text, const std::string& what, ArenaData& out, std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, what);
    return ParseArenaData(reader, out, error);
}

namespace {

// The static is built on the first call and then shared, so every function below works on the same
// table. The cache takes the same kind of parser as the camera table's, which selects the reader
// overload of ParseArenaData.
TableCache<ArenaData>& Cache() {
    static TableCache<ArenaData> cache("arena.json", "the arena table", ParseArenaData);
    return cache;
}

}  // namespace

bool LoadArenaTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& ArenaTableCache() {
    return Cache();
}

const ArenaData& CurrentArenaData() {
    return Cache().Get();
}

}  // namespace content

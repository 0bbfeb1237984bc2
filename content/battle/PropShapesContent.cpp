/*
 * Keeps a table of drawn shapes by "parent/name" and gives them to a renderer through a hook that
 * runs when it is first enabled. The parser also stores the parents' names in a set of their own,
 * so that the hook can turn most renderers away with one lookup. Loading, parsing from text and
 * the hook share one cache, and a failed parse leaves that cache as it was.
 */
#include "content/battle/PropShapesContent.h"

#include <cctype>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/battle/BodyShapeContent.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content {

namespace {

struct Props {
    // By "parent/name".
    std::unordered_map<std::string, std::vector<engine::PrimitiveShape>> shapes;
    // Every part of a key before one of its '/': most renderers' parents are none of them, and
    // those are told so without building a key.
    std::unordered_set<std::string> parents;
};

constexpr size_t kMaxProps = 1024;
// The messages in ParseInto spell out 64 here and 256 for the name as text, so a new limit needs a
// new message too.
constexpr size_t kMaxShapes = 64;
constexpr size_t kMaxNameBytes = 256;

bool ParseInto(engine::JsonObjectReader& root, Props& out, std::string& error);

TableCache<Props>& Cache() {
    static TableCache<Props> cache("props.json", "the props table", ParseInto);
    return cache;
}

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), no props when even that fails.
const Props& ReadTable() {
    return Cache().Get();
}

}  // namespace

namespace {

bool ParseInto(engine::JsonObjectReader& reader, Props& out, std::string& error) {
    Props t;
    if (!reader.Has("props") && reader.Ok()) reader.Reject("props", "is missing");
    std::vector<engine::JsonObjectReader> props = reader.ReadObjects("props");
    if (reader.Ok() && props.size() > kMaxProps)
        reader.Reject("props", "holds more than " + std::to_string(kMaxProps) + " props");
    for (engine::JsonObjectReader& entry : props) {
        std::string name;
        entry.Read("name", name);
        if (entry.Ok() && (name.empty() || name.size() > kMaxNameBytes))
            entry.Reject("name", "wants from 1 to 256 bytes");
        std::vector<engine::PrimitiveShape> shapes;
        ReadBodyShapes(entry, "shapes", shapes);
        if (entry.Ok() && (shapes.empty() || shapes.size() > kMaxShapes))
            entry.Reject("shapes", "wants from 1 to 64 shapes");
        // The emplace fails when the key is there already, so a repeated prop is an error and
        // neither the first nor the last silently wins.
        if (entry.Ok() && !t.shapes.emplace(name, std::move(shapes)).second)
            entry.Reject("name", "repeats '" + name + "'");
        // "Body/Armour_2" adds "Body"; "A/B/C" adds both "A" and "A/B", since an object's name may
        // itself hold a '/' and either split could be the right one.
        for (size_t at = name.find('/'); entry.Ok() && at != std::string::npos; at = name.find('/', at + 1))
            t.parents.insert(name.substr(0, at));
    }
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

bool ParsePropShapesTable(const std::string& text, const std::string& what, std::string& error) {
    Props t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadPropShapesTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& PropShapesTableCache() {
    return Cache();
}

void ApplyPropShapes(engine::Renderer& renderer) {
    // Sprites, trails and lines leave before any lookup, so they never take shapes.
    if (engine::CastCache::As<engine::SpriteRenderer>(&renderer) ||
        engine::CastCache::As<engine::TrailRenderer>(&renderer) ||
        engine::CastCache::As<engine::LineRenderer>(&renderer))
        return;
    engine::GameObject& go = renderer.GetGameObject();
    // An object whose shapes component is still empty goes on and may be given some.
    if (const auto* own = go.GetComponent<engine::PrimitiveShapes>(); own && !own->shapes.empty()) return;
    const engine::Transform* parent = go.GetTransform().Parent();
    if (!parent) return;
    const Props& table = ReadTable();
    const std::string& above = parent->GetGameObject().name;
    if (!table.parents.count(above)) return;
    const std::string& name = go.name;
    std::string bare = name;
    // "Armour_12" becomes "Armour_", and a name of digits alone becomes empty. The cast is needed
    // because isdigit is undefined for a negative char.
    while (!bare.empty() && std::isdigit(static_cast<unsigned char>(bare.back())))
        bare.pop_back();
    // The full name goes first, so an entry for "Body/Armour_2" wins over the common
    // "Body/Armour_".
    for (const std::string& key : {above + "/" + name, above + "/" + bare}) {
        if (const auto it = table.shapes.find(key); it != table.shapes.end()) {
            AddBodyShapes(go, it->second);
            return;
        }
    }
}

void UsePropShapes() {
    // Reads the table now, so that the first renderer to be enabled does not have to wait for the
    // file.
    ReadTable();
    engine::Renderer::SetFirstEnableHook(ApplyPropShapes);
}

}  // namespace content

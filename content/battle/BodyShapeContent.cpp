/*
 * Reads lists of primitive shapes from table entries and puts them on game objects. A bad shape is
 * recorded on its reader and skipped while the rest of the list is still read, so out gains just
 * the shapes that passed; entries already in out stay.
 */
#include "content/battle/BodyShapeContent.h"

#include <string>

#include "engine/json/JsonObjectReader.h"
#include "engine/scene/GameObject.h"

namespace content {

namespace {

using engine::PrimitiveShape;

// True when v holds a usable value. An absent field gives false without an error, so the caller
// keeps the shape's default; a wrong count gives false and a rejection. The two wordings fit the
// ranges asked for below, 3 to 3 and 3 to 4.
bool ReadNumbers(engine::JsonObjectReader& r, const char* name, size_t least, size_t most,
                 std::vector<float>& v) {
    if (!r.Has(name)) return false;
    r.Read(name, v);
    if (v.size() < least || v.size() > most) {
        r.Reject(name, least == most ? "wants 3 numbers" : "wants 3 or 4 numbers");
        return false;
    }
    return true;
}

}  // namespace

void ReadBodyShapes(engine::JsonObjectReader& r, const char* name, std::vector<PrimitiveShape>& out) {
    if (!r.Has(name)) return;
    for (engine::JsonObjectReader& s : r.ReadObjects(name)) {
        PrimitiveShape shape;
        std::string kind;
        s.Read("kind", kind);
        if (kind == "box") {
            shape.kind = PrimitiveShape::Kind::Box;
        } else if (kind == "sphere") {
            shape.kind = PrimitiveShape::Kind::Sphere;
        } else if (kind == "capsule") {
            shape.kind = PrimitiveShape::Kind::Capsule;
        } else if (kind == "cylinder") {
            shape.kind = PrimitiveShape::Kind::Cylinder;
        } else {
            s.Reject("kind", "is not box, sphere, capsule or cylinder");
            continue;
        }
        std::vector<float> v;
        if (ReadNumbers(s, "size", 3, 3, v)) shape.size = {v[0], v[1], v[2]};
        if (ReadNumbers(s, "offset", 3, 3, v)) shape.offset = {v[0], v[1], v[2]};
        // A colour of three numbers is opaque: the alpha becomes 1.
        if (ReadNumbers(s, "color", 3, 4, v)) shape.color = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
        // A wrong count above leaves a default in place, so the shape must be dropped here rather
        // than added half read.
        if (!s.Ok()) continue;
        if (shape.size.x < 0 || shape.size.y < 0 || shape.size.z < 0) {
            s.Reject("size", "wants sizes of 0 or more");
            continue;
        }
        out.push_back(shape);
    }
}

void AddBodyShapes(engine::GameObject& object, const std::vector<PrimitiveShape>& shapes) {
    // An empty list leaves shapes the object already has untouched.
    if (shapes.empty()) return;
    // In place of any the object was given before (a prop's shapes, taken by its name).
    auto* own = object.GetComponent<engine::PrimitiveShapes>();
    (own ? *own : object.AddComponent<engine::PrimitiveShapes>()).shapes = shapes;
}

}  // namespace content

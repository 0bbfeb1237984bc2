#pragma once
// The drawn shapes of the robots' and monsters' body parts, authored beside each part's
// collider in the data tables: a list under "shapes" of {"kind": "box" | "sphere" | "capsule" |
// "cylinder", "size": [x, y, z], "offset": [x, y, z], "color": [r, g, b(, a)]}. Read apart from
// the rest of a part's entry, so the tables' builders only pass the entry along.
#include <vector>

#include "engine/render/PrimitiveShapes.h"

namespace engine {
class GameObject;
class JsonObjectReader;
}  // namespace engine

namespace content {

// The shapes under `name` in `r`; a malformed one is rejected through the reader (its table
// fails to load, saying which) and left out.
void ReadBodyShapes(engine::JsonObjectReader& r, const char* name, std::vector<engine::PrimitiveShape>& out);
// Puts the shapes on the object, in place of those it had; nothing when there are none.
void AddBodyShapes(engine::GameObject& object, const std::vector<engine::PrimitiveShape>& shapes);

}  // namespace content

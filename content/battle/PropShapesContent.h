#pragma once
// The drawn shapes of the things the scene builds without a table entry of their own to hold
// them (the player's weapons and outfits, the league robot's body, armour, shields and
// weapons, the win-pose double, the cores, the loot boxes of the box scene), authored by the
// object's name in content/data/props.json: a list of "props", each a "name" and its "shapes"
// in the form of the body parts' (BodyShapeContent). A renderer takes them when it is first
// enabled, unless its object has shapes already; a builder that adds its own later replaces them.
//
// A prop is found by its parent's name and its own ("WeaponPool/MeleeHammer"), then by the same
// with its own name's trailing number left out ("Body/Armour_" for "Body/Armour_2"), so that
// the generic names of parts ("Body", "Model") never reach another object of the same name.
#include <string>

namespace engine {
class Renderer;
}

namespace content {

class TableCacheBase;

// Reads content/data/props.json (or the one in `folder`) and keeps it when sound.
bool LoadPropShapesTable(const std::string& folder, std::string& error);
TableCacheBase& PropShapesTableCache();
bool ParsePropShapesTable(const std::string& text, const std::string& what, std::string& error);

// Gives every renderer enabled from now on its prop's shapes (until the engine's statics reset).
void UsePropShapes();
// The shapes by the rules above; public so that a test may give a renderer its prop's.
void ApplyPropShapes(engine::Renderer& renderer);

}  // namespace content

#pragma once
// The look of every particle effect, authored by the effect's name in content/data/particles.json:
// the sprite it is drawn as, whether it glows (added) or is blended, its colour and size over
// its life, its spread, speed, lifetime and gravity. The builders make a great many effects in their own
// places (monsters' parts built on first need among them), so the look is given once per system,
// when the system is first enabled, and fills in only what its builder left at the engine's
// defaults: a colour, size, speed or lifetime the builder or its table set stays, and the game's own
// changes at play time (a hit's shards coloured by the enemy) come later still.
//
// An effect is found by its object's name, then that name without a trailing number
// ("Effect0", "AreaCleared_1"), then the part before its first '_' ("FistSparks_R"); one under
// a screen's canvas looks for "ui/" and the name first, as its sizes are the canvas's pixels.
// The entry "default" (and "ui/default") serves the rest.
#include <string>

namespace engine {
class ParticleSystem;
}

namespace content {

class TableCacheBase;

// Reads content/data/particles.json (or the one in `folder`) and keeps it when sound.
bool LoadParticleLooksTable(const std::string& folder, std::string& error);
TableCacheBase& ParticleLooksTableCache();
bool ParseParticleLooksTable(const std::string& text, const std::string& what, std::string& error);

// Gives every particle system enabled from now on its look (until the engine's statics reset).
void UseParticleLooks();
// The look by the rules above; public so that a test may name a system's look.
void ApplyParticleLook(engine::ParticleSystem& ps);

}  // namespace content

/*
 * Registers the component under its prefab name; its behaviour is in the header.
 */
#include "game/monsters/bosses/Mechadzilla_WeakPoint.h"

#include "engine/resources/Prefabs.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"Mechadzilla_WeakPoint", engine::Prefabs::AddAs<Mechadzilla_WeakPoint>};
}  // namespace

}  // namespace game

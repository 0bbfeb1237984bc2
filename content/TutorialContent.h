#pragma once
// The tutorials' authored scene: the hint panel with its labels, the pointing hand with its
// model and animator, the hole overlay, and the numbers of content/data/tutorial.json (the
// hand's tap and drag places and curve, the arrow's swing, the weapon hints' wording and the
// tutorial items).
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {

// The hand's animator parameters, in the order the hand reads them: press, then tap.
inline constexpr const char* kHandPushParameter = "push";
inline constexpr const char* kHandTapParameter = "tap";

// Under the canvas: the hint panel (which carries the tutorial component), the hand and the
// hole overlay, each wired before it wakes.
void BuildTutorials(engine::World& world, engine::Transform* canvas);
// The tutorial shield and gun, once the item templates exist.
void WireTutorialItems(engine::World& world);

}  // namespace content

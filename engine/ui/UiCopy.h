#pragma once
// A copy of a user-interface object with its children, as instantiating an authored card or
// badge gives: names, active flags, local poses and the state of their rects, images, texts
// and buttons. Other components are left out (the caller adds its own behaviours), and so
// are callbacks, which belong to whoever installs them.
namespace engine {

class GameObject;
class Transform;

// The copy wakes only once it is complete, under `parent`.
GameObject& CopyUiObject(const GameObject& original, Transform* parent);

}  // namespace engine

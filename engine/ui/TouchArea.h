#pragma once
// A touch area behind the user interface: it gets the first finger's press only when no
// element of a canvas took it (or the element passes the press on). After a press on it, it gets a drag call
// every frame while the finger stays down, and the up wherever the finger lifts. With a BoxCollider2D on its
// object it covers that box; without one, the whole screen. The newest enabled area is on top.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class TouchArea : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    bool ContainsScreenPoint(Vector2 p) const;

    static const std::vector<TouchArea*>& EnabledAreas() { return areas; }
    static void ResetStatics() { areas.clear(); }

private:
    static inline std::vector<TouchArea*> areas;
};

}  // namespace engine

#pragma once
// A component that sizes or places rectangles: layout groups place their children, a
// content size fitter sizes its own object. Each frame, in LateUpdate, it compares a
// fingerprint of what its layout depends on (its size, its children, their activity and
// the sizes they ask for) with the one of its last layout, and only when they differ, or
// when marked dirty, rebuilds the layout from its layout root. LayoutRebuilder lays out
// at once on demand.
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

class LayoutController : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // Horizontal first: sizes along x may decide heights (wrapped content, grids).
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Content size fitters size themselves before the groups on their object place children.
    virtual bool ControlsOwnSize() const { return false; }

    // Lays out again at the next LateUpdate even if nothing it watches changed.
    void SetDirty() { dirty = true; }

protected:
    virtual uint64_t LayoutInputsHash() const = 0;
    RectTransform* Rect() const;

private:
    friend class LayoutRebuilder;
    bool dirty = true;
    uint64_t laidOutHash = 0;
};

}  // namespace engine

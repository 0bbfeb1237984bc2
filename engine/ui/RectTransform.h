#pragma once
// The layout of a user-interface element inside its parent's rectangle: anchors (fractions of
// the parent), pivot (fraction of itself), the pivot's offset from the anchors, and the size
// beyond the anchors' span. It uses the object's Transform for the hierarchy and its local
// scale (x, y); the element's rectangle on screen follows from the root canvas it sits under.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // Size in the parent's units: the anchors' span of the parent plus sizeDelta.
    Vector2 size() const;
    // Its rectangle relative to its own pivot, in its own units.
    Rect GetRect() const;
    // Its rectangle in the root canvas's units (origin bottom-left).
    Rect GetCanvasRect() const;
    // Its rectangle in screen pixels (origin bottom-left).
    Rect GetScreenRect() const;
    // The pivot's point in screen pixels, and the total scale from its units to pixels.
    Vector2 PivotScreenPosition() const;
    Vector2 ScreenScale() const;
    // The root canvas above (or on) this element, or none.
    Canvas* RootCanvas() const;

    // Pins the element to one edge of its parent: anchors on that edge, `inset` units from it,
    // `size` units along the edge's axis. Layout groups place their children so.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Sets its size along one axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // Local units to canvas units: canvas point = origin + scale * local point.
    struct Frame {
        Vector2 origin;
        Vector2 scale{1.0f, 1.0f};
        Rect local;
    };
    Frame ComputeFrame() const;
    // The frame when its parent's is `parent` (what ComputeFrame works out above it), so that
    // siblings and children need not walk up again; a root canvas's frame ignores `parent`.
    Frame ComputeFrameIn(const Frame& parent) const;
    // A frame's rectangle in canvas units, as GetCanvasRect gives it.
    static Rect CanvasRectOf(const Frame& f);

    static RectTransform* ParentRect(const Component& c);

private:
    Vector2 ParentSize() const;
    Frame FrameUnder(const Frame& parent) const;
};

}  // namespace engine

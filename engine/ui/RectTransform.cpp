/*
 * Turns anchors, pivot, offset and size into rectangles by walking up to a root canvas or, where
 * there is none, to the screen. size() resolves sizes alone, while ComputeFrame also carries
 * origin and scale back down, and the rectangle and screen queries derive from its result. Canvas
 * units become pixels only in the last step, through the root canvas's scale factor. Nothing is
 * cached: a changed field shows in the next query, and each query pays for the walk.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// Starts above the component's own object and skips ancestors without a RectTransform, so their
// transforms have no effect on the frames.
RectTransform* RectTransform::ParentRect(const Component& c) {
    for (Transform* t = c.GetTransform().Parent(); t; t = t->Parent())
        if (auto* rt = t->GetGameObject().GetComponent<RectTransform>()) return rt;
    return nullptr;
}

// Keeps overwriting `found` up to the top of the hierarchy, so the outermost canvas wins over
// nested ones.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
    return found;
}

namespace {
// Places the pivot so that the canvas's lower-left corner lands on (0, 0): size 800 x 600 with a
// centred pivot gives origin (400, 300) and a local rectangle starting at (-400, -300).
RectTransform::Frame RootFrame(Vector2 pivot, Vector2 s) {
    RectTransform::Frame f;
    f.origin = Mul(pivot, s);
    f.local = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    return f;
}
}  // namespace

RectTransform::Frame RectTransform::ComputeFrame() const {
    // A root canvas takes its size from the canvas; its own anchors, offset, sizeDelta and local
    // scale are ignored.
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return RootFrame(pivot, canvas->size());
    Frame parent;
    if (RectTransform* p = ParentRect(*this)) {
        parent = p->ComputeFrame();
    } else {
        // Outside any canvas the parent is the screen itself.
        parent.local = {0.0f, 0.0f, static_cast<float>(Screen::Width()),
                        static_cast<float>(Screen::Height())};
    }
    return FrameUnder(parent);
}

RectTransform::Frame RectTransform::ComputeFrameIn(const Frame& parent) const {
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return RootFrame(pivot, canvas->size());
    return FrameUnder(parent);
}

// Under a parent with origin (400, 300), scale 1 and local rectangle (-400, -300, 800, 600), take
// anchors (0, 0) to (1, 0), a centred pivot, offset (0, 50) and sizeDelta (-40, 100). The size is
// (760, 100), the pivot sits at (0, -250) in the parent, and the origin becomes (400, 50).
RectTransform::Frame RectTransform::FrameUnder(const Frame& parent) const {
    const Rect& P = parent.local;
    const Vector2 lo = P.min() + Mul(anchorMin, P.size());
    const Vector2 hi = P.min() + Mul(anchorMax, P.size());
    // size() would ask every parent for its size again; the parent's frame holds it.
    const Vector2 s = Mul(anchorMax - anchorMin, P.size()) + sizeDelta;
    const Vector2 pivotInParent = lo + Mul(hi - lo, pivot) + anchoredPosition;
    const Vector3 ls = GetTransform().localScale;
    Frame f;
    // Only the parent's scale moves the pivot; the element's own scale enters `f.scale` alone, so
    // it grows or shrinks around its pivot.
    f.origin = parent.origin + Mul(parent.scale, pivotInParent);
    f.scale = Mul(parent.scale, Vector2(ls.x, ls.y));
    f.local = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    return f;
}

Vector2 RectTransform::ParentSize() const {
    if (RectTransform* p = ParentRect(*this)) return p->size();
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vector2 RectTransform::size() const {
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return canvas->size();
    return Mul(anchorMax - anchorMin, ParentSize()) + sizeDelta;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float length) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool farEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEnd ? 1.0f : 0.0f;
    float& lo = vertical ? anchorMin.y : anchorMin.x;
    float& hi = vertical ? anchorMax.y : anchorMax.x;
    float& sd = vertical ? sizeDelta.y : sizeDelta.x;
    float& pos = vertical ? anchoredPosition.y : anchoredPosition.x;
    const float pv = vertical ? pivot.y : pivot.x;
    lo = hi = anchor;
    sd = length;
    // The offset is measured from the anchor to the pivot, hence the pivot's share of the length.
    // Top edge, inset 10, length 30 and pivot 0.5 give -25, which puts the upper edge 10 below the
    // parent's.
    pos = farEnd ? -inset - length * (1.0f - pv) : inset + length * pv;
}

// Inverts size(): for length 760 in a parent 800 wide, anchors 0 to 1 need a sizeDelta of -40. On
// a root canvas the write leaves size() unchanged.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float length) {
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta.x = length - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = length - parent.y * (anchorMax.y - anchorMin.y);
}

Rect RectTransform::GetRect() const {
    return ComputeFrame().local;
}

Rect RectTransform::GetCanvasRect() const { return CanvasRectOf(ComputeFrame()); }

Rect RectTransform::CanvasRectOf(const Frame& f) {
    const Vector2 a = f.origin + Mul(f.scale, f.local.min());
    const Vector2 b = f.origin + Mul(f.scale, f.local.min() + f.local.size());
    // A negative scale swaps the two corners, so the minimum is picked anew and the size kept
    // positive.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect RectTransform::GetScreenRect() const {
    const Canvas* canvas = RootCanvas();
    // Without a canvas the frames were built from the screen size and are already in pixels.
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    const Rect r = GetCanvasRect();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vector2 RectTransform::PivotScreenPosition() const {
    const Canvas* canvas = RootCanvas();
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    return ComputeFrame().origin * k;
}

Vector2 RectTransform::ScreenScale() const {
    const Canvas* canvas = RootCanvas();
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    return ComputeFrame().scale * k;
}

}  // namespace engine

#pragma once
// A scroll view: a drag that starts on the view, or on an element inside it that takes no drags
// of its own, moves its content rect along the enabled axes, and the content is held within the
// viewport's rectangle. Clamped holds it there at once;
// elastic lets a drag pull it past the edge and eases it back once the finger lifts. A
// disabled view ignores drags. The owner may place the content itself and then call
// ClampContent, so a position set by code never springs back.
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectTransform;

class ScrollRect : public PointerTarget {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void LateUpdate() override;
    bool IsInteractive() const override { return Enabled(); }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    bool TakesChildDrags() const override { return true; }

    // Moves the content back within the viewport at once.
    void ClampContent();
    // How far the content stands past the viewport's edges, in the content's parent units
    // (zero when it lies within).
    Vector2 Overshoot() const;
    // Vertical views whose content hangs from the view's top: how far the content's top lies
    // above the view's top, in canvas units, from 0 to MaxScroll.
    float Scroll() const;
    void SetScroll(float y);
    float MaxScroll() const;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds, roughly, of the ease back

private:
    bool dragging = false;
};

}  // namespace engine

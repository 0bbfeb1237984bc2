/*
 * Each size query scans the components of one object and lets the layout element with the highest
 * priority decide. Min, preferred and flexible are resolved separately, so they may come from
 * different components. Nothing is cached, and the elements' own calculations are not triggered
 * here: they must have run before the answer is current.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

bool Counts(const Component* c) {
    if (c->IsDestroyPending()) return false;
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

// The highest priority with an opinion (a value >= 0) wins; ties take the largest value.
template <class Get>
float LayoutProperty(const RectTransform& rect, Get get) {
    float value = 0.0f;
    // The lowest int lets elements of negative priority take part too.
    int best = INT_MIN;
    for (const auto& c : rect.GetGameObject().Components()) {
        const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !Counts(c.get())) continue;
        const int priority = e->LayoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // This test comes before `best` is raised, so an element without an opinion never masks a
        // lower priority. Priorities 0, 1, 0 with values 50, -1, 80 give 80.
        if (v < 0.0f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); });
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred =
        axis == Axis::Horizontal
            ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); })
            : LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    const float min = GetMinSize(rect, axis);
    // A min of 120 with a preferred of 80 yields 120, even when the two come from different
    // elements.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); });
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

// Priority plays no part: one enabled element asking to be ignored is enough.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& c : rect.GetGameObject().Components())
        if (auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->ignoreLayout && Counts(e))
            return true;
    return false;
}

}  // namespace engine

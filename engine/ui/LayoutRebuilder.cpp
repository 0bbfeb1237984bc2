/*
 * Calculate works from the leaves up so requested sizes can be summed, and Control works from the
 * top down so a parent's size is set before its children's. The horizontal pair finishes before
 * the vertical one starts, so vertical calculations can read final widths. Both walks skip
 * inactive objects and objects without a RectTransform, and call only components that pass Counts.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A component that is not a Behaviour has no enabled state to ask about, so it counts until its
// destruction is pending.
bool Counts(const Component* c) {
    if (c->IsDestroyPending()) return false;
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

// Tests every component instead of the first group found, so a disabled group cannot hide an
// enabled one beside it.
bool HasEnabledGroup(const GameObject& go) {
    for (const auto& c : go.Components())
        if (auto* g = dynamic_cast<const LayoutGroup*>(c.get()); g && Counts(g)) return true;
    return false;
}

}  // namespace

// Settle records each controller's inputs once both passes ran, so it waits for a change.
enum class LayoutRebuilder::Pass { Horizontal, Vertical, Settle };

// Children first, so a group sums sizes its children have already computed.
void LayoutRebuilder::Calculate(GameObject& go, Pass pass) {
    if (!go.ActiveInHierarchy() || !go.GetComponent<RectTransform>()) return;
    bool any = false;
    for (const auto& c : go.Components())
        if (dynamic_cast<ILayoutElement*>(c.get()) && Counts(c.get())) any = true;
    if (!any && !go.GetComponent<LayoutGroup>()) return;  // nothing here sizes from below
    for (Transform* child : go.GetTransform().Children())
        Calculate(child->GetGameObject(), pass);
    // The horizontal call must come first over the whole branch: in a LayoutGroup it also gathers
    // the children that the vertical pass relies on.
    for (const auto& c : go.Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !Counts(c.get())) continue;
        if (pass == Pass::Horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Parents first, each object's self-sizing controllers before the ones placing children.
// A branch without controllers is left alone: any controller below it is its own root.
void LayoutRebuilder::Control(GameObject& go, Pass pass) {
    if (!go.ActiveInHierarchy() || !go.GetComponent<RectTransform>()) return;
    bool any = false;
    // Self-sizing controllers go first so that a group on the same object places its children
    // inside the final size.
    for (const bool self : {true, false}) {
        for (const auto& c : go.Components()) {
            auto* lc = dynamic_cast<LayoutController*>(c.get());
            if (!lc || !Counts(lc) || lc->ControlsOwnSize() != self) continue;
            any = true;
            if (pass == Pass::Horizontal)
                lc->SetLayoutHorizontal();
            else if (pass == Pass::Vertical)
                lc->SetLayoutVertical();
            else {
                lc->laidOutHash = lc->LayoutInputsHash();
                lc->dirty = false;
            }
        }
    }
    if (!any) return;
    for (Transform* child : go.GetTransform().Children())
        Control(child->GetGameObject(), pass);
}

// Starts at `rect` itself, not at its layout root, so groups above it do not react to the new
// sizes here.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    GameObject& go = rect.GetGameObject();
    Calculate(go, Pass::Horizontal);
    Control(go, Pass::Horizontal);
    Calculate(go, Pass::Vertical);
    Control(go, Pass::Vertical);
    Control(go, Pass::Settle);
}

// Only controllers on the root object are marked; if it has none, the call does nothing.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (const auto& c : LayoutRoot(rect).GetGameObject().Components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->SetDirty();
}

// Stops at the first parent without an enabled group. With groups on A and B in A > B > C, the
// root of C is A; if B has none, it is C itself, whatever A holds.
RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* p = RectTransform::ParentRect(rect); p && HasEnabledGroup(p->GetGameObject());
         p = RectTransform::ParentRect(*p))
        root = p;
    return *root;
}

}  // namespace engine

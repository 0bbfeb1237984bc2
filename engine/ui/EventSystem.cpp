#include "engine/ui/EventSystem.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchArea.h"

namespace engine {

namespace {

struct PointerState {
    int id = 0;
    Ref<PointerTarget> press;
    Ref<TouchArea> area;
    Vector2 pressPosition;
    Vector2 lastPosition;
    bool dragging = false;
};

std::vector<PointerState>& Pointers() {
    static std::vector<PointerState> pointers;
    return pointers;
}

PointerState* FindPointer(int id) {
    for (PointerState& p : Pointers())
        if (p.id == id) return &p;
    return nullptr;
}

bool Enabled(const Behaviour* b) {
    return b && b->IsActiveAndEnabled() && !b->IsDestroyPending();
}

// What a component is to the hit test, found once per type: the walk meets every
// component of every canvas object on each touch, and a cast per kind per component was most
// of its cost.
enum Kind : unsigned {
    kGraphic = 1u << 0,
    kPointerTarget = 1u << 1,
    kCanvasGroup = 1u << 2,
    kMask = 1u << 3,
    kRectMask2D = 1u << 4,
    kRectTransform = 1u << 5,
};

unsigned KindsOf(const Component& c) {
    struct Known {
        const std::type_info* type = nullptr;
        unsigned kinds = 0;
    };
    // Open addressing on the type's address; a full table (never in practice) just casts.
    static std::array<Known, 128> table;
    const std::type_info* type = &typeid(c);
    const size_t start = (reinterpret_cast<std::uintptr_t>(type) >> 4) % table.size();
    Known* slot = nullptr;
    for (size_t i = 0; i < table.size(); ++i) {
        Known& k = table[(start + i) % table.size()];
        if (k.type == type) return k.kinds;
        if (!k.type) {
            slot = &k;
            break;
        }
    }
    Component* const p = const_cast<Component*>(&c);
    unsigned kinds = 0;
    if (dynamic_cast<Graphic*>(p)) kinds |= kGraphic;
    if (dynamic_cast<PointerTarget*>(p)) kinds |= kPointerTarget;
    if (dynamic_cast<CanvasGroup*>(p)) kinds |= kCanvasGroup;
    if (dynamic_cast<Mask*>(p)) kinds |= kMask;
    if (dynamic_cast<RectMask2D*>(p)) kinds |= kRectMask2D;
    if (dynamic_cast<RectTransform*>(p)) kinds |= kRectTransform;
    if (slot) *slot = {type, kinds};
    return kinds;
}

// The kinds were found by a cast; with no virtual bases in the engine's classes a static cast
// then lands on the same subobject without searching the type again.
template <class T>
T* As(Component* c, unsigned kinds, unsigned kind) {
    return (kinds & kind) ? static_cast<T*>(c) : nullptr;
}

template <class T>
T* As(Component* c, unsigned kind) {
    return As<T>(c, KindsOf(*c), kind);
}

PointerTarget* NearestHandler(GameObject& go) {
    for (Transform* t = &go.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* h = As<PointerTarget>(c.get(), kPointerTarget); h && Enabled(h)) return h;
    return nullptr;
}

// What the hit test needs of one object, gathered in one pass over its components. The walk
// enters only objects active in the hierarchy, so a behaviour there is live when it is enabled
// and not being destroyed: no walk up the parents per component.
struct ObjectFacts {
    RectTransform* rect = nullptr;
    PointerTarget* handler = nullptr;  // its first live handler
    bool blocks = false;               // whether its canvas groups leave touches caught below
    bool takesRays = false;
    bool masks = false;
};

bool Live(const Behaviour* b) {
    return b->Enabled() && !b->IsDestroyPending();
}

ObjectFacts FactsOf(const GameObject& go, bool inheritedBlocks) {
    ObjectFacts f;
    f.blocks = inheritedBlocks;
    for (const auto& owned : go.Components()) {
        Component* c = owned.get();
        const unsigned kinds = KindsOf(*c);
        if (!kinds) continue;
        if (!f.rect && (kinds & kRectTransform) && !c->IsDestroyPending())
            f.rect = As<RectTransform>(c, kinds, kRectTransform);
        if (auto* g = As<Graphic>(c, kinds, kGraphic); g && g->raycastTarget && Live(g)) f.takesRays = true;
        if (auto* h = As<PointerTarget>(c, kinds, kPointerTarget); h && Live(h)) {
            f.takesRays = true;
            if (!f.handler) f.handler = h;
        }
        if (auto* g = As<CanvasGroup>(c, kinds, kCanvasGroup); g && Live(g))
            f.blocks = (g->ignoreParentGroups ? true : f.blocks) && g->blocksRaycasts;
        if (auto* m = As<Mask>(c, kinds, kMask); m && Live(m)) f.masks = true;
        if (auto* m = As<RectMask2D>(c, kinds, kRectMask2D); m && Live(m)) f.masks = true;
    }
    return f;
}

// Depth first in sibling order, so what is visited later is drawn on top. A branch whose
// groups do not block raycasts is still walked: a group below may block again. `above` is the
// nearest live handler of the object's parents.
void Visit(GameObject& go, Vector2 p, float k, bool blocks, PointerTarget* above, EventSystem::Hit& hit) {
    if (!go.ActiveSelf() || go.IsDestroyPending()) return;
    const ObjectFacts f = FactsOf(go, blocks);
    RectTransform* rt = f.rect;
    int insideState = -1;  // the rectangle is computed at most once, and only when needed
    const auto inside = [&] {
        if (insideState < 0) {
            const Rect r = rt->GetCanvasRect();
            insideState = Rect{r.x * k, r.y * k, r.width * k, r.height * k}.Contains(p) ? 1 : 0;
        }
        return insideState == 1;
    };
    PointerTarget* const nearest = f.handler ? f.handler : above;
    if (rt && f.blocks && f.takesRays && inside()) {
        if (!nearest) {
            hit = {nullptr, true};
        } else if (nearest->IsInteractive()) {
            hit = {nearest, false};
        }
        // A handler that is not interactive is passed over with what it owns.
    }
    // Nothing below a mask is touched outside the mask's rectangle.
    if (rt && f.masks && !inside()) return;
    for (Transform* child : go.GetTransform().Children())
        Visit(child->GetGameObject(), p, k, f.blocks, nearest, hit);
}

// The nearest element above `from` that takes its children's drags.
PointerTarget* DragTaker(PointerTarget& from) {
    for (Transform* t = from.GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* h = As<PointerTarget>(c.get(), kPointerTarget); h && Enabled(h) && h->TakesChildDrags())
                return h;
    return nullptr;
}

TouchArea* TopArea(Vector2 p) {
    const auto& areas = TouchArea::EnabledAreas();
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (Enabled(*it) && (*it)->ContainsScreenPoint(p)) return *it;
    return nullptr;
}

PointerEventData EventOf(const PointerState& s, Vector2 pos) {
    return {s.id, pos, s.pressPosition, pos - s.lastPosition, s.dragging};
}

void Press(int id, Vector2 pos, bool primary) {
    PointerState* s = FindPointer(id);
    if (!s) {
        Pointers().push_back({});
        s = &Pointers().back();
    }
    *s = PointerState{};
    s->id = id;
    s->pressPosition = s->lastPosition = pos;
    const EventSystem::Hit hit = EventSystem::Raycast(pos);
    if (hit.target) {
        s->press = hit.target;
        const bool passOn = hit.target->passPressToTouchAreas;
        hit.target->OnPointerDown(EventOf(*s, pos));
        if (!passOn || !primary) return;
        // The handler may have pressed another finger's state out of the list.
        s = FindPointer(id);
        if (!s) return;
        if (TouchArea* a = TopArea(pos)) {
            s->area = a;
            a->OnMouseDown();
        }
    } else if (!hit.blocked && primary) {
        if (TouchArea* a = TopArea(pos)) {
            s->area = a;
            a->OnMouseDown();
        }
    }
}

void Hold(int id, Vector2 pos) {
    PointerState* s = FindPointer(id);
    if (!s) return;
    if (PointerTarget* pressed = s->press.Get(); pressed && Enabled(pressed)) {
        const bool moved = pos != s->lastPosition;
        const float t = EventSystem::dragThreshold;
        if (!s->dragging && (pos - s->pressPosition).Magnitude() >= t && moved) {
            s->dragging = true;
            if (PointerTarget* taker = pressed->HandlesDrag() ? nullptr : DragTaker(*pressed)) {
                // The press was a scroll: the element lets go, and no click follows.
                pressed->OnPointerUp(EventOf(*s, pos));
                s = FindPointer(id);
                if (!s) return;
                s->press = taker;
                pressed = taker;
            }
            pressed->OnBeginDrag(EventOf(*s, pos));
        }
        // A handler may have destroyed or disabled the element in the call above.
        if (s->dragging && moved && s->press && Enabled(pressed)) pressed->OnDrag(EventOf(*s, pos));
    }
    s->lastPosition = pos;
    if (s->area && Enabled(s->area.Get())) s->area->OnMouseDrag();
}

void Release(int id, Vector2 pos, bool canceled) {
    PointerState* s = FindPointer(id);
    if (!s) return;
    const PointerState state = *s;
    std::erase_if(Pointers(), [id](const PointerState& p) { return p.id == id; });
    const PointerEventData e = EventOf(state, pos);
    if (PointerTarget* pressed = state.press.Get()) {
        if (state.dragging && Enabled(pressed)) pressed->OnEndDrag(e);
        if (state.press) pressed->OnPointerUp(e);
        if (!canceled && state.press && Enabled(pressed) && pressed->IsInteractive() &&
            EventSystem::Raycast(pos).target == pressed)
            pressed->OnPointerClick(e);
    }
    if (TouchArea* a = state.area.Get(); a && Enabled(a)) a->OnMouseUp();
}

bool installed = false;

}  // namespace

void EventSystem::Install() {
    Input::EnsureInstalled();
    if (installed) return;
    installed = true;
    Pointers().reserve(10);
    Input::AddPhaseListener(&EventSystem::Process);
}

void EventSystem::ResetStatics() {
    Pointers().clear();
    dragThreshold = kDefaultDragThreshold;
    installed = false;  // the input layer ignores a listener added twice
}

EventSystem::Hit EventSystem::Raycast(Vector2 screenPos) {
    Hit hit;
    for (Canvas* c : Canvas::RootCanvases())
        if (Enabled(c) && c->IsScreenSpace()) {
            Transform* parent = c->GetTransform().Parent();
            PointerTarget* above = parent ? NearestHandler(parent->GetGameObject()) : nullptr;
            Visit(c->GetGameObject(), screenPos, c->ScaleFactor(), true, above, hit);
        }
    return hit;
}

void EventSystem::Process() {
    if (Input::TouchCount() > 0) {
        const int primary = Input::PrimaryFingerId();
        for (const Touch& t : Input::Touches()) {
            switch (t.phase) {
                case TouchPhase::Began:
                    Press(t.fingerId, t.position, t.fingerId == primary);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    Hold(t.fingerId, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    Release(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
                    break;
            }
        }
        return;
    }
    const Vector3 m = Input::MousePosition();
    const Vector2 pos(m.x, m.y);
    constexpr int kMouse = -1;
    if (Input::GetMouseButtonDown(0)) {
        Press(kMouse, pos, true);
    } else if (Input::GetMouseButtonUp(0)) {
        Release(kMouse, pos, false);
    } else if (Input::GetMouseButton(0)) {
        Hold(kMouse, pos);
    }
}

}  // namespace engine

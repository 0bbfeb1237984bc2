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

template <class T>
T* As(Component* c, unsigned kind) {
    return (KindsOf(*c) & kind) ? dynamic_cast<T*>(c) : nullptr;
}

bool HasEnabledMask(const GameObject& go) {
    for (const auto& c : go.Components())
        if (auto* t = As<Mask>(c.get(), kMask); t && Enabled(t)) return true;
    for (const auto& c : go.Components())
        if (auto* t = As<RectMask2D>(c.get(), kRectMask2D); t && Enabled(t)) return true;
    return false;
}

PointerTarget* NearestHandler(GameObject& go) {
    for (Transform* t = &go.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* h = As<PointerTarget>(c.get(), kPointerTarget); h && Enabled(h)) return h;
    return nullptr;
}

bool TakesRays(const GameObject& go) {
    for (const auto& c : go.Components()) {
        if (auto* g = As<Graphic>(c.get(), kGraphic); g && g->raycastTarget && Enabled(g)) return true;
        if (auto* h = As<PointerTarget>(c.get(), kPointerTarget); h && Enabled(h)) return true;
    }
    return false;
}

// Whether this object's canvas groups leave touches caught by the branch below it.
bool BlocksRaycasts(const GameObject& go, bool inherited) {
    bool blocks = inherited;
    for (const auto& c : go.Components())
        if (auto* g = As<CanvasGroup>(c.get(), kCanvasGroup); g && Enabled(g))
            blocks = (g->ignoreParentGroups ? true : blocks) && g->blocksRaycasts;
    return blocks;
}

RectTransform* RectOf(const GameObject& go) {
    for (const auto& c : go.Components())
        if (auto* r = As<RectTransform>(c.get(), kRectTransform); r && !c->IsDestroyPending()) return r;
    return nullptr;
}

// Depth first in sibling order, so what is visited later is drawn on top. A branch whose
// groups do not block raycasts is still walked: a group below may block again.
void Visit(GameObject& go, Vector2 p, float k, bool blocks, EventSystem::Hit& hit) {
    if (!go.ActiveSelf() || go.IsDestroyPending()) return;
    blocks = BlocksRaycasts(go, blocks);
    auto* rt = RectOf(go);
    int insideState = -1;  // the rectangle is computed at most once, and only when needed
    const auto inside = [&] {
        if (insideState < 0) {
            const Rect r = rt->GetCanvasRect();
            insideState = Rect{r.x * k, r.y * k, r.width * k, r.height * k}.Contains(p) ? 1 : 0;
        }
        return insideState == 1;
    };
    if (rt && blocks && TakesRays(go) && inside()) {
        PointerTarget* h = NearestHandler(go);
        if (!h) {
            hit = {nullptr, true};
        } else if (h->IsInteractive()) {
            hit = {h, false};
        }
        // A handler that is not interactive is passed over with what it owns.
    }
    // Nothing below a mask is touched outside the mask's rectangle.
    if (rt && HasEnabledMask(go) && !inside()) return;
    for (Transform* child : go.GetTransform().Children())
        Visit(child->GetGameObject(), p, k, blocks, hit);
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
        if (Enabled(c) && c->IsScreenSpace())
            Visit(c->GetGameObject(), screenPos, c->ScaleFactor(), true, hit);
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

#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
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

PointerTarget* NearestHandler(GameObject& go) {
    for (Transform* t = &go.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* h = dynamic_cast<PointerTarget*>(c.get()); h && Enabled(h)) return h;
    return nullptr;
}

bool TakesRays(const GameObject& go) {
    for (const auto& c : go.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && Enabled(g)) return true;
        if (auto* h = dynamic_cast<PointerTarget*>(c.get()); h && Enabled(h)) return true;
    }
    return false;
}

// Depth first in sibling order, so what is visited later is drawn on top.
void Visit(GameObject& go, Vector2 p, float k, EventSystem::Hit& hit) {
    if (!go.ActiveSelf() || go.IsDestroyPending()) return;
    if (TakesRays(go)) {
        if (auto* rt = go.GetComponent<RectTransform>()) {
            const Rect r = rt->GetCanvasRect();
            if (Rect{r.x * k, r.y * k, r.width * k, r.height * k}.Contains(p)) {
                PointerTarget* h = NearestHandler(go);
                if (!h) {
                    hit = {nullptr, true};
                } else if (h->IsInteractive()) {
                    hit = {h, false};
                }
                // A handler that is not interactive is passed over with what it owns.
            }
        }
    }
    for (Transform* child : go.GetTransform().Children())
        Visit(child->GetGameObject(), p, k, hit);
}

TouchArea* TopArea(Vector2 p) {
    const auto& areas = TouchArea::EnabledAreas();
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (Enabled(*it) && (*it)->ContainsScreenPoint(p)) return *it;
    return nullptr;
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
        hit.target->OnPointerDown({id, pos, pos, {}});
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
    const Vector2 delta = pos - s->lastPosition;
    s->lastPosition = pos;
    if (s->press && (delta.x != 0.0f || delta.y != 0.0f))
        s->press->OnDrag({id, pos, s->pressPosition, delta});
    if (s->area && Enabled(s->area.Get())) s->area->OnMouseDrag();
}

void Release(int id, Vector2 pos, bool canceled) {
    PointerState* s = FindPointer(id);
    if (!s) return;
    const PointerState state = *s;
    std::erase_if(Pointers(), [id](const PointerState& p) { return p.id == id; });
    const PointerEventData e{id, pos, state.pressPosition, pos - state.lastPosition};
    if (PointerTarget* pressed = state.press.Get()) {
        pressed->OnPointerUp(e);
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
    installed = false;
    Pointers().clear();
}

EventSystem::Hit EventSystem::Raycast(Vector2 screenPos) {
    Hit hit;
    for (Canvas* c : Canvas::RootCanvases())
        if (Enabled(c)) Visit(c->GetGameObject(), screenPos, c->ScaleFactor(), hit);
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

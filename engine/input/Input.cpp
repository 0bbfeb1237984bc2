/*
 * Turns a queue of injected events into the touch, mouse and key state of one frame. The Inject
 * calls only queue; RunInputPhase then clears the last frame's edges, applies the events that are
 * due, derives the mouse from the primary finger and calls the listeners, in that order. Events
 * that are not due, or that Apply refuses for this frame, stay queued in their order. All state is
 * static, so it outlives a world until ResetStatics is called.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
bool InRange(int i, int n) {
    return i >= 0 && i < n;
}
bool Finished(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

// A button outside 0..2 reads as not pressed instead of indexing past the array; the two calls
// below do the same.
bool Input::GetMouseButton(int b) {
    return InRange(b, kButtons) && buttonHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return InRange(b, kButtons) && buttonDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return InRange(b, kButtons) && buttonUp[b];
}
bool Input::GetKey(KeyCode k) {
    return keyHeld[static_cast<int>(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return keyDown[static_cast<int>(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return keyUp[static_cast<int>(k)];
}

void Input::Enqueue(const Event& e) {
    // Lets a test inject without any set-up. Without a current world the event is still queued,
    // and waits until something runs the input phase.
    EnsureInstalled();
    queue.push_back(e);
}

void Input::InjectTouch(int fingerId, Vector2 position, TouchPhase phase, double atTime) {
    Event e;
    e.kind = EventKind::Touch;
    e.id = fingerId;
    e.position = position;
    e.phase = phase;
    e.atTime = atTime;
    Enqueue(e);
}

void Input::InjectTap(Vector2 position, double atTime, int fingerId) {
    InjectTouch(fingerId, position, TouchPhase::Began, atTime);
    // Both events carry the same time. The lift is refused in the phase that applied the touch,
    // because the finger has already changed, and so arrives one phase later.
    InjectTouch(fingerId, position, TouchPhase::Ended, atTime);
}

void Input::InjectMouseButton(int button, bool down, double atTime) {
    // Apply indexes the button arrays without a check, so bad numbers must be stopped here.
    if (!InRange(button, kButtons)) return;
    Event e;
    e.kind = EventKind::MouseButton;
    e.id = button;
    e.down = down;
    e.atTime = atTime;
    Enqueue(e);
}

void Input::InjectMouseMove(Vector2 position, double atTime) {
    Event e;
    e.kind = EventKind::MouseMove;
    e.position = position;
    e.atTime = atTime;
    Enqueue(e);
}

void Input::InjectKey(KeyCode key, bool down, double atTime) {
    Event e;
    e.kind = EventKind::Key;
    e.id = static_cast<int>(key);
    e.down = down;
    e.atTime = atTime;
    Enqueue(e);
}

void Input::InjectClockStep(TimeSpan step, double atTime) {
    Event e;
    e.kind = EventKind::ClockStep;
    e.clockTicks = step.Ticks();
    e.atTime = atTime;
    Enqueue(e);
}

void Input::Install(World& world) {
    world.inputPhase = &Input::RunInputPhase;
}

void Input::EnsureInstalled() {
    World* w = World::CurrentOrNull();
    // An input phase that is already set is left alone, whoever set it.
    if (w && !w->inputPhase) Install(*w);
}

void Input::AddPhaseListener(void (*listener)()) {
    // Adding the same function twice has no effect, so it runs once per phase.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

// The pointer leads into the touches vector, so it must not be kept across a push_back or erase.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::ApplyTouch(const Event& e) {
    Touch* t = FindTouch(e.id);
    if (e.phase == TouchPhase::Began) {
        if (t) return;  // already down
        // Fingers that lifted this frame are still listed but do not block a new one.
        if (!multiTouchEnabled)
            for (const Touch& other : touches)
                if (!Finished(other.phase)) return;
        Touch nt;
        nt.fingerId = e.id;
        nt.position = e.position;
        nt.phase = TouchPhase::Began;
        touches.push_back(nt);
        // Only a Began takes the free primary place; fingers already down do not inherit it when
        // the primary lifts.
        if (primaryFinger < 0) primaryFinger = e.id;
        return;
    }
    if (!t || Finished(t->phase)) return;
    // Taken before the position is overwritten. With one change per finger per frame, this is the
    // whole movement of the frame.
    t->deltaPosition = e.position - t->position;
    t->position = e.position;
    t->phase = e.phase == TouchPhase::Stationary ? TouchPhase::Stationary : e.phase;
}

bool Input::Apply(const Event& e) {
    // One change per finger (or button) per frame; the rest waits for the next frame.
    const int channel =
        e.kind == EventKind::Touch ? e.id : (e.kind == EventKind::MouseButton ? -1 - e.id : 0);
    // Keys, mouse moves and clock steps are not limited. A key pressed and released in one phase
    // therefore shows both keyDown and keyUp, with keyHeld false. Buttons 0, 1 and 2 use channels
    // -1, -2 and -3, apart from finger ids of 0 and up.
    const bool limited = e.kind == EventKind::Touch || e.kind == EventKind::MouseButton;
    if (limited &&
        std::find(changedThisFrame.begin(), changedThisFrame.end(), channel) != changedThisFrame.end())
        return false;
    switch (e.kind) {
        case EventKind::Touch:
            ApplyTouch(e);
            break;
        case EventKind::MouseButton:
            // The edge flags are set only on a real change, so repeating a down does not report a
            // second press. This must precede the update of buttonHeld.
            if (e.down && !buttonHeld[e.id]) buttonDown[e.id] = true;
            if (!e.down && buttonHeld[e.id]) buttonUp[e.id] = true;
            buttonHeld[e.id] = e.down;
            break;
        case EventKind::MouseMove:
            mousePos = e.position;
            break;
        case EventKind::Key:
            if (!InRange(e.id, kKeys)) break;
            if (e.down && !keyHeld[e.id]) keyDown[e.id] = true;
            if (!e.down && keyHeld[e.id]) keyUp[e.id] = true;
            keyHeld[e.id] = e.down;
            break;
        case EventKind::ClockStep:
            DateTime::MoveNow(TimeSpan(e.clockTicks));
            break;
    }
    // Recorded even when ApplyTouch ignored the event, which uses up the finger's turn all the
    // same.
    if (limited) changedThisFrame.push_back(channel);
    return true;
}

// Runs after the queue, so the finger's position replaces any mouse move applied in the same
// phase.
void Input::UpdateSimulatedMouse() {
    if (primaryFinger < 0) return;
    const Touch* t = FindTouch(primaryFinger);
    if (!t) return;
    mousePos = t->position;
    if (t->phase == TouchPhase::Began) {
        // No new press is reported when an injected mouse button already holds button 0.
        buttonDown[0] = !buttonHeld[0];
        buttonHeld[0] = true;
    } else if (Finished(t->phase)) {
        buttonUp[0] = buttonHeld[0];
        buttonHeld[0] = false;
    }
}

void Input::RunInputPhase() {
    // Age last frame's state: lifted fingers go, the others rest until an event moves them.
    std::erase_if(touches, [](const Touch& t) { return Finished(t.phase); });
    // Freed only now, a frame after the lift, because UpdateSimulatedMouse needed the finger to
    // release button 0.
    if (primaryFinger >= 0 && !FindTouch(primaryFinger)) primaryFinger = -1;
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    std::fill(std::begin(buttonDown), std::end(buttonDown), false);
    std::fill(std::begin(buttonUp), std::end(buttonUp), false);
    std::fill(std::begin(keyDown), std::end(keyDown), false);
    std::fill(std::begin(keyUp), std::end(keyUp), false);
    changedThisFrame.clear();

    // The small margin lets an event count as due when rounding leaves the clock just short of its
    // time.
    const double now = Time::UnscaledTime() + 1e-6;
    // Compacts the queue in place, keeping order. For a tap, the Began at index 0 is applied and
    // the Ended at index 1 is refused and moved to index 0, so the queue shrinks to one entry.
    size_t keep = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Event e = queue[i];
        const bool done = e.atTime <= now && Apply(e);
        if (!done) queue[keep++] = e;
    }
    queue.resize(keep);
    UpdateSimulatedMouse();

    // Indexing with a fresh size check allows a listener to add another during the loop; the new
    // one runs in this same phase.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]();
}

void Input::ResetStatics() {
    touches.clear();
    queue.clear();
    changedThisFrame.clear();
    // Listeners have to be added again after a reset.
    listeners.clear();
    mousePos = Vector2();
    primaryFinger = -1;
    multiTouchEnabled = true;
    std::fill(std::begin(buttonHeld), std::end(buttonHeld), false);
    std::fill(std::begin(buttonDown), std::end(buttonDown), false);
    std::fill(std::begin(buttonUp), std::end(buttonUp), false);
    std::fill(std::begin(keyHeld), std::end(keyHeld), false);
    std::fill(std::begin(keyDown), std::end(keyDown), false);
    std::fill(std::begin(keyUp), std::end(keyUp), false);
}

}  // namespace engine

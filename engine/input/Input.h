#pragma once
// Touches, the mouse and keys, as the game reads them during a frame. Nothing comes from a
// device headless: tests and the runner inject events into a queue, and the world's input
// phase (installed by Install, or by the first injection) turns due events into this frame's
// state. A finger changes phase at most once per frame, so a down and an up injected together
// arrive one frame apart, as a real tap does. The first finger also drives mouse button 0
// and the mouse position, so code written for the mouse works with touches.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Escape,
    Return,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
};

class Input {
public:
    // Touch state of the current frame.
    static int TouchCount() { return static_cast<int>(touches.size()); }
    static const Touch& GetTouch(int index) { return touches.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& Touches() { return touches; }

    static Vector3 MousePosition() { return {mousePos.x, mousePos.y, 0.0f}; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Off: only the first finger down is reported; other fingers are ignored until it lifts.
    static inline bool multiTouchEnabled = true;

    // Injection. `atTime` is the unscaled time since start-up at which the event becomes
    // due (0: the next input phase). Moved/Ended/Canceled of a finger that is not down are dropped.
    static void InjectTouch(int fingerId, Vector2 position, TouchPhase phase, double atTime = 0.0);
    // A tap: the finger goes down when due and lifts one frame later at the same point.
    static void InjectTap(Vector2 position, double atTime = 0.0, int fingerId = 0);
    static void InjectMouseButton(int button, bool down, double atTime = 0.0);
    static void InjectMouseMove(Vector2 position, double atTime = 0.0);
    static void InjectKey(KeyCode key, bool down, double atTime = 0.0);
    // The local clock (DateTime) moves by `step` in the input phase of the frame it falls due,
    // ahead of the Updates that read it, as a player who sets the device's clock.
    static void InjectClockStep(TimeSpan step, double atTime = 0.0);
    static bool HasPendingEvents() { return !queue.empty(); }
    // The finger that drives the mouse, or -1 when no finger is down.
    static int PrimaryFingerId() { return primaryFinger; }

    // Makes `world`'s input phase run this class's frame update (and the listeners below).
    static void Install(World& world);
    // Installs into the current world when its input phase is still empty.
    static void EnsureInstalled();
    // Run after the input state is updated, in the same phase (the UI's event dispatch).
    static void AddPhaseListener(void (*listener)());

    // One input phase: age last frame's state, apply due events, call the listeners.
    static void RunInputPhase();
    // Back to no touches, no keys, nothing queued and no listeners (a fresh start-up).
    static void ResetStatics();

private:
    enum class EventKind { Touch, MouseButton, MouseMove, Key, ClockStep };
    struct Event {
        EventKind kind = EventKind::Touch;
        double atTime = 0.0;
        int id = 0;  // finger, button or key
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        int64_t clockTicks = 0;
    };
    static void Enqueue(const Event& e);
    static bool Apply(const Event& e);  // false: not applicable this frame, keep it queued
    static void ApplyTouch(const Event& e);
    static Touch* FindTouch(int fingerId);
    static void UpdateSimulatedMouse();

    static inline std::vector<Touch> touches;
    static inline std::vector<Event> queue;
    static inline std::vector<int> changedThisFrame;  // finger ids, mouse buttons as -1 - b
    static inline std::vector<void (*)()> listeners;
    static inline Vector2 mousePos;
    static inline int primaryFinger = -1;
    static constexpr int kButtons = 3;
    static inline bool buttonHeld[kButtons] = {};
    static inline bool buttonDown[kButtons] = {};
    static inline bool buttonUp[kButtons] = {};
    static constexpr int kKeys = static_cast<int>(KeyCode::DownArrow) + 1;
    static inline bool keyHeld[kKeys] = {};
    static inline bool keyDown[kKeys] = {};
    static inline bool keyUp[kKeys] = {};
};

}  // namespace engine

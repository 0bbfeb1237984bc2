#pragma once
// An animator controller authored as a JSON object: its parameters in order, and per layer its
// states (clip length, loop, speed, events) with their transitions and the any-state
// transitions. Models' controllers live in content/data/ tables this way.
//
//   {"name": "...", "parameters": [{"name": "Idle", "type": "Trigger"}, ...],
//    "layers": [{"name": "Base Layer", "defaultWeight": 1, "defaultState": "Idle",
//                "states": [{"name": "Idle", "length": 2, "loop": true,
//                            "transitions": [{"to": "Walk", "exitTime": 1, "duration": 0.2,
//                                             "conditions": [{"mode": "If", "parameter": "Go"}]}],
//                            "events": [{"function": "Step", "time": 0.4}]}],
//                "anyStateTransitions": [...]}]}
//
// A transition names its destination with "to" (or "exit": true); without "exitTime" it has
// none. Types are "Trigger", "Bool", "Int" and "Float"; modes "If", "IfNot", "Greater", "Less",
// "Equals" and "NotEqual" with a "threshold".
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace engine {
class JsonObjectReader;
}

namespace content {

// Reads the object into `out`; false when it is damaged or names a state or parameter that is
// not there (the reader then carries the one-line reason).
bool ReadAnimatorController(engine::JsonObjectReader& reader, engine::AnimatorController& out);

}  // namespace content

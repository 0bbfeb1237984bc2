#pragma once
// The field shapes the authored tables share (vectors, colours, poses, curves, bounded counts
// and numbers), read strictly: a field of the wrong size, a non-finite number or a value out
// of its range fails the reader with one line, so a damaged table is refused at load instead
// of building a scene from half of it. An absent field keeps the caller's value.
#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/TransformValues.h"

namespace content {

// A pooled effect keeps up to this many particles alive.
constexpr int kMaxEffectParticles = 1024;

// A number within [min, max] (finite by that alone).
void ReadNumber(engine::JsonObjectReader& r, const char* name, float& out, float min, float max);
void ReadNumber(engine::JsonObjectReader& r, const char* name, std::optional<float>& out, float min,
                float max);
// A whole number within [min, max]; every count that sizes what the scene builds has one.
void ReadCount(engine::JsonObjectReader& r, const char* name, int& out, int min, int max);
// Three numbers.
void ReadVector3(engine::JsonObjectReader& r, const char* name, std::optional<engine::Vector3>& out);
void ReadVector3(engine::JsonObjectReader& r, const char* name, engine::Vector3& out);
// Four numbers, red, green, blue, alpha.
void ReadColor(engine::JsonObjectReader& r, const char* name, std::optional<engine::Color>& out);
void ReadColor(engine::JsonObjectReader& r, const char* name, engine::Color& out);
// Six numbers: a position, then Euler angles in degrees; the scale is one.
void ReadPose(engine::JsonObjectReader& r, const char* name, std::optional<game::TransformValues>& out);
// Keys as (time, value, in tangent, out tangent) quadruples, at least one.
void ReadCurve(engine::JsonObjectReader& r, const char* name, std::optional<engine::AnimationCurve>& out);

}  // namespace content

/*
 * Reads typed fields out of a table's JSON object and refuses damaged ones through the reader. The
 * array shapes go through ReadFloats, which checks size and finiteness before a caller indexes the
 * numbers. The functions return nothing: an absent or refused field leaves the output as it was,
 * and the caller learns of a refusal from the reader's Ok.
 */
#include "content/core/TableFields.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace content {

namespace {

using engine::JsonObjectReader;

// The numbers of an array field of `size` numbers (or a multiple of `size` when `repeat`),
// all finite; false when absent or refused.
bool ReadFloats(JsonObjectReader& r, const char* name, size_t size, bool repeat, std::vector<float>& v) {
    // Absence returns false without a failure, so the caller can tell it from a refusal by r.Ok().
    if (!r.Has(name)) return false;
    r.Read(name, v);
    if (!r.Ok()) return false;
    // With `repeat` and a size of 4, 8 numbers pass while 0 or 6 are refused; without it the count
    // must match exactly.
    const bool sized = repeat ? !v.empty() && v.size() % size == 0 : v.size() == size;
    if (!sized) {
        r.Reject(name, repeat ? fmt::format("wants groups of {} numbers", size)
                              : fmt::format("wants {} numbers", size));
        return false;
    }
    // A number too large for a float can turn infinite when narrowed, so finiteness is checked on
    // the floats themselves.
    for (float x : v) {
        if (!std::isfinite(x)) {
            r.Reject(name, "holds a number out of range");
            return false;
        }
    }
    return true;
}

}  // namespace

// Reads as a double so that the range is tested before narrowing: 1e39 against a limit of 100 is
// refused as written rather than becoming an infinite float.
void ReadNumber(JsonObjectReader& r, const char* name, float& out, float min, float max) {
    if (!r.Has(name)) return;
    double value = out;
    r.Read(name, value);
    if (!r.Ok()) return;
    // Written as a negated "inside" test because every comparison with NaN is false, so NaN is
    // refused too.
    if (!(value >= min && value <= max)) {
        r.Reject(name, fmt::format("is not a number from {} to {}", min, max));
        return;
    }
    out = static_cast<float>(value);
}

// Goes through a local value, so the optional is set only by a number that was present and in
// range. The early return keeps an absent field from becoming 0.
void ReadNumber(JsonObjectReader& r, const char* name, std::optional<float>& out, float min, float max) {
    if (!r.Has(name)) return;
    float value = 0.0f;
    ReadNumber(r, name, value, min, max);
    if (r.Ok()) out = value;
}

// Reads 64 bits, so 3000000000 is refused by the range test instead of wrapping to a negative int.
void ReadCount(JsonObjectReader& r, const char* name, int& out, int min, int max) {
    if (!r.Has(name)) return;
    int64_t value = out;
    r.Read(name, value);
    if (!r.Ok()) return;
    if (value < min || value > max) {
        r.Reject(name, fmt::format("is not a whole number from {} to {}", min, max));
        return;
    }
    out = static_cast<int>(value);
}

void ReadVector3(JsonObjectReader& r, const char* name, std::optional<engine::Vector3>& out) {
    std::vector<float> v;
    if (ReadFloats(r, name, 3, false, v)) out = engine::Vector3{v[0], v[1], v[2]};
}

// Uses the optional form so that a refused field cannot leave `out` half written.
void ReadVector3(JsonObjectReader& r, const char* name, engine::Vector3& out) {
    std::optional<engine::Vector3> v;
    ReadVector3(r, name, v);
    if (v) out = *v;
}

void ReadColor(JsonObjectReader& r, const char* name, std::optional<engine::Color>& out) {
    std::vector<float> v;
    if (ReadFloats(r, name, 4, false, v)) out = engine::Color{v[0], v[1], v[2], v[3]};
}

void ReadColor(JsonObjectReader& r, const char* name, engine::Color& out) {
    std::optional<engine::Color> c;
    ReadColor(r, name, c);
    if (c) out = *c;
}

// The first three numbers are the position and the next three the angles; the scale is not read
// from the table.
void ReadPose(JsonObjectReader& r, const char* name, std::optional<game::TransformValues>& out) {
    std::vector<float> v;
    if (ReadFloats(r, name, 6, false, v))
        out = game::TransformValues{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, engine::Vector3::One()};
}

// Eight numbers give two keys: v[0] to v[3] make the first and v[4] to v[7] the second. ReadFloats
// has already made sure the last group is whole and that there is at least one key.
void ReadCurve(JsonObjectReader& r, const char* name, std::optional<engine::AnimationCurve>& out) {
    std::vector<float> v;
    if (!ReadFloats(r, name, 4, true, v)) return;
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i < v.size(); i += 4)
        keys.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    out = engine::AnimationCurve(std::move(keys));
}

}  // namespace content

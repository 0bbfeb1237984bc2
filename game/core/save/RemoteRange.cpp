/*
 * Tests remote numbers against inclusive limits. Accept judges a single setting and logs a
 * refusal, while Check passes the refusal to the JSON reader, whose owner then drops the whole
 * record.
 */
#include "game/core/save/RemoteRange.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"

namespace game {

namespace {
template <class T>
void Refuse(std::string_view key, T value, T min, T max) {
    engine::Log::Warning(fmt::format("remote setting {} = {} is outside {}..{}; the value in use stays", key,
                                     value, min, max));
}
}  // namespace

bool RemoteRange::Accept(std::string_view key, int64_t value, int64_t min, int64_t max) {
    if (value >= min && value <= max) return true;
    Refuse(key, value, min, max);
    return false;
}

bool RemoteRange::Accept(std::string_view key, double value, double min, double max) {
    // NaN would fail the comparisons anyway; the finite test also stops infinity when a limit is
    // itself infinite.
    if (std::isfinite(value) && value >= min && value <= max) return true;
    Refuse(key, value, min, max);
    return false;
}

void RemoteRange::Check(engine::JsonObjectReader& reader, const char* field, int64_t value, int64_t min,
                        int64_t max) {
    if (value >= min && value <= max) return;
    reader.Reject(field, fmt::format("= {} is outside {}..{}", value, min, max));
}

}  // namespace game

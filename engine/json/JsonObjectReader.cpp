#include "engine/json/JsonObjectReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

JsonObjectReader::JsonObjectReader(std::string_view text, std::string_view what) : label(what) {
    object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    valid = object.is_object();
    if (!valid) Log::Warning("JSON for " + label + " is not a valid object; kept the previous values");
}

const nlohmann::json* JsonObjectReader::Find(const char* name) const {
    if (!valid) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

void JsonObjectReader::Fail(const char* name, const char* expected) {
    if (!valid) return;
    valid = false;
    Log::Warning("JSON for " + label + ": field " + name + " is not " + expected +
                 "; kept the previous values");
}

void JsonObjectReader::Read(const char* name, int& field) {
    int64_t wide = field;
    Read(name, wide);
    if (!valid) return;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(name, "a 32-bit integer");
        return;
    }
    field = static_cast<int>(wide);
}

void JsonObjectReader::Read(const char* name, int64_t& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
            Fail(name, "a 64-bit integer");
            return;
        }
        field = v->get<int64_t>();
        return;
    }
    // 5.0 is written by some tools for an integer; a fraction is not.
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18) {
            field = static_cast<int64_t>(d);
            return;
        }
    }
    Fail(name, "an integer");
}

void JsonObjectReader::Read(const char* name, double& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    if (!v->is_number()) {
        Fail(name, "a number");
        return;
    }
    field = v->get<double>();
}

void JsonObjectReader::Read(const char* name, float& field) {
    double wide = field;
    Read(name, wide);
    if (valid) field = static_cast<float>(wide);
}

void JsonObjectReader::Read(const char* name, bool& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    if (!v->is_boolean()) {
        Fail(name, "true or false");
        return;
    }
    field = v->get<bool>();
}

void JsonObjectReader::Read(const char* name, std::string& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    if (!v->is_string()) {
        Fail(name, "a text");
        return;
    }
    field = v->get<std::string>();
}

void JsonObjectReader::Read(const char* name, std::vector<float>& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) {
        Fail(name, "an array of numbers");
        return;
    }
    std::vector<float> values;
    values.reserve(v->size());
    for (const nlohmann::json& item : *v) {
        if (!item.is_number()) {
            Fail(name, "an array of numbers");
            return;
        }
        values.push_back(item.get<float>());
    }
    field = std::move(values);
}

}  // namespace engine

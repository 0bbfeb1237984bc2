/*
 * Turns JSON text into typed fields through readers that share one parsed document and one
 * outcome. A constructor gets the document, from the small store of recent texts or from the
 * caller, and Open points the reader at its top object. Each Read goes through Find, which notes
 * the value as asked for, then checks its kind and range before it assigns the field. The first
 * failure goes into the shared state, and from then on Find gives null, so later reads on any of
 * these readers leave their fields alone. UnknownKeys compares the objects opened with the values
 * asked for, so it is called after the reading.
 */
#include "engine/json/JsonObjectReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/json/JsonParser.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Guards the narrowing to float: a double such as 1e39 is past the largest float (about 3.4e38),
// and casting it would be undefined.
bool FitsFloat(double d) {
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// One shared object, so its address can be compared: the nested constructor uses that to keep it
// out of the opened list.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// Texts that parsed to an object, most recent first. Only valid objects are kept, so a bad
// text is parsed (and reported) every time it comes. A kept document is never changed, so
// readers of one text share it. They stay across the statics' resets: matched by the whole
// text, a kept document carries nothing from one run into the next, and freeing the last
// tables a start-up read cost the next start-up a million instructions, for nothing.
struct ParsedText {
    std::string text;
    std::shared_ptr<const nlohmann::json> document;
};
constexpr size_t kKeptTexts = 4;
std::array<ParsedText, kKeptTexts> recentTexts;

std::shared_ptr<const nlohmann::json> ParsedObject(std::string_view text) {
    for (size_t i = 0; i < kKeptTexts; ++i) {
        ParsedText& kept = recentTexts[i];
        // Sizes are compared first, so memcmp runs only over texts of equal length.
        if (!kept.document || kept.text.size() != text.size() ||
            std::memcmp(kept.text.data(), text.data(), text.size()) != 0)
            continue;
        // Moves the hit to the front and shifts those before it back by one: with A B C D kept, a
        // hit on C gives C A B D.
        std::rotate(recentTexts.begin(), recentTexts.begin() + i, recentTexts.begin() + i + 1);
        return recentTexts.front().document;
    }
    auto parsed = std::make_shared<nlohmann::json>();
    if (JsonParser::Parse(text, *parsed) != JsonParser::Result::Ok || !parsed->is_object()) return nullptr;
    // The last entry, the least recently used, comes to the front and is overwritten. Readers
    // still using its document hold their own reference to it.
    std::rotate(recentTexts.begin(), recentTexts.end() - 1, recentTexts.end());
    recentTexts.front() = {std::string(text), parsed};
    return parsed;
}

}  // namespace

JsonObjectReader::JsonObjectReader(std::string_view text, std::string_view what, bool logFailures)
    : shared(std::make_shared<Shared>()) {
    shared->label = std::string(what);
    shared->logFailures = logFailures;
    Open(ParsedObject(text));
}

JsonObjectReader::JsonObjectReader(std::shared_ptr<const nlohmann::json> document, std::string_view what,
                                   bool logFailures)
    : shared(std::make_shared<Shared>()) {
    shared->label = std::string(what);
    shared->logFailures = logFailures;
    Open(document && document->is_object() ? std::move(document) : nullptr);
}

void JsonObjectReader::Open(std::shared_ptr<const nlohmann::json> document) {
    shared->document = std::move(document);
    // The object pointer is never null, even after a failure, so it can be followed without a
    // check.
    object = shared->document ? shared->document.get() : &EmptyObject();
    if (!shared->document) {
        shared->failed = true;
        shared->error = "JSON for " + shared->label + " is not a valid object";
        if (shared->logFailures) Log::Warning(shared->error + "; kept the previous values");
        return;
    }
    shared->opened.emplace_back(object, std::string());
}

// The element must lie inside the shared document, since only its address is kept; holding the
// shared state keeps it alive.
JsonObjectReader::JsonObjectReader(const nlohmann::json& element, const JsonObjectReader& from,
                                   std::string elementPath)
    : shared(from.shared), object(&element), path(std::move(elementPath)) {
    if (&element != &EmptyObject()) shared->opened.emplace_back(object, path);
}

const nlohmann::json* JsonObjectReader::Find(const char* name) const {
    if (!Ok()) return nullptr;
    const auto it = object->find(name);
    if (it == object->end()) return nullptr;
    // The address of the value identifies the field, so equal keys in different objects stay
    // apart. A value asked for twice is listed twice, which does no harm to the search in
    // UnknownKeys.
    shared->asked.push_back(&*it);
    return &*it;
}

std::vector<std::string> JsonObjectReader::UnknownKeys() const {
    std::vector<std::string> unknown;
    if (!Ok()) return unknown;
    // Sorts a copy, as binary_search needs order. For {"a":1,"b":2} with only a read, the address
    // of b is not found and "b" is reported.
    std::vector<const nlohmann::json*> asked = shared->asked;
    std::sort(asked.begin(), asked.end());
    std::vector<const nlohmann::json*> done;  // objects opened twice are named once
    for (const auto& [opened, at] : shared->opened) {
        if (std::find(done.begin(), done.end(), opened) != done.end()) continue;
        done.push_back(opened);
        for (auto it = opened->begin(); it != opened->end(); ++it)
            if (!std::binary_search(asked.begin(), asked.end(), &*it)) unknown.push_back(at + it.key());
    }
    return unknown;
}

void JsonObjectReader::Fail(const char* name, const char* expected) {
    Reject(name, std::string("is not ") + expected);
}

void JsonObjectReader::Reject(const char* name, std::string_view problem) {
    if (!Ok()) return;
    Record("JSON for " + shared->label + ": field " + path + name + " " + std::string(problem));
}

// Only the first failure is kept and logged; later ones return here, so the error names the
// original cause.
void JsonObjectReader::Record(std::string line) {
    if (!Ok()) return;
    shared->failed = true;
    shared->error = std::move(line);
    if (shared->logFailures) Log::Warning(shared->error + "; kept the previous values");
}

void JsonObjectReader::Read(const char* name, int& field) {
    // Starting from the field's own value means an absent name passes the range check and writes
    // the same value back. 3000000000 fits the wide read but is refused here.
    int64_t wide = field;
    Read(name, wide);
    if (!Ok()) return;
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
        // An unsigned value above the signed maximum, such as 9223372036854775808, would turn
        // negative in get<int64_t>.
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
        // The bound lies below 2^63 (about 9.22e18), so the cast cannot overflow. 5.0 gives 5,
        // while 5.5 fails.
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
    // 1e400 parses as infinity, which no field means.
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        Fail(name, "a number");
        return;
    }
    field = v->get<double>();
}

void JsonObjectReader::Read(const char* name, float& field) {
    double wide = field;
    Read(name, wide);
    if (!Ok()) return;
    if (!FitsFloat(wide)) {
        Fail(name, "a number in the float range");
        return;
    }
    field = static_cast<float>(wide);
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

void JsonObjectReader::Read(const char* name, std::vector<std::string>& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    std::vector<std::string> items;
    if (v->is_array()) {
        for (const nlohmann::json& e : *v) {
            if (!e.is_string()) break;
            items.push_back(e.get<std::string>());
        }
    }
    // A wrong element stops the loop early and leaves fewer items than the array has: ["a", 3,
    // "b"] gives 1 of 3. An empty array is accepted and empties the field.
    if (!v->is_array() || items.size() != v->size()) {
        Fail(name, "an array of texts");
        return;
    }
    field = std::move(items);
}

void JsonObjectReader::Read(const char* name, std::vector<float>& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    std::vector<float> items;
    if (v->is_array()) {
        for (const nlohmann::json& e : *v) {
            if (!e.is_number() || !FitsFloat(e.get<double>())) break;
            items.push_back(static_cast<float>(e.get<double>()));
        }
    }
    if (!v->is_array() || items.size() != v->size()) {
        Fail(name, "an array of numbers");
        return;
    }
    field = std::move(items);
}

void JsonObjectReader::Read(const char* name, std::vector<std::vector<float>>& field) {
    const nlohmann::json* v = Find(name);
    if (!v) return;
    std::vector<std::vector<float>> rows;
    // Once false, this flag ends both loops, and the field is replaced only if every row passed.
    // Empty rows are kept.
    bool sound = v->is_array();
    for (size_t i = 0; sound && i < v->size(); ++i) {
        const nlohmann::json& row = (*v)[i];
        sound = row.is_array();
        std::vector<float> values;
        for (size_t k = 0; sound && k < row.size(); ++k) {
            sound = row[k].is_number() && FitsFloat(row[k].get<double>());
            if (sound) values.push_back(static_cast<float>(row[k].get<double>()));
        }
        if (sound) rows.push_back(std::move(values));
    }
    if (!sound) {
        Fail(name, "an array of arrays of numbers");
        return;
    }
    field = std::move(rows);
}

bool JsonObjectReader::Room(const char* name, size_t more) {
    // The top object counts too: with a limit of 3 and only the top open, an array of 3 makes 4
    // and is refused.
    if (shared->opened.size() + more <= shared->objectLimit) return true;
    Reject(name, "takes the text past " + std::to_string(shared->objectLimit) + " objects");
    return false;
}

JsonObjectReader JsonObjectReader::ReadObject(const char* name) {
    const nlohmann::json* v = Find(name);
    if (v && v->is_object() && Room(name, 1)) return JsonObjectReader(*v, *this, path + name + ".");
    // When Room has refused, its message is already recorded and this Fail does nothing.
    if (v) Fail(name, "an object");
    return JsonObjectReader(EmptyObject(), *this, path + name + ".");
}

std::vector<JsonObjectReader> JsonObjectReader::ReadObjects(const char* name) {
    std::vector<JsonObjectReader> readers;
    const nlohmann::json* v = Find(name);
    if (!v) return readers;
    if (!v->is_array()) {
        Fail(name, "an array of objects");
        return readers;
    }
    // The whole array is counted before any reader is made, so a table past the limit costs no
    // readers.
    if (!Room(name, v->size())) return readers;
    readers.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_object()) {
            Fail(name, "an array of objects");
            readers.clear();
            return readers;
        }
        readers.push_back(JsonObjectReader((*v)[i], *this, path + name + "[" + std::to_string(i) + "]."));
    }
    return readers;
}

}  // namespace engine

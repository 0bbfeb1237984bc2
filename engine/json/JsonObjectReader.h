#pragma once
// Reads the fields of a record from the text of a JSON object. A field absent from the text
// keeps the record's value; text that is not a JSON object, or a field of the wrong kind,
// makes Ok() false. Callers read into a copy and keep it only when Ok(), so malformed text
// changes nothing.
//
// A table of records nests: ReadObjects gives one reader per element of an array of objects,
// and a failure inside any of them also fails the reader it came from, so the caller checks
// Ok() once at the end. A reader and every reader read from it share the parsed text and
// the outcome, so any of them may outlive the others.
//
// A table read piece by piece (one entry per prefab) hands the same text in many times: the
// last few texts parsed are kept with their documents and parsed once, and nested readers
// point into their document instead of copying their part of it.
//
// The readers of one text note which fields were asked for (read or tested with Has), so that
// UnknownKeys can name those of the objects they read that nobody asked for: a misspelt field
// is then a line in the log, not a default nobody chose.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonObjectReader {
public:
    // Parses at once; with logFailures, a failure logs one line naming `what` (the record or
    // key read).
    JsonObjectReader(std::string_view text, std::string_view what, bool logFailures = true);
    // The same over a document parsed already; a null one, or one that is no object, fails.
    JsonObjectReader(std::shared_ptr<const nlohmann::json> document, std::string_view what,
                     bool logFailures = true);

    bool Ok() const { return !shared->failed; }
    // The first failure as one line; empty while Ok().
    const std::string& Error() const { return shared->error; }
    bool Has(const char* name) const { return Find(name) != nullptr; }
    // What the text was named for messages.
    const std::string& Label() const { return shared->label; }

    void Read(const char* name, int& field);
    void Read(const char* name, int64_t& field);
    void Read(const char* name, float& field);
    void Read(const char* name, double& field);
    void Read(const char* name, bool& field);
    void Read(const char* name, std::string& field);
    void Read(const char* name, std::vector<std::string>& field);
    void Read(const char* name, std::vector<float>& field);
    // An array of arrays of numbers (rows of a table), any lengths.
    void Read(const char* name, std::vector<std::vector<float>>& field);
    // One reader per element; empty (and Ok() false) when the field is not an array of objects.
    std::vector<JsonObjectReader> ReadObjects(const char* name);
    // A reader of a nested object; of an empty one when the field is absent or not an object
    // (then Ok() is false).
    JsonObjectReader ReadObject(const char* name);

    // Refuses a text whose readers would open more than `max` objects in all (a table whose
    // every object builds something is bounded by it as a count is by its range).
    void LimitObjects(size_t max) { shared->objectLimit = max; }

    // A check of the caller's own failed on this field: "field <name> <problem>".
    void Reject(const char* name, std::string_view problem);

    // The fields, by path ("templates[0].sootTime"), of every object read from this text (the
    // top one, and each one a ReadObject or ReadObjects gave) that no reader asked for: object
    // by object in the order their readers were made, each object's in its order of keys.
    // Empty after a failure.
    std::vector<std::string> UnknownKeys() const;

private:
    // The parsed text and the first failure, held by every reader of one text.
    struct Shared {
        std::shared_ptr<const nlohmann::json> document;  // null when the text is no object
        std::string label;
        std::string error;
        bool failed = false;
        bool logFailures = true;
        // The objects readers were made for, with their paths, and the values asked for.
        std::vector<std::pair<const nlohmann::json*, std::string>> opened;
        std::vector<const nlohmann::json*> asked;
        size_t objectLimit = SIZE_MAX;
    };

    JsonObjectReader(const nlohmann::json& element, const JsonObjectReader& from, std::string elementPath);
    void Open(std::shared_ptr<const nlohmann::json> document);
    // False, with the failure recorded, when `more` objects would pass the limit.
    bool Room(const char* name, size_t more);
    const nlohmann::json* Find(const char* name) const;
    void Fail(const char* name, const char* expected);
    void Record(std::string line);

    std::shared_ptr<Shared> shared;
    const nlohmann::json* object = nullptr;  // inside shared->document, or the empty object
    std::string path;                        // "items[2]." inside a table; empty at the top
};

}  // namespace engine

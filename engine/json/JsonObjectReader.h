#pragma once
// Reads the fields of a record from the text of a JSON object. A field absent from the text
// keeps the record's value; text that is not a JSON object, or a field of the wrong kind,
// makes Ok() false. Callers read into a copy and keep it only when Ok(), so malformed text
// changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonObjectReader {
public:
    // Parses at once; a failure logs one line naming `what` (the record or key read).
    JsonObjectReader(std::string_view text, std::string_view what);

    bool Ok() const { return valid; }
    void Read(const char* name, int& field);
    void Read(const char* name, int64_t& field);
    void Read(const char* name, float& field);
    void Read(const char* name, double& field);
    void Read(const char* name, bool& field);
    void Read(const char* name, std::string& field);
    // An array of numbers, taken whole.
    void Read(const char* name, std::vector<float>& field);

private:
    const nlohmann::json* Find(const char* name) const;
    void Fail(const char* name, const char* expected);

    nlohmann::json object;
    std::string label;
    bool valid = false;
};

}  // namespace engine

#include "engine/json/JsonParser.h"

namespace engine {

namespace {

// Whether an array or object opens inside kMaxDepth others, by counting brackets outside
// strings. It agrees with the parser over any valid beginning of a text, and the parser stops
// at the first fault, so it never passes what the bounded parse refuses as too deep.
bool MayBeTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (depth >= JsonParser::kMaxDepth) return true;
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonParser::Result JsonParser::Parse(std::string_view text, nlohmann::json& out) {
    using json = nlohmann::json;
    // Shallow text, nearly all of it, is parsed without a call per value.
    if (!MayBeTooDeep(text)) {
        out = json::parse(text.begin(), text.end(), nullptr, false);
        if (!out.is_discarded()) return Result::Ok;
        out = json();
        return Result::NotJson;
    }
    bool tooDeep = false;
    // The parser keeps its own stack, so it survives any nesting; past the bound every
    // value is discarded instead of being built.
    const json::parser_callback_t bound = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    out = json::parse(text.begin(), text.end(), bound, false);
    if (tooDeep || out.is_discarded()) {
        out = json();
        return tooDeep ? Result::TooDeep : Result::NotJson;
    }
    return Result::Ok;
}

}  // namespace engine

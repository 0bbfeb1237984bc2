#include "engine/json/JsonParser.h"

namespace engine {

JsonParser::Result JsonParser::Parse(std::string_view text, nlohmann::json& out) {
    using json = nlohmann::json;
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

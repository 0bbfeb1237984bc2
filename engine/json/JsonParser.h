#pragma once
// Parses JSON text from outside the program (remote settings, records sent in them) with a
// bound on nesting, so that no later walk or re-serialisation of the value can run out of
// stack. Real settings nest two or three levels; text past the bound is refused whole.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonParser {
public:
    static constexpr int kMaxDepth = 64;  // arrays and objects inside one another

    enum class Result { Ok, NotJson, TooDeep };
    // `out` holds the value only when the result is Ok.
    static Result Parse(std::string_view text, nlohmann::json& out);
};

}  // namespace engine

/*
 * Checks that the parser's nesting limit falls exactly at kMaxDepth, that brackets inside quoted
 * texts do not count towards it, and that a refused text leaves the caller's value null.
 */
#include "engine/json/JsonParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Puts inner inside depth pairs of brackets, so Nested(3) is [[[1]]], three levels deep.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}
}  // namespace

TEST(JsonParser, RefusesNestingPastTheBoundAndOnlyThere) {
    using R = engine::JsonParser::Result;
    // The cases are built from the bound, so they follow it if it changes.
    const int bound = engine::JsonParser::kMaxDepth;
    struct Case {
        std::string text;
        R result;
        const char* why;
    };
    const Case cases[] = {
        {Nested(bound), R::Ok, "at the bound"},
        {Nested(bound + 1), R::TooDeep, "one past it"},
        {"{\"a\": " + Nested(bound - 1) + "}", R::Ok, "objects count as arrays do"},
        {"{\"a\": " + Nested(bound) + "}", R::TooDeep, "the object's own level counts"},
        {"[\"" + std::string(200, '[') + "\"]", R::Ok, "brackets inside a text are not nesting"},
        {"[\"\\\"" + std::string(200, '[') + "\"]", R::Ok, "nor after an escaped quote"},
        {"[\"\\\\\", " + Nested(bound) + "]", R::TooDeep, "an escaped backslash ends no text"},
        {"[1, 2", R::NotJson, "cut short"},
        {"]" + Nested(bound + 1), R::NotJson, "broken before the depth is reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts as a number, so the null check below passes only if a refused parse overwrote it.
        nlohmann::json out = 5;
        EXPECT_EQ(engine::JsonParser::Parse(c.text, out), c.result);
        if (c.result != R::Ok) {
            EXPECT_TRUE(out.is_null()) << "nothing is kept of a refused text";
        }
    }
}

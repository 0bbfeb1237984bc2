#include "engine/json/JsonObjectReader.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/TestScene.h"

TEST(JsonObjectReader, ReadsArraysOfNumbersWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {R"({"a": [1, 2.5, -3]})", true, {1.0f, 2.5f, -3.0f}},
        {R"({"a": []})", true, {}},
        {R"({"b": [1]})", true, {9.0f}},  // absent: kept
        {R"({"a": [1, "x"]})", false, {9.0f}},
        {R"({"a": 4})", false, {9.0f}},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<float> field{9.0f};
        engine::JsonObjectReader reader(c.text, "test");
        reader.Read("a", field);
        EXPECT_EQ(reader.Ok(), c.ok);
        EXPECT_EQ(field, c.expected);
    }
}

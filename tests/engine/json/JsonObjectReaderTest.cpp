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

// A text read again is parsed once and shared, but each reading keeps its own failures, and a
// text of the same length that differs is its own document.
TEST(JsonObjectReader, ReadingsOfOneTextAreIndependent) {
    LogCapture log;
    const char* text = R"({"part": {"a": 1, "b": "x"}})";
    int a = 0;
    int b = 0;
    engine::JsonObjectReader first(text, "test");
    engine::JsonObjectReader firstPart = first.ReadObject("part");
    firstPart.Read("b", b);
    EXPECT_FALSE(first.Ok()) << "b is not an integer";

    engine::JsonObjectReader second(text, "test");
    engine::JsonObjectReader part = second.ReadObject("part");
    part.Read("a", a);
    EXPECT_TRUE(second.Ok());
    EXPECT_EQ(a, 1);

    engine::JsonObjectReader other(R"({"part": {"a": 2, "b": "x"}})", "test");
    engine::JsonObjectReader otherPart = other.ReadObject("part");
    otherPart.Read("a", a);
    EXPECT_EQ(a, 2);
}

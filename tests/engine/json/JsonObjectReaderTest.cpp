#include "engine/json/JsonObjectReader.h"

#include <gtest/gtest.h>

#include <string>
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
        {R"({"a": [1, 1e300]})", false, {9.0f}},  // past the float range
        {R"({"a": [3.0e38]})", true, {3.0e38f}},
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

namespace {

// The shape that once returned a reader whose parent was a local of the function.
engine::JsonObjectReader EntryOf(const std::string& text, const char* section, const char* name) {
    engine::JsonObjectReader root(text, "table", false);
    engine::JsonObjectReader part = root.ReadObject(section);
    return part.ReadObject(name);
}

}  // namespace

TEST(JsonObjectReader, NestedReaderOutlivesTheReadersItCameFrom) {
    const std::string text = R"({"melee": {"Hammer": {"grip": 2147483648, "splash": "x", "size": 0.5}}})";
    engine::JsonObjectReader entry = EntryOf(text, "melee", "Hammer");
    float size = 0;
    entry.Read("size", size);
    EXPECT_FLOAT_EQ(size, 0.5f);
    int grip = 7;
    entry.Read("grip", grip);
    EXPECT_EQ(grip, 7);
    EXPECT_FALSE(entry.Ok());
    EXPECT_EQ(entry.Error(), "JSON for table: field melee.Hammer.grip is not a 32-bit integer");

    std::vector<engine::JsonObjectReader> rows;
    {
        engine::JsonObjectReader root(R"({"rows": [{"n": 1}, {"n": "two"}]})", "rows", false);
        rows = root.ReadObjects("rows");
    }
    int n = 0;
    rows[0].Read("n", n);
    EXPECT_EQ(n, 1);
    rows[1].Read("n", n);
    EXPECT_FALSE(rows[0].Ok());  // one failure fails the whole text
    EXPECT_EQ(rows[0].Error(), "JSON for rows: field rows[1].n is not an integer");
}

// A number out of the field's range once became an infinity (or an undefined conversion).
TEST(JsonObjectReader, NumbersPastTheFieldsRangeAreRefused) {
    struct Case {
        const char* text;
        bool floatOk;
        bool doubleOk;
    };
    const Case cases[] = {
        {R"({"a": 3.0e38})", true, true},
        {R"({"a": -1e300})", false, true},
        {R"({"a": 1e400})", false, false},  // parsed as infinity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float f = 1.0f;
        engine::JsonObjectReader floats(c.text, "test", false);
        floats.Read("a", f);
        EXPECT_EQ(floats.Ok(), c.floatOk);
        if (!c.floatOk) {
            EXPECT_EQ(f, 1.0f);
        }
        double d = 1.0;
        engine::JsonObjectReader doubles(c.text, "test", false);
        doubles.Read("a", d);
        EXPECT_EQ(doubles.Ok(), c.doubleOk);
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

// A field nobody asked for is named by its path, in every object a reader was made for; what
// was read or tested is known, and objects never opened (a row of numbers) are not looked into.
TEST(JsonObjectReader, UnknownKeysNameTheFieldsNobodyAskedFor) {
    const char* text = R"({"a": 1, "speling": 2, "list": [{"x": 1, "y": 2}, {"x": 3}],
                          "inner": {"b": true, "c": "t"}, "tested": 0, "rows": [[1, 2]],
                          "skipped": {"d": 1}})";
    engine::JsonObjectReader reader(text, "test", false);
    int a = 0;
    reader.Read("a", a);
    for (engine::JsonObjectReader& item : reader.ReadObjects("list")) {
        int x = 0;
        item.Read("x", x);
    }
    engine::JsonObjectReader inner = reader.ReadObject("inner");
    bool b = false;
    inner.Read("b", b);
    EXPECT_TRUE(reader.Has("tested"));
    std::vector<std::vector<float>> rows;
    reader.Read("rows", rows);
    ASSERT_TRUE(reader.Ok());
    EXPECT_EQ(rows, (std::vector<std::vector<float>>{{1.0f, 2.0f}}));
    const std::vector<std::string> expected = {"skipped", "speling", "list[0].y", "inner.c"};
    EXPECT_EQ(reader.UnknownKeys(), expected);
    reader.Read("inner", a);  // of the wrong kind: a failed reading names nothing
    EXPECT_TRUE(reader.UnknownKeys().empty());
}

// The loot-box table's reveal fields: the shipped values load, a damaged field is refused with
// a line naming it and nothing of the damaged table is kept.
#include "content/lootboxes/LootBoxesContent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "content/core/ContentTables.h"

namespace {

nlohmann::json ShippedLootBoxTable() {
    std::string text;
    EXPECT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/lootboxes.json", text));
    return nlohmann::json::parse(text);
}

TEST(LootBoxesContent, ADamagedRevealFieldIsRefusedWithOneLineNamingIt) {
    std::string error;
    ASSERT_TRUE(content::ParseLootBoxTable(ShippedLootBoxTable().dump(), "t", error)) << error;
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"gridCellPitchX", "wide"},
        {"listRowHeight", 1e9},
        {"curveUltraFlip", {0.0, 1.0, 0.0}},
        {"curveListOpen", nlohmann::json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json t = ShippedLootBoxTable();
        t[c.field] = c.value;
        error.clear();
        EXPECT_FALSE(content::ParseLootBoxTable(t.dump(), "lootboxes.json", error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace

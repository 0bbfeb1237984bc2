/*
 * Spoils the built-in shop table in one way per case and checks that the parser refuses it with a
 * message naming both the fault and the file. The unspoiled table must then pass the same parser,
 * which shows that the refusals come from the damage and not from the table itself.
 */
#include "content/services/ShopContent.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "content/core/ContentTables.h"

namespace {

// Reads and parses the file anew on each call, so one case's damage cannot reach the next. ASSERT
// macros need a void function, so a failed read is recorded and execution goes on to the parse.
nlohmann::json BuiltIn() {
    std::string text;
    EXPECT_TRUE(content::ReadTableFile(content::ContentFolder() + "/shop.json", text));
    return nlohmann::json::parse(text);
}

}  // namespace

// What each field allows is checked field by field elsewhere; these are the shop as a whole.
TEST(ShopContent, AShopThatCannotBeSoldFromIsRefusedWithOneLine) {
    struct Case {
        const char* why;
        // A plain function pointer, so the lambdas below cannot capture anything.
        void (*damage)(nlohmann::json&);
        const char* said;
    };
    // The edits find entries by position, up to offers[3] and sections[1], so reordering shop.json
    // changes what a case damages. On a mutable array, operator[] past the end adds nulls instead
    // of failing.
    const Case cases[] = {
        {"two offers of one product",
         [](nlohmann::json& t) { t["offers"][1]["productID"] = t["offers"][0]["productID"]; }, "twice"},
        {"a subscription that is also an offer",
         [](nlohmann::json& t) { t["subscriptions"][0]["productID"] = t["offers"][0]["productID"]; }, "repeats"},
        {"an offer in no section", [](nlohmann::json& t) { t["sections"][1]["offers"].erase(0); }, "places no tile"},
        {"an offer in two sections",
         [](nlohmann::json& t) { t["sections"][0]["offers"].push_back(t["sections"][1]["offers"][0]); }, "twice"},
        {"a section of four tiles", [](nlohmann::json& t) { t["sections"][1]["offers"].push_back("NoAds"); }, "a row"},
        {"a coins offer sold by the store",
         [](nlohmann::json& t) { t["offers"][3]["productID"] = "velkaron_coins"; }, "money offers only"},
        {"a cores pack that is kept", [](nlohmann::json& t) { t["offers"][0]["productType"] = "nonConsumable"; },
         "must be consumable"},
        {"a cores price with cents", [](nlohmann::json& t) { t["offers"][3]["price"] = 49.5; }, "not an integer"},
        {"a product id a store refuses", [](nlohmann::json& t) { t["offers"][0]["productID"] = "Cores 100"; },
         "lower-case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::json t = BuiltIn();
        c.damage(t);
        std::string error;
        EXPECT_FALSE(content::ParseShopTable(t.dump(), "the shop table shop.json", error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_NE(error.find("shop.json"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(content::ParseShopTable(BuiltIn().dump(), "the shop table", error)) << error;
}

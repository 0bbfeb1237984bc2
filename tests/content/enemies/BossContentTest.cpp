// The bosses' table: the game's own builds both bosses into the director's boss roster, and a
// damaged one is refused with one line naming the table.
#include <gtest/gtest.h>

#include <string>

#include "content/core/ContentTables.h"
#include "content/enemies/BossContent.h"

namespace {

// A failed read leaves the text empty. Replace then finds nothing to change, and the damage test
// stops at its ASSERT_NE.
std::string GameTableText() {
    std::string text;
    content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/bosses.json", text);
    return text;
}

// Changes the first match only. Without a match the text comes back as it was, so the caller has
// to check that something changed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(BossContent, TheGameTableHoldsBothBossesWithTheirWeakPoints) {
    content::BossTable table;
    std::string error;
    ASSERT_TRUE(content::ParseBossTable(GameTableText(), "bosses", table, error)) << error;
    // Fatal, as the checks below read through the pointers that Find returns.
    ASSERT_NE(table.Find("AngryLizardKing"), nullptr);
    ASSERT_NE(table.Find("AngryMechadzilla"), nullptr);
    EXPECT_EQ(table.Find("AngryLizardKing")->weakPoint, "Chest");
    EXPECT_FALSE(table.Find("AngryMechadzilla")->attacks.empty());
}

TEST(BossContent, ADamagedTableIsRefusedWithOneLine) {
    struct Case {
        std::string from, to, says;
    };
    // Each case swaps one string for another, so the text is still valid JSON and the refusal has
    // to come from what the value means: Belly is a proper string but names no body part.
    const Case cases[] = {
        {"\"weakPoint\": \"Chest\"", "\"weakPoint\": \"Belly\"", "is not among the boss's body parts"},
        {"\"Continuing\",", "\"Sideways\",", "unknown attack kind Sideways"},
        {"\"soundManager\": \"LizardKingSoundManager\"", "\"soundManager\": \"Nobody\"", "soundManager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string text = Replace(GameTableText(), c.from, c.to);
        // If bosses.json no longer holds the searched text, the case stops here instead of
        // expecting a refusal of an undamaged table.
        ASSERT_NE(text, GameTableText());
        content::BossTable table;
        std::string error;
        // The name given here is the caller's own wording, and the message has to carry it.
        EXPECT_FALSE(content::ParseBossTable(text, "the boss table x", table, error));
        EXPECT_NE(error.find("the boss table x"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace

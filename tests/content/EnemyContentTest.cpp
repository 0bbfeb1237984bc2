// The enemy table: a monster's weapon is one of the monster guns, named by kind.
#include "content/EnemyContent.h"

#include <gtest/gtest.h>

#include <string>

#include "content/ContentTables.h"

TEST(EnemyContent, AMonsterWeaponIsABlasterOrARocketAndNothingElse) {
    std::string text;
    ASSERT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/enemies.json", text));
    const std::string blaster = "\"EnemyWeaponBlaster\"";
    // This finds the first blaster in the file, and the AngryRobot1 lookup below relies on that
    // entry being the one edited.
    const size_t at = text.find(blaster);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* kind;
        bool ok;
    };
    for (const Case c : {Case{"\"EnemyWeaponRocket\"", true}, Case{"\"EnemyWeaponLaser\"", false}}) {
        SCOPED_TRACE(c.kind);
        // A fresh copy per case keeps the offset valid: it was found in the untouched text, and
        // the kinds differ in length.
        std::string edited = text;
        edited.replace(at, blaster.size(), c.kind);
        content::EnemyTable table;
        std::string error;
        EXPECT_EQ(content::ParseEnemyTable(edited, "test", table, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(table.Find("AngryRobot1")->weaponKind, "EnemyWeaponRocket");
        } else {
            // A refusal for some unrelated fault would not do; the message has to mention the
            // field that was edited.
            EXPECT_NE(error.find("kind"), std::string::npos) << error;
        }
    }
}

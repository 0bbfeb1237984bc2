/*
 * Points the game at a fresh temporary folder, sends one analytics event and one attribution event
 * through the global services, and checks that the store and both logs appear there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/DataFolderSetup.h"
#include "engine/services/Services.h"
#include "support/TempDir.h"

TEST(DataFolderSetup, EveryLogAndTheStoreLandInTheDataFolder) {
    TempDir dir;
    const std::string data = dir.File("data");
    ASSERT_TRUE(content::UseDataFolder(data, "", true));

    engine::Services::GetAnalytics().LogEvent("probe");
    engine::AttributionEvent event;
    event.token = "abc123";
    engine::Services::GetAttribution().TrackEvent(event);

    for (const char* file : {"prefs.db", "events.jsonl", "attribution.jsonl"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::exists(data + "/" + file));
    }
    // Existence would also hold for an empty file, so the first line is read back and must contain
    // the token in quotes.
    std::ifstream attribution(data + "/attribution.jsonl");
    std::string line;
    std::getline(attribution, line);
    EXPECT_NE(line.find("\"abc123\""), std::string::npos);
}

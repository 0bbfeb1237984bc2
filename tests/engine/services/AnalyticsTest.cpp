#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"
#include "support/TestScene.h"

// Each line of the event log is a JSON object a reader can parse back: the name as it was
// given, whatever it holds, and the game time as a number.
TEST(LocalAnalytics, WritesEachEventAsAJsonLineWithItsNameAndTime) {
    const char* const names[] = {"level_3_win", "say \"hi\"\\now", "tab\tand\nnewline", ""};
    TempDir dir;
    TestScene scene;
    engine::LocalAnalytics analytics;
    analytics.Configure(dir.File("events.jsonl"));
    scene.StepFrames(30, 1.0f / 60.0f);
    for (const char* name : names)
        analytics.LogEvent(name);

    std::ifstream in(dir.File("events.jsonl"));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        EXPECT_EQ(event.value("event", std::string("?")), name);
        ASSERT_TRUE(event["time"].is_number_float()) << line;
        EXPECT_NEAR(event["time"].get<double>(), 0.5, 1e-6);
    }
    EXPECT_TRUE(analytics.EventsInMemory().empty());
}

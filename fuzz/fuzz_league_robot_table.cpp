// The league robot table's loader (league_robot.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/enemies/LeagueRobotContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::LeagueRobotTable table;
        return content::ParseLeagueRobotTable(text, "fuzz", table, error);
    });
}

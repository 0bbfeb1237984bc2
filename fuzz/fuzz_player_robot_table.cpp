// The player robot table's loader (player_robot.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/battle/PlayerRobotContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::PlayerRobotTable table;
        return content::ParsePlayerRobotTable(text, "fuzz", table, error);
    });
}

// The boss table's loader (bosses.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/enemies/BossContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::BossTable table;
        return content::ParseBossTable(text, "fuzz", table, error);
    });
}

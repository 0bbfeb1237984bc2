// The enemy table's loader (enemies.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/enemies/EnemyContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::EnemyTable table;
        return content::ParseEnemyTable(text, "fuzz", table, error);
    });
}

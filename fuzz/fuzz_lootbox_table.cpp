// The loot-box table's loader (lootboxes.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/lootboxes/LootBoxesContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParseLootBoxTable(text, "fuzz", error);
    });
}

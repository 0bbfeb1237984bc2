// The arena table's loader (arena.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/battle/ArenaContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::ArenaData data;
        return content::ParseArenaData(text, "fuzz", data, error);
    });
}

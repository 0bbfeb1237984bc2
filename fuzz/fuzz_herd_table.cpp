// The herd table's loader (herd.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/enemies/HerdContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::HerdTable table;
        return content::ParseHerdTable(text, "fuzz", table, error);
    });
}

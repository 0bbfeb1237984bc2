// The customization table's loader (customization.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/inventory/CustomizationContent.h"

// Each input parses into a fresh table that is then dropped, so only the verdict and the error
// text are judged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::CustomizationTable table;
        return content::ParseCustomizationTable(text, "fuzz", table, error);
    });
}

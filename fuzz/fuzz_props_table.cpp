// The props table's loader (props.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/battle/PropShapesContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParsePropShapesTable(text, "fuzz", error);
    });
}

// The daily missions table's loader (daily.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/meta/DailyContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParseDailyTable(text, "fuzz", error);
    });
}

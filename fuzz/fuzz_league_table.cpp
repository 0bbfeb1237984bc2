// The league table's loader (league.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/meta/LeagueTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParseLeagueTable(text, "fuzz", error);
    });
}

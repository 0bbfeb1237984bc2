// The particle looks table's loader (particles.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/battle/ParticleLooksContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParseParticleLooksTable(text, "fuzz", error);
    });
}

// The equipment catalogue's loader (equipment.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/inventory/EquipmentContent.h"

// Hands FuzzTable a parser that fills a throwaway catalogue; a refusal without a non-empty,
// one-line error aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        content::EquipmentCatalogue catalogue;
        return content::ParseEquipmentCatalogue(text, "fuzz", catalogue, error);
    });
}

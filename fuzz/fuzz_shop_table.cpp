// The shop table's loader (shop.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/services/ShopContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParseShopTable(text, "fuzz", error);
    });
}

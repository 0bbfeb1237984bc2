// The camera table's loader (camera.json) on any text.
#include <cstdint>
#include <string>

#include "TableFuzz.h"
#include "content/battle/CameraContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzTable(data, size, [](const std::string& text, std::string& error) {
        return content::ParseCameraTable(text, "fuzz", error);
    });
}

#include "engine/window/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

bool Screenshot::Save(const std::string& file, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    pixels.resize(row * static_cast<size_t>(height));
    flipped.resize(pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, a PNG's at the top; the picture is opaque.
    for (int y = 0; y < height; ++y) {
        unsigned char* dst = flipped.data() + row * static_cast<size_t>(y);
        std::memcpy(dst, pixels.data() + row * static_cast<size_t>(height - 1 - y), row);
        for (size_t x = 3; x < row; x += 4)
            dst[x] = 255;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        Log::Error(fmt::format("window: cannot write the screenshot {}", file));
        return false;
    }
    return true;
}

}  // namespace engine

#include "engine/window/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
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
    // Encoded in memory and written here, so a short write or a failed close (a full disk,
    // /dev/full) is seen; the library's own file writer reports neither.
    encoded.clear();
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, flipped.data(), static_cast<int>(row))) {
        Log::Error(fmt::format("window: cannot encode the screenshot {}", file));
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        Log::Error(fmt::format("window: cannot write the screenshot {}: {}", file, std::strerror(errno)));
        return false;
    }
    const bool written =
        std::fwrite(encoded.data(), 1, encoded.size(), out) == encoded.size() && std::fflush(out) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        Log::Error(fmt::format("window: cannot write the screenshot {}: {}", file,
                               std::strerror(written ? errno : writeErrno)));
        return false;
    }
    return true;
}

}  // namespace engine

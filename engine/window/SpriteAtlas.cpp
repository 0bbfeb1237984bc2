#include "engine/window/SpriteAtlas.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Wide enough for the art's pictures side by side in a few shelves; a gap keeps linear
// filtering from bleeding one sprite into the next.
constexpr int kAtlasWidth = 2048;
constexpr int kGap = 2;
// Room for a screen's texts at once: a full line across the game's screen is about 1080 by
// 100 pixels.
constexpr int kTextRows = 1024;
constexpr int kWhite = 4;  // the white patch's side

struct Picture {
    std::string name;
    SDL_Surface* surface = nullptr;
    int x = 0, y = 0;
};

bool Opaque(const SDL_Surface* rgba, int x, int y) {
    return static_cast<const unsigned char*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] == 255;
}

bool AnyVisible(const SDL_Surface* rgba) {
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (static_cast<const unsigned char*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] != 0) return true;
    return false;
}

// The larger of two opaque rectangles round the middle texel: the middle row's run grown up
// and down while whole, and the middle column's grown sideways; enough for the flat shapes
// of the art (a panel's rounded corners cost it a corner's width either way).
void FindOpaqueCore(const SDL_Surface* rgba, SpriteAtlas::Region& region) {
    const int w = rgba->w, h = rgba->h, cx = w / 2, cy = h / 2;
    if (w < 3 || h < 3 || !Opaque(rgba, cx, cy)) return;
    int best = 0, bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;  // inclusive texels, rows from the top
    const auto consider = [&](int x0, int y0, int x1, int y1) {
        const int area = (x1 - x0 + 1) * (y1 - y0 + 1);
        if (area > best) best = area, bx0 = x0, by0 = y0, bx1 = x1, by1 = y1;
    };
    {
        int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
        while (x0 > 0 && Opaque(rgba, x0 - 1, cy)) --x0;
        while (x1 < w - 1 && Opaque(rgba, x1 + 1, cy)) ++x1;
        const auto rowWhole = [&](int y) {
            for (int x = x0; x <= x1; ++x)
                if (!Opaque(rgba, x, y)) return false;
            return true;
        };
        while (y0 > 0 && rowWhole(y0 - 1)) --y0;
        while (y1 < h - 1 && rowWhole(y1 + 1)) ++y1;
        consider(x0, y0, x1, y1);
    }
    {
        int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
        while (y0 > 0 && Opaque(rgba, cx, y0 - 1)) --y0;
        while (y1 < h - 1 && Opaque(rgba, cx, y1 + 1)) ++y1;
        const auto columnWhole = [&](int x) {
            for (int y = y0; y <= y1; ++y)
                if (!Opaque(rgba, x, y)) return false;
            return true;
        };
        while (x0 > 0 && columnWhole(x0 - 1)) --x0;
        while (x1 < w - 1 && columnWhole(x1 + 1)) ++x1;
        consider(x0, y0, x1, y1);
    }
    // A picture's 0 and 1 are its edge texels' centres; a quarter texel more inside keeps
    // the filter's rounding off the core's edge texels' neighbours.
    const float kx = 1.0f / static_cast<float>(w - 1), ky = 1.0f / static_cast<float>(h - 1);
    region.coreX0 = (static_cast<float>(bx0) + 0.25f) * kx;
    region.coreX1 = (static_cast<float>(bx1) - 0.25f) * kx;
    region.coreY0 = 1.0f - (static_cast<float>(by1) - 0.25f) * ky;
    region.coreY1 = 1.0f - (static_cast<float>(by0) + 0.25f) * ky;
    if (region.coreX1 <= region.coreX0 || region.coreY1 <= region.coreY0) region.coreX0 = region.coreX1 = 0.0f;
}

}  // namespace

SpriteAtlas::~SpriteAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

int SpriteAtlas::Load(const std::string& artFolder) {
    folder = artFolder;
    std::vector<Picture> pictures;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    if (ec) {
        Log::Warning(fmt::format("window: no art folder at {} ({}); sprites are drawn as plain quads", folder,
                                 ec.message()));
        return 0;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (!rgba || rgba->w < 1 || rgba->h < 1 || rgba->w > kAtlasWidth) {
            Log::Warning(fmt::format("window: art {} cannot be read ({}); '{}' is drawn as a plain quad",
                                     file.string(), rgba ? "no picture in it" : IMG_GetError(),
                                     file.stem().string()));
            if (rgba) SDL_FreeSurface(rgba);
            missingSaid.insert(file.stem().string());  // said here; not again when drawn
            continue;
        }
        // A picture the rasteriser reads as wholly clear (a gradient it cannot place) would
        // leave its sprite invisible without a word.
        if (!AnyVisible(rgba))
            Log::Warning(fmt::format("window: art {} draws nothing (every pixel is clear)", file.string()));
        pictures.push_back({file.stem().string(), rgba});
    }
    // Shelves, tallest pictures first.
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.surface->h > b.surface->h; });
    int x = 0, y = 0, shelf = 0;
    for (Picture& p : pictures) {
        if (x + p.surface->w > kAtlasWidth) {
            x = 0;
            y += shelf + kGap;
            shelf = 0;
        }
        p.x = x, p.y = y;
        x += p.surface->w + kGap;
        shelf = std::max(shelf, p.surface->h);
    }
    // The white patch on a shelf of its own, then the text area.
    const int whiteY = y + shelf + kGap;
    textTop = whiteY + kWhite + kGap;
    width = kAtlasWidth;
    height = 1;
    while (height < textTop + kTextRows)
        height *= 2;
    pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    for (int row = whiteY; row < whiteY + kWhite; ++row)
        std::memset(&pixels[static_cast<size_t>(row) * width * 4], 255, kWhite * 4);
    {
        // Its middle: linear filtering there reads only white.
        const float u = static_cast<float>(kWhite / 2) / static_cast<float>(width);
        const float v = static_cast<float>(whiteY + kWhite / 2) / static_cast<float>(height);
        white = {u, v, u, v, kWhite, kWhite};
    }
    textX = textY = textShelf = 0;
    for (Picture& p : pictures) {
        SDL_LockSurface(p.surface);
        for (int row = 0; row < p.surface->h; ++row)
            std::memcpy(&pixels[(static_cast<size_t>(p.y + row) * width + p.x) * 4],
                        static_cast<const unsigned char*>(p.surface->pixels) + row * p.surface->pitch,
                        static_cast<size_t>(p.surface->w) * 4);
        SDL_UnlockSurface(p.surface);
        // Half a texel in, so the edge texels are not shared with the gap.
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        Region& region = regions[p.name];
        region = {(static_cast<float>(p.x) + 0.5f) / w,
                  (static_cast<float>(p.y) + 0.5f) / h,
                  (static_cast<float>(p.x + p.surface->w) - 0.5f) / w,
                  (static_cast<float>(p.y + p.surface->h) - 0.5f) / h,
                  p.surface->w,
                  p.surface->h};
        SDL_LockSurface(p.surface);
        FindOpaqueCore(p.surface, region);
        SDL_UnlockSurface(p.surface);
        SDL_FreeSurface(p.surface);
    }
    return static_cast<int>(pictures.size());
}

bool SpriteAtlas::Upload() {
    if (texture) return true;
    if (pixels.empty() || regions.empty()) return false;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    pixels.clear();
    pixels.shrink_to_fit();
    return true;
}

bool SpriteAtlas::PlaceText(const unsigned char* rgba, int w, int h, int pitch, Region& out) {
    const int pw = w + 2, ph = h + 2;  // with the repeated edges
    if (!texture || w < 1 || h < 1 || pw > width || ph > height - textTop) return false;
    if (textX + pw > width) {
        textX = 0;
        textY += textShelf + kGap;
        textShelf = 0;
    }
    if (textTop + textY + ph > height) {
        textX = textY = textShelf = 0;
        ++textGeneration;
    }
    padded.resize(static_cast<size_t>(pw) * ph * 4);
    for (int row = 0; row < ph; ++row) {
        const int from = std::clamp(row - 1, 0, h - 1);
        const unsigned char* src = rgba + static_cast<size_t>(from) * pitch;
        unsigned char* dst = &padded[static_cast<size_t>(row) * pw * 4];
        std::memcpy(dst + 4, src, static_cast<size_t>(w) * 4);
        std::memcpy(dst, src, 4);
        std::memcpy(dst + static_cast<size_t>(pw - 1) * 4, src + static_cast<size_t>(w - 1) * 4, 4);
    }
    const int x = textX, y = textTop + textY;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    textX += pw + kGap;
    textShelf = std::max(textShelf, ph);
    // The image's own edges, not its texels' centres, as the whole texture's 0 and 1 were.
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    out = {static_cast<float>(x + 1) / fw, static_cast<float>(y + 1) / fh, static_cast<float>(x + 1 + w) / fw,
           static_cast<float>(y + 1 + h) / fh, w, h};
    return true;
}

const SpriteAtlas::Region* SpriteAtlas::Find(const std::string& name) {
    const auto found = regions.find(name);
    if (found != regions.end()) return &found->second;
    if (!name.empty() && missingSaid.insert(name).second)
        Log::Warning(fmt::format("window: no art for sprite '{}' (no {}/{}.svg); drawn as a plain quad", name,
                                 folder, name));
    return nullptr;
}

}  // namespace engine

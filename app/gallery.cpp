// The screenshots' helper behind `make screenshots`: measures how much of a picture is blank
// white, and lays pictures out side by side in one contact sheet with their names under them.
//
//   velkaron_gallery white FILE.png [X0,Y0,X1,Y1]   the share of 8x8 cells that are pure white
//   velkaron_gallery sheet OUT.png COLUMNS FILE.png...
//
// A cell counts when each of its 64 pixels is (255, 255, 255); cells cut by the picture's (or
// the region's) right or top edge are left out. The region is in the picture's pixels from its
// top-left corner. A picture that cannot be read is one line and exit code 1.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 8;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

bool Read(const std::string& file, Picture& out) {
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &out.width, &out.height, &channels, 4);
    if (!data) {
        std::fprintf(stderr, "velkaron_gallery: %s cannot be read (%s)\n", file.c_str(), stbi_failure_reason());
        return false;
    }
    out.rgba.assign(data, data + static_cast<size_t>(out.width) * out.height * 4);
    stbi_image_free(data);
    return true;
}

double WhiteShare(const Picture& p, int x0, int y0, int x1, int y1) {
    x0 = std::clamp(x0, 0, p.width), x1 = std::clamp(x1, 0, p.width);
    y0 = std::clamp(y0, 0, p.height), y1 = std::clamp(y1, 0, p.height);
    int cells = 0, white = 0;
    for (int cy = y0; cy + kCell <= y1; cy += kCell)
        for (int cx = x0; cx + kCell <= x1; cx += kCell) {
            ++cells;
            bool all = true;
            for (int y = cy; y < cy + kCell && all; ++y)
                for (int x = cx; x < cx + kCell && all; ++x) {
                    const unsigned char* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
                    all = px[0] == 255 && px[1] == 255 && px[2] == 255;
                }
            white += all ? 1 : 0;
        }
    return cells ? static_cast<double>(white) / cells : 0.0;
}

int White(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: velkaron_gallery white FILE.png [X0,Y0,X1,Y1]\n");
        return 2;
    }
    Picture p;
    if (!Read(argv[2], p)) return 1;
    int x0 = 0, y0 = 0, x1 = p.width, y1 = p.height;
    if (argc == 4 && std::sscanf(argv[3], "%d,%d,%d,%d", &x0, &y0, &x1, &y1) != 4) {
        std::fprintf(stderr, "velkaron_gallery: the region '%s' is not X0,Y0,X1,Y1\n", argv[3]);
        return 2;
    }
    std::printf("%.1f %%\n", 100.0 * WhiteShare(p, x0, y0, x1, y1));
    return 0;
}

// Each picture scaled to one cell of the sheet, its file's name under it.
int Sheet(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: velkaron_gallery sheet OUT.png COLUMNS FILE.png...\n");
        return 2;
    }
    const int columns = std::max(1, std::atoi(argv[3]));
    constexpr int kThumbW = 180, kThumbH = 320, kLabel = 26, kGap = 8;
    const int count = argc - 4;
    const int rows = (count + columns - 1) / columns;
    const int cellW = kThumbW + kGap, cellH = kThumbH + kLabel + kGap;
    const int width = columns * cellW + kGap, height = rows * cellH + kGap;
    std::vector<unsigned char> sheet(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < sheet.size(); i += 4)
        sheet[i] = 24, sheet[i + 1] = 26, sheet[i + 2] = 32, sheet[i + 3] = 255;

    const bool ttf = TTF_Init() == 0;
    TTF_Font* font = ttf ? TTF_OpenFont(VELKARON_FONT_FILE, 15) : nullptr;
    std::vector<unsigned char> thumb(static_cast<size_t>(kThumbW) * kThumbH * 4);
    for (int i = 0; i < count; ++i) {
        Picture p;
        if (!Read(argv[4 + i], p)) return 1;
        const int left = kGap + (i % columns) * cellW, top = kGap + (i / columns) * cellH;
        // Fitted inside the cell, its shape kept.
        const float k = std::min(static_cast<float>(kThumbW) / p.width, static_cast<float>(kThumbH) / p.height);
        const int w = std::max(1, static_cast<int>(p.width * k)), h = std::max(1, static_cast<int>(p.height * k));
        stbir_resize_uint8(p.rgba.data(), p.width, p.height, 0, thumb.data(), w, h, 0, 4);
        const int ox = left + (kThumbW - w) / 2, oy = top + (kThumbH - h) / 2;
        for (int y = 0; y < h; ++y)
            std::memcpy(&sheet[(static_cast<size_t>(oy + y) * width + ox) * 4], &thumb[static_cast<size_t>(y) * w * 4],
                        static_cast<size_t>(w) * 4);
        if (!font) continue;
        const std::string name = std::filesystem::path(argv[4 + i]).stem().string();
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{230, 230, 230, 255});
        SDL_Surface* rgba = text ? SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            const int tw = std::min(rgba->w, kThumbW), tx = left + (kThumbW - tw) / 2, ty = top + kThumbH + 4;
            for (int y = 0; y < rgba->h && ty + y < height; ++y)
                for (int x = 0; x < tw; ++x) {
                    const auto* s = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + x * 4;
                    unsigned char* d = &sheet[(static_cast<size_t>(ty + y) * width + tx + x) * 4];
                    for (int c = 0; c < 3; ++c)
                        d[c] = static_cast<unsigned char>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
                }
            SDL_FreeSurface(rgba);
        }
        if (text) SDL_FreeSurface(text);
    }
    if (font) TTF_CloseFont(font);
    if (ttf) TTF_Quit();
    if (!stbi_write_png(argv[2], width, height, 4, sheet.data(), width * 4)) {
        std::fprintf(stderr, "velkaron_gallery: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "white") == 0) return White(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "sheet") == 0) return Sheet(argc, argv);
    std::fprintf(stderr,
                 "usage: velkaron_gallery white FILE.png [X0,Y0,X1,Y1]\n"
                 "       velkaron_gallery sheet OUT.png COLUMNS FILE.png...\n");
    return 2;
}

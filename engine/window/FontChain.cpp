/*
 * Measures, wraps and draws UTF-8 text with several fonts. A text is decoded to code points, each
 * is given a font by FontFor, and neighbours with the same font are encoded back to UTF-8 so that
 * SDL_ttf handles them as one piece. Fonts are opened on first use by Font and kept per file and
 * size until Close. Width and Render share the scratch buffer `codepoints`, so neither may run
 * while the other's contents are still needed.
 */
#include "engine/window/FontChain.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Decodes UTF-8; a malformed byte stands for itself as U+FFFD so one bad byte costs one box.
void Decode(const std::string& s, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes: 0xC3 >> 5 is 6, so one
        // follows; 0xE4 >> 4 is 14, so two follow. A stray continuation byte matches no case and
        // gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // i + extra is the index of the sequence's last byte, so this also catches a sequence cut
        // off by the end of the string before the loop below reads past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n >> 6) != 2) ok = false;
            // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives
            // 0xE9.
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a good character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
}

// Appends to `out` without clearing it, which lets callers build a piece character by character.
// 0xE9 becomes C3 A9.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The size at which glyph coverage is asked: any size answers the same.
constexpr int kProbeSize = 16;

}  // namespace

FontChain::FontChain(std::vector<std::string> fontFiles)
    : files(std::move(fontFiles)), unusable(files.size(), false) {}

FontChain::~FontChain() {
    Close();
}

// Leaves `unusable` alone, so a file that failed to open is not tried or logged again after a
// Close.
void FontChain::Close() {
    for (auto& [key, font] : open)
        if (font) TTF_CloseFont(font);
    open.clear();
}

_TTF_Font* FontChain::Font(size_t index, int pixelSize) {
    if (index >= files.size() || unusable[index]) return nullptr;
    // Index in the high 32 bits, size in the low: index 1 at size 16 is 4294967296 + 16, which no
    // other index and size share.
    const long long key = static_cast<long long>(index) << 32 | static_cast<unsigned>(pixelSize);
    const auto found = open.find(key);
    if (found != open.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(files[index].c_str(), pixelSize);
    if (!font) {
        // One failure at any size rules the file out for every size.
        unusable[index] = true;
        Log::Warning(index == 0 ? fmt::format("window: texts are not drawn: no font at {} ({})", files[index],
                                              TTF_GetError())
                                : fmt::format("window: no font at {} for the characters the others lack ({})",
                                              files[index], TTF_GetError()));
        return nullptr;
    }
    open.emplace(key, font);
    return font;
}

size_t FontChain::FontFor(char32_t c, int pixelSize) {
    for (size_t i = 0; i < files.size(); ++i) {
        TTF_Font* font = Font(i, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, c)) return i;
    }
    return 0;
}

// Asks the fonts itself because FontFor's 0 means either "the first font has it" or "none has it".
void FontChain::FindMissing(const std::string& utf8, std::u32string& missing) {
    std::u32string chars;
    Decode(utf8, chars);
    for (char32_t c : chars) {
        if (c == '\n' || c == '\r' || c == '\t') continue;
        bool found = false;
        for (size_t i = 0; i < files.size() && !found; ++i) {
            TTF_Font* font = Font(i, kProbeSize);
            found = font && TTF_GlyphIsProvided32(font, c);
        }
        // The search covers what earlier calls added too, so one list can be gathered over many
        // texts.
        if (!found && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
}

int FontChain::Width(const std::string& utf8, int pixelSize) {
    Decode(utf8, codepoints);
    int widest = 0, line = 0;
    std::string piece;
    size_t pieceFont = 0;
    // Measures the pending piece as a whole, with the one font its characters share, and adds it
    // to the current line.
    const auto flush = [&] {
        int w = 0, h = 0;
        if (!piece.empty() && TTF_SizeUTF8(Font(pieceFont, pixelSize), piece.c_str(), &w, &h) == 0) line += w;
        piece.clear();
    };
    for (const char32_t c : codepoints) {
        if (c == '\n') {
            flush();
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        const size_t font = FontFor(c, pixelSize);
        // Must run before pieceFont changes, or the old piece would be measured with the new font.
        if (font != pieceFont) flush();
        pieceFont = font;
        Encode(c, piece);
    }
    flush();
    // The last line has no '\n' after it to compare it, so it is compared here.
    return std::max(widest, line);
}

std::string FontChain::Wrap(const std::string& utf8, int pixelSize, int width) {
    if (width <= 0 || Width(utf8, pixelSize) <= width) return utf8;
    // A local buffer rather than `codepoints`: the Width calls made during the loop overwrite that
    // one.
    std::u32string all;
    Decode(utf8, all);
    // Breaks are allowed after a space and round characters of scripts without spaces.
    const auto unspaced = [](char32_t c) { return c >= 0x2E80; };
    std::string out, line, word;
    const auto fits = [&](const std::string& candidate) { return Width(candidate, pixelSize) <= width; };
    // Moves the finished word to the current line, or to a new one if it does not fit. When "aa
    // bb" is too wide, the line "aa " loses its space, "aa\n" goes to `out` and "bb" starts the
    // next line. An empty line takes any word, so an overlong one cannot loop or leave a blank
    // line.
    const auto place = [&] {
        if (word.empty()) return;
        if (line.empty() || fits(line + word)) {
            line += word;
        } else {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + "\n";
            line = word;
        }
        word.clear();
    };
    for (size_t i = 0; i < all.size(); ++i) {
        const char32_t c = all[i];
        if (c == '\n') {
            place();
            out += line + "\n";
            line.clear();
            continue;
        }
        // Placing both before and after such a character makes it a word of its own, with a break
        // possible on either side.
        if (unspaced(c)) place();
        Encode(c, word);
        if (c == ' ' || unspaced(c)) place();
    }
    place();
    return out + line;
}

SDL_Surface* FontChain::Render(const std::string& utf8, int pixelSize) {
    TTF_Font* first = Font(0, pixelSize);
    if (!first || utf8.empty()) return nullptr;
    Decode(utf8, codepoints);

    // A run: characters [begin, end) of one line drawn by one font.
    struct Run {
        size_t begin, end, font;
        int line;
    };
    std::vector<Run> runs;
    int lines = 1;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const char32_t c = codepoints[i];
        if (c == '\n') {
            ++lines;
            continue;
        }
        const size_t font = FontFor(c, pixelSize);
        if (!runs.empty() && runs.back().font == font && runs.back().line == lines - 1 &&
            runs.back().end == i)
            ++runs.back().end;
        else
            runs.push_back({i, i + 1, font, lines - 1});
    }

    // Every line is as tall as the tallest font in the text, on one baseline.
    int ascent = TTF_FontAscent(first), lineSkip = TTF_FontLineSkip(first),
        below = TTF_FontHeight(first) - ascent;
    for (const Run& run : runs) {
        TTF_Font* font = Font(run.font, pixelSize);
        ascent = std::max(ascent, TTF_FontAscent(font));
        below = std::max(below, TTF_FontHeight(font) - TTF_FontAscent(font));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
    }
    const int lineHeight = std::max(lineSkip, ascent + below);

    std::vector<std::string> pieces(runs.size());
    std::vector<int> lineWidth(static_cast<size_t>(lines), 0);
    std::vector<int> runX(runs.size(), 0);
    for (size_t r = 0; r < runs.size(); ++r) {
        for (size_t i = runs[r].begin; i < runs[r].end; ++i)
            Encode(codepoints[i], pieces[r]);
        int w = 0, h = 0;
        TTF_SizeUTF8(Font(runs[r].font, pixelSize), pieces[r].c_str(), &w, &h);
        // A run starts where the earlier runs of its line end.
        runX[r] = lineWidth[static_cast<size_t>(runs[r].line)];
        lineWidth[static_cast<size_t>(runs[r].line)] += w;
    }
    // A text of nothing but line breaks has no runs and zero widths; the surface still gets one
    // pixel of width.
    const int width = std::max(1, *std::max_element(lineWidth.begin(), lineWidth.end()));
    // The last line needs only its glyph height, not a full step: two lines with step 20, ascent
    // 14 and 4 below take 38.
    const int height = lineHeight * (lines - 1) + ascent + below;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    for (size_t r = 0; r < runs.size(); ++r) {
        TTF_Font* font = Font(runs[r].font, pixelSize);
        SDL_Surface* piece = TTF_RenderUTF8_Blended(font, pieces[r].c_str(), SDL_Color{255, 255, 255, 255});
        if (!piece) continue;
        // Runs never overlap, so each is copied as it is, its clear pixels included.
        SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
        // Shifts a font with a smaller ascent down onto the common baseline: with 14 for the text
        // and 10 for this font, the piece starts 4 pixels below the line's top.
        SDL_Rect at{runX[r], runs[r].line * lineHeight + ascent - TTF_FontAscent(font), piece->w, piece->h};
        SDL_BlitSurface(piece, nullptr, out, &at);
        SDL_FreeSurface(piece);
    }
    return out;
}

}  // namespace engine

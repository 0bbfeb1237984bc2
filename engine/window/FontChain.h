#pragma once
// Fonts tried in order for each character: the first that has a glyph for it draws it, so a
// Latin font can lead and a CJK one cover what it lacks. A text becomes runs of one font each,
// laid on one baseline. A font file that cannot be opened is said once in the log and left
// out of the chain; characters no font has are drawn by the first font (its missing-glyph box)
// and can be listed beforehand with FindMissing. Needs SDL_ttf started (TTF_Init).
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class FontChain {
public:
    explicit FontChain(std::vector<std::string> files);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The characters of `utf8` (line breaks aside) that no font of the chain can draw, each
    // once, added to `missing`.
    void FindMissing(const std::string& utf8, std::u32string& missing);
    // White glyphs on a clear RGBA32 surface, lines split at '\n' and left-aligned; the caller
    // frees it. Null when no font opens or the text is empty.
    SDL_Surface* Render(const std::string& utf8, int pixelSize);
    // The widest line's width in pixels, as Render would lay it out.
    int Width(const std::string& utf8, int pixelSize);
    // The text with line breaks put in so that each line fits `width` pixels: between words,
    // or between two characters of a script written without spaces; a word wider than the
    // width keeps a line of its own. Breaks already in the text stay.
    std::string Wrap(const std::string& utf8, int pixelSize, int width);

    // Closes the open fonts (before SDL_ttf stops); they reopen when asked for again.
    void Close();

private:
    _TTF_Font* Font(size_t index, int pixelSize);
    // Index of the first font that has `c`; 0 when none has.
    size_t FontFor(char32_t c, int pixelSize);

    std::vector<std::string> files;
    std::vector<bool> unusable;  // opening failed: said once, then skipped
    // One open font per chain position and pixel size.
    std::unordered_map<long long, _TTF_Font*> open;
    std::u32string codepoints;  // scratch for Render
};

}  // namespace engine

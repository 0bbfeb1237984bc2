#pragma once
// The sprites' pictures in one texture: every NAME.svg of an art folder, rasterised by
// SDL_image at the size the file gives, packed once at start-up into one atlas, so a frame
// binds one texture however many sprites it draws. A file that cannot be read is one line in
// the log naming it; so is a sprite name met with no picture (once). Either is drawn as a
// plain quad. A picture that the rasteriser reads as wholly clear is one line too. Load needs
// no display; Upload needs a current OpenGL context.
//
// The texture also holds a white patch, for plain quads, and an area below the pictures that
// takes rendered texts, so that a canvas's pictures, texts and plain quads all share one
// texture and the renderer one state. The text area is filled in shelves and emptied whole
// when full (TextGeneration tells the texts placed before that they are gone).
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SpriteAtlas {
public:
    // Where a sprite lies in the atlas, in texture coordinates (v0 is the picture's top), and
    // the picture's own size in pixels.
    struct Region {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        int width = 0, height = 0;
        // A rectangle of the picture, in parts of its width and height from its lower-left
        // corner, where linear filtering reads only opaque texels: a picture drawn in full
        // colour hides what lies below it there. Empty (x1 <= x0) when it has none.
        float coreX0 = 0, coreY0 = 0, coreX1 = 0, coreY1 = 0;
    };

    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Reads the folder's pictures and packs them; the number of sprites loaded.
    int Load(const std::string& folder);
    // Makes the texture (once); false when there is nothing to upload.
    bool Upload();

    // The sprite's region, or null (said once in the log) when it has no picture.
    const Region* Find(const std::string& name);
    // A region all of whose texels are white, for drawing plain quads in this texture.
    const Region& White() const { return white; }

    // Copies an RGBA image (rows top first, `pitch` bytes apart) into the text area of the
    // uploaded texture, which is left bound, its edge texels repeated round it as clamping
    // would; false when the image is larger than the area or there is no texture. A full area
    // is emptied first.
    bool PlaceText(const unsigned char* rgba, int w, int h, int pitch, Region& out);
    unsigned TextGeneration() const { return textGeneration; }
    bool Has(const std::string& name) const { return regions.count(name) > 0; }
    unsigned Texture() const { return texture; }
    const std::string& Folder() const { return folder; }

private:
    std::string folder;
    std::unordered_map<std::string, Region> regions;
    std::unordered_set<std::string> missingSaid;
    std::vector<unsigned char> pixels;  // RGBA, rows top first, until uploaded
    int width = 0, height = 0;
    unsigned texture = 0;
    Region white;
    // The text area: rows from textTop down, filled shelf by shelf.
    int textTop = 0;
    int textX = 0, textY = 0, textShelf = 0;
    unsigned textGeneration = 0;
    std::vector<unsigned char> padded;  // an image with its repeated edges, kept for its room
};

}  // namespace engine

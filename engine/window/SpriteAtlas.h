#pragma once
// The sprites' pictures in one texture: every NAME.svg of an art folder, rasterised by
// SDL_image at the size the file gives, packed once at start-up into one atlas, so a frame
// binds one texture however many sprites it draws. A file that cannot be read is one line in
// the log naming it; so is a sprite name met with no picture (once). Either is drawn as a
// plain quad. Load needs no display; Upload needs a current OpenGL context.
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
};

}  // namespace engine

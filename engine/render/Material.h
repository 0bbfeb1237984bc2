#pragma once
// How a surface looks: a colour, a main texture with its offset and scale, and further named
// colour, float and texture properties ("_EmissionColor", an outline width, the two colours
// of a gradient). Materials are shared between renderers through std::shared_ptr; a renderer
// that wants its own look copies one (Renderer::GetMaterial). Names that the shaders use by
// convention map onto the fields: "_Color" is `color`, "_MainTex" is the main texture.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material {
public:
    explicit Material(std::string materialName = "Material") : name(std::move(materialName)) {}
    // A copy of every property, named "<source> (Instance)" as engines name copies.
    static Material InstanceOf(const Material& source);

    bool HasProperty(std::string_view property) const;

    // An unset property reads transparent black (colours), 0 (floats) or empty (textures).
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetTexture(std::string_view property, std::string texture);
    const std::string& GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    std::string name;
    std::string shader = "Standard";
    Color color = Color::White();
    std::string mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};
    int renderQueue = 2000;  // opaque geometry; transparent surfaces draw from 3000

private:
    struct TextureSlot {
        std::string texture;
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
    };
    // Few properties per material, so linear lists beat maps; setting a known one allocates nothing.
    template <class T>
    using Table = std::vector<std::pair<std::string, T>>;
    template <class T>
    static T* Find(Table<T>& table, std::string_view key);
    template <class T>
    static const T* Find(const Table<T>& table, std::string_view key);
    TextureSlot* FindOrAddTexture(std::string_view property);

    Table<Color> colors;
    Table<float> floats;
    Table<TextureSlot> textures;
    std::vector<std::string> keywords;
};

}  // namespace engine

/*
 * Reads and writes a material's properties by name. "_Color" and "_MainTex" are routed to the
 * public fields, while other names live in one list per value type, searched by Find and extended
 * on the first write. Reading never adds an entry; an absent name gives a default instead.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

// The pointer leads into the vector's own storage, so it holds only until an entry is added to
// that table.
template <class T>
T* Material::Find(Table<T>& table, std::string_view key) {
    for (auto& [k, v] : table)
        if (k == key) return &v;
    return nullptr;
}

template <class T>
const T* Material::Find(const Table<T>& table, std::string_view key) {
    for (const auto& [k, v] : table)
        if (k == key) return &v;
    return nullptr;
}

Material Material::InstanceOf(const Material& source) {
    Material copy = source;
    // The suffix is added each time, so a copy of "Rock (Instance)" is named "Rock (Instance)
    // (Instance)".
    copy.name = source.name + " (Instance)";
    return copy;
}

bool Material::HasProperty(std::string_view property) const {
    // The two built-in names count as present even when their fields were never set.
    return property == kColor || property == kMainTex || Find(colors, property) || Find(floats, property) ||
           Find(textures, property);
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == kColor) {
        color = value;
    } else if (Color* c = Find(colors, property)) {
        *c = value;
    } else {
        colors.emplace_back(std::string(property), value);
    }
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    const Color* c = Find(colors, property);
    // A stored transparent black looks the same as an absent name here; HasProperty tells them
    // apart.
    return c ? *c : Color(0, 0, 0, 0);
}

// SetInt and GetInt also go through the float table, so whole numbers beyond 16777216 may be
// rounded: 16777217 reads back as 16777216.
void Material::SetFloat(std::string_view property, float value) {
    if (float* f = Find(floats, property)) {
        *f = value;
    } else {
        floats.emplace_back(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    const float* f = Find(floats, property);
    return f ? *f : 0.0f;
}

// Setting only an offset or scale also creates the slot, with an empty texture, and HasProperty
// then reports the name. Callers use the pointer at once, before another addition can move the
// slots.
Material::TextureSlot* Material::FindOrAddTexture(std::string_view property) {
    if (TextureSlot* t = Find(textures, property)) return t;
    textures.emplace_back(std::string(property), TextureSlot{});
    return &textures.back().second;
}

void Material::SetTexture(std::string_view property, std::string texture) {
    if (property == kMainTex) {
        mainTexture = std::move(texture);
    } else {
        FindOrAddTexture(property)->texture = std::move(texture);
    }
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static because the function returns a reference, which must outlive the call even when
    // nothing is found.
    static const std::string none;
    if (property == kMainTex) return mainTexture;
    const TextureSlot* t = Find(textures, property);
    return t ? t->texture : none;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (property == kMainTex) {
        mainTextureOffset = offset;
    } else {
        FindOrAddTexture(property)->offset = offset;
    }
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    if (property == kMainTex) return mainTextureOffset;
    const TextureSlot* t = Find(textures, property);
    return t ? t->offset : Vector2{};
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    if (property == kMainTex) {
        mainTextureScale = scale;
    } else {
        FindOrAddTexture(property)->scale = scale;
    }
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    if (property == kMainTex) return mainTextureScale;
    const TextureSlot* t = Find(textures, property);
    // The same default as a new slot, so an unset texture reads as unscaled rather than collapsed
    // to zero.
    return t ? t->scale : Vector2{1.0f, 1.0f};
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword at most once, so enabling it twice still takes one disable.
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

}  // namespace engine

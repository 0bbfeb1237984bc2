#pragma once
// Per-renderer overrides of material colours: a renderer draws its materials with the block's
// values in place of theirs, so many renderers can share one material and still each flash
// their own colour without a material ever being copied. Setting a name already in the block
// allocates nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, Color value);
    // Transparent black when the block does not hold the name.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    bool IsEmpty() const { return colors.empty(); }
    void Clear() { colors.clear(); }

private:
    std::vector<std::pair<std::string, Color>> colors;
};

}  // namespace engine

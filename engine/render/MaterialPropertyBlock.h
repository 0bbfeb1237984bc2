#pragma once
// Per-renderer overrides of material colours, so that one renderer can be tinted without a
// copy of its material. Few properties per block: a linear list; setting a known one allocates
// nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, Color value);
    // An unset property reads transparent black.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    bool IsEmpty() const { return colors.empty(); }
    void Clear() { colors.clear(); }

private:
    std::vector<std::pair<std::string, Color>> colors;
};

}  // namespace engine

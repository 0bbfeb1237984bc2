/*
 * Only construction from an Object reads the object; copies, moves and releases work on the weak
 * token alone.
 */
#include "engine/scene/Ref.h"

#include <utility>

#include "engine/scene/Object.h"

namespace engine {

RefLife::RefLife(const Object& object) : token(object.LifeToken()) {}
RefLife::RefLife(const RefLife& o) noexcept = default;
RefLife::RefLife(RefLife&& o) noexcept = default;
RefLife& RefLife::operator=(const RefLife& o) noexcept = default;
RefLife& RefLife::operator=(RefLife&& o) noexcept = default;
RefLife::~RefLife() = default;

void RefLife::Reset() noexcept {
    // An empty token also counts as expired.
    token.reset();
}

}  // namespace engine

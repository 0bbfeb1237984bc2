#pragma once
// Position, rotation and scale of an object relative to its parent. World values are
// derived on demand by walking the parents, so nothing goes stale when a parent moves.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/PoolAllocator.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    ~Transform() override;

    Transform* Parent() const { return parentTransform; }
    using ChildList = std::vector<Transform*, PoolAllocator<Transform*>>;
    const ChildList& Children() const { return childList; }
    int ChildCount() const { return static_cast<int>(childList.size()); }
    Transform* GetChild(int i) const { return childList.at(static_cast<size_t>(i)); }
    // A direct child by name, or a path of names through children ("Arm/Hand"). Inactive
    // children are found too.
    Transform* Find(std::string_view path) const;
    // The first descendant with this name, depth first, at any depth, inactive ones included.
    Transform* FindDescendant(std::string_view descendantName) const;
    // worldPositionStays keeps the world pose, as engines do by default.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    // Both world values in one walk up the parents, equal to Position() and Rotation().
    void GetPositionAndRotation(Vector3& position, Quaternion& rotation) const;
    // The same and LossyScale() too, still in one walk.
    void GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& lossyScale) const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // One level of the above: a point in this transform's space taken to its parent's, and
    // back. Every world pose is a chain of these, so they are inline.
    Vector3 LocalToParent(Vector3 p) const;
    Vector3 ParentToLocal(Vector3 p) const;
    // Not moved, turned or scaled from its parent, to the bit (most holders of a scene): a
    // finite point then goes up through this level as exactly p + 0.
    bool PlainAtOrigin() const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void Translate(Vector3 d, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

private:
    friend class GameObject;
    friend class World;
    void Detach();
    Transform* parentTransform = nullptr;
    ChildList childList;
};

namespace transform_detail {

// Tests on the bits, branch-free: these run at every level of every world pose.
inline std::uint32_t Bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}
// Most holders in a scene neither turn nor scale: a rotation of (+0, +0, +0, 1) exactly and a
// scale of ones.
inline bool Plain(const Quaternion& r, const Vector3& s) {
    constexpr std::uint32_t one = 0x3F800000u;
    return ((Bits(r.x) | Bits(r.y) | Bits(r.z) | (Bits(r.w) ^ one) | (Bits(s.x) ^ one) | (Bits(s.y) ^ one) |
             (Bits(s.z) ^ one)) == 0u);
}
// Plain, and at its parent's origin: a level that takes a finite point p to exactly p + 0
// (the rotation adds only zeros, the scale multiplies by one, and the +0 position turns a
// negative zero positive, as that sum does).
inline bool PlainAtZero(const Vector3& p, const Quaternion& r, const Vector3& s) {
    return ((Bits(p.x) | Bits(p.y) | Bits(p.z)) == 0u) && Plain(r, s);
}
inline bool AllFinite(Vector3 v) {
    constexpr std::uint32_t exponent = 0x7F800000u;
    return (((Bits(v.x) & exponent) == exponent) | ((Bits(v.y) & exponent) == exponent) |
            ((Bits(v.z) & exponent) == exponent)) == 0;
}
inline bool AllFiniteNonZero(Vector3 v) {
    constexpr std::uint32_t magnitude = 0x7FFFFFFFu;
    // A magnitude of 0 wraps round to the top, past every finite one.
    constexpr std::uint32_t finiteTop = 0x7F7FFFFFu - 1u;
    return (((Bits(v.x) & magnitude) - 1u > finiteTop) | ((Bits(v.y) & magnitude) - 1u > finiteTop) |
            ((Bits(v.z) & magnitude) - 1u > finiteTop)) == 0;
}

}  // namespace transform_detail

inline bool Transform::PlainAtOrigin() const {
    return transform_detail::PlainAtZero(localPosition, localRotation, localScale);
}

inline Vector3 Transform::LocalToParent(Vector3 p) const {
    return localPosition + localRotation * Vector3::Scale(localScale, p);
}

inline Vector3 Transform::ParentToLocal(Vector3 p) const {
    using namespace transform_detail;
    const Vector3 d = p - localPosition;
    // Without a turn or a scale the inverse rotation adds only zeros and the divisions are by
    // one, so the difference is the result, to the bit, unless a zero in it could come out
    // with the other sign (or it is not finite): then the general way.
    if (Plain(localRotation, localScale) && AllFiniteNonZero(d)) return d;
    const Vector3 r = Quaternion::Inverse(localRotation) * d;
    // Dividing by one changes no bit; the divisions are what this step costs most in time.
    constexpr std::uint32_t one = 0x3F800000u;
    if (((Bits(localScale.x) ^ one) | (Bits(localScale.y) ^ one) | (Bits(localScale.z) ^ one)) == 0u) return r;
    return {localScale.x != 0 ? r.x / localScale.x : 0, localScale.y != 0 ? r.y / localScale.y : 0,
            localScale.z != 0 ? r.z / localScale.z : 0};
}

}  // namespace engine

#pragma once
// Position, rotation and scale of an object relative to its parent. World values are
// derived on demand by walking the parents, so nothing goes stale when a parent moves.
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

}  // namespace engine

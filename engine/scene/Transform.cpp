#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

Transform::~Transform() {
    Detach();
}

void Transform::Detach() {
    if (parentTransform) {
        auto& sib = parentTransform->childList;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parentTransform = nullptr;
    }
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->childList)
            if (c->GetGameObject().name == step) {
                next = c;
                break;
            }
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        path.remove_prefix(slash + 1);
        at = next;
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view descendantName) const {
    for (Transform* c : childList) {
        if (c->GetGameObject().name == descendantName) return c;
        if (Transform* deeper = c->FindDescendant(descendantName)) return deeper;
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // A parent below this one would make a cycle; without children only this one itself would,
    // and a scene is built leaf by leaf onto deep parents.
    if (newParent == this) return;
    if (!childList.empty())
        for (Transform* p = newParent; p; p = p->parentTransform)
            if (p == this) return;
    // The world pose is kept only when asked; building a scene parents thousands of objects
    // without it.
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    if (worldPositionStays) {
        wp = Position();
        wr = Rotation();
        ws = LossyScale();
    }
    Detach();
    parentTransform = newParent;
    if (newParent) {
        // Room for a few at the first child: most parents get several, one by one.
        if (newParent->childList.capacity() == 0) newParent->childList.reserve(4);
        newParent->childList.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = newParent ? newParent->LossyScale() : Vector3::One();
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                      ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    GetGameObject().RefreshActivityFromParent();
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    const auto& sib = parentTransform->childList;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& sib = parentTransform->childList;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Vector3 Transform::Position() const {
    return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 p) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
}

namespace {

// Parents are gathered first so that the rotations compose from the root down, in the same
// order (and to the same float result) as the recursive definition, without a call per level.
constexpr int kChainDepth = 32;

Quaternion RotationFromRoot(const Transform* const* chain, int n) {
    Quaternion r = chain[n - 1]->localRotation;
    for (int i = n - 2; i >= 0; --i) r = r * chain[i]->localRotation;
    return r;
}

}  // namespace

Quaternion Transform::Rotation() const {
    const Transform* chain[kChainDepth];
    int n = 0;
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (n == kChainDepth) return parentTransform->Rotation() * localRotation;
        chain[n++] = t;
    }
    return RotationFromRoot(chain, n);
}

void Transform::GetPositionAndRotation(Vector3& position, Quaternion& rotation) const {
    const Transform* chain[kChainDepth];
    int n = 0;
    Vector3 p = localPosition;
    for (const Transform* t = parentTransform; t; t = t->parentTransform) {
        p = t->LocalToParent(p);
        if (n < kChainDepth) chain[n] = t;
        ++n;
    }
    position = p;
    if (n >= kChainDepth) {
        rotation = Rotation();
        return;
    }
    // The chain holds the parents only; this transform's own rotation comes last.
    rotation = n > 0 ? RotationFromRoot(chain, n) * localRotation : localRotation;
}

void Transform::GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& lossyScale) const {
    const Transform* chain[kChainDepth];
    int n = 0;
    Vector3 p = localPosition;
    for (const Transform* t = parentTransform; t; t = t->parentTransform) {
        p = t->LocalToParent(p);
        if (n < kChainDepth) chain[n] = t;
        ++n;
    }
    position = p;
    if (n >= kChainDepth) {
        rotation = Rotation();
        lossyScale = LossyScale();
        return;
    }
    rotation = n > 0 ? RotationFromRoot(chain, n) * localRotation : localRotation;
    // From the root down and this transform's own last, as LossyScale multiplies.
    Vector3 s = Vector3::One();
    for (int i = n - 1; i >= 0; --i) s = Vector3::Scale(s, chain[i]->localScale);
    lossyScale = Vector3::Scale(s, localScale);
}

void Transform::SetRotation(Quaternion q) {
    localRotation = parentTransform ? Quaternion::Inverse(parentTransform->Rotation()) * q : q;
}

Vector3 Transform::LossyScale() const {
    const Transform* chain[kChainDepth];
    int n = 0;
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (n == kChainDepth) return Vector3::Scale(parentTransform->LossyScale(), localScale);
        chain[n++] = t;
    }
    // From the root down, as the recursive definition multiplies.
    Vector3 s = Vector3::One();
    for (int i = n - 1; i >= 0; --i) s = Vector3::Scale(s, chain[i]->localScale);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Each transform's own step in turn, up to the root: a loop, not a call per parent.
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parentTransform)
        p = t->LocalToParent(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // From the root down, each level taking the point into its own space: the recursive
    // definition's order, without a call per parent.
    const Transform* chain[kChainDepth];
    int n = 0;
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (n == kChainDepth) return ParentToLocal(parentTransform->InverseTransformPoint(world));
        chain[n++] = t;
    }
    Vector3 p = world;
    for (int i = n - 1; i >= 0; --i) p = chain[i]->ParentToLocal(p);
    return p;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 dir = worldTarget - Position();
    if (dir.SqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Translate(Vector3 d, Space space) {
    if (space == Space::Self)
        SetPosition(Position() + Rotation() * d);
    else
        SetPosition(Position() + d);
}

void Transform::Rotate(Vector3 eulers, Space space) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self)
        localRotation = localRotation * q;
    else
        SetRotation(q * Rotation());
}

}  // namespace engine

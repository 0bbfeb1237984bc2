/*
 * Tracks the enabled renderers and, for each, its material slots, world box and visibility. Every
 * slot has a flag in a parallel list telling whether its material is this renderer's own, and the
 * setters change both lists together so their lengths match. Asking for an own material replaces a
 * shared one in its slot with an instance, once; later calls return that same instance. Visibility
 * tests the world box against the cameras.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <iterator>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
const std::shared_ptr<Material> kNoMaterial;
}  // namespace

void Renderer::OnEnable() {
    if (!enabledBefore) {
        enabledBefore = true;
        // The flag is already up, so a hook that enables this renderer again does not run twice.
        if (firstEnableHook) firstEnableHook(*this);
    }
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    // Searched from the newest: a scene being built shows its objects and hides them again, so
    // the one going is mostly near the end. Each renderer is in the list once.
    const auto found = std::find(enabledRenderers.rbegin(), enabledRenderers.rend(), this);
    // A reverse iterator's base lies one element after it, hence the extra step: for a match at
    // index 2, found.base() is index 3 and next(found).base() is index 2.
    if (found != enabledRenderers.rend()) enabledRenderers.erase(std::next(found).base());
}

const std::shared_ptr<Material>& Renderer::GetSharedMaterial() const {
    return slots.empty() ? kNoMaterial : slots.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots.empty()) {
        slots.push_back(std::move(material));
        ownSlots.push_back(false);
        return;
    }
    slots.front() = std::move(material);
    ownSlots.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots = std::move(materials);
    ownSlots.assign(slots.size(), false);
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (slots.empty() || !slots.front()) return kNoMaterial;
    if (!ownSlots.front()) {
        slots.front() = std::make_shared<Material>(Material::InstanceOf(*slots.front()));
        ownSlots.front() = true;
    }
    return slots.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has made a first slot if there was none, so front() is valid, and its
    // false flag is overridden here.
    ownSlots.front() = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || ownSlots[i]) continue;
        slots[i] = std::make_shared<Material>(Material::InstanceOf(*slots[i]));
        ownSlots[i] = true;
    }
    return slots;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots = std::move(materials);
    ownSlots.assign(slots.size(), true);
}

Bounds Renderer::GetBounds() const {
    const Bounds local = GetLocalBounds();
    const Vector3 lo = local.Min(), hi = local.Max();
    const Transform& t = GetTransform();
    Bounds world(t.TransformPoint(lo), Vector3::Zero());
    // Each bit of the number picks the high or low side of one axis: 5 is hi.x, lo.y, hi.z. Corner
    // 0 started the box. All eight are needed, as a rotation can make any of them the outermost.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(
            t.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled() || IsDestroyPending()) return false;
    if (shadowCastingMode == ShadowCastingMode::ShadowsOnly) return false;
    const int layer = GetGameObject().layer;
    // The mask has 32 bits, and a shift outside that range would be undefined, so such a layer is
    // seen by no camera.
    if (layer < 0 || layer >= 32) return false;
    const Bounds world = GetBounds();
    for (const Camera* camera : Camera::AllCameras())
        if ((static_cast<unsigned>(camera->cullingMask) >> layer & 1u) && camera->InView(world)) return true;
    return false;
}

}  // namespace engine

#pragma once
// What every drawn thing shares: on or off, how it takes part in shadows, its material slots,
// its extent in the world and its place in the drawing order. Headless nothing is drawn; the
// state is what tests read and what a window draws from.
//
// Materials follow the engine rule: the shared materials are the assets several renderers
// use; GetMaterial() and GetMaterials() give this renderer its own copies, made on first use,
// so a colour change there touches no other renderer.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The first slot; empty when the renderer has no slot.
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The first slot as this renderer's own copy, made now if the slot still holds a shared
    // material; empty when the slot is empty.
    const std::shared_ptr<Material>& GetMaterial();
    // The material becomes this renderer's own, taken as it is.
    void SetMaterial(std::shared_ptr<Material> material);
    // Every slot as this renderer's own copy.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Overrides drawn over the materials; copied in, so the caller may reuse its block.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }

    // The extent in the renderer's own space; a unit cube unless a subclass knows better.
    virtual Bounds GetLocalBounds() const { return localBounds; }
    // The world box around the local one as the transform places it.
    virtual Bounds GetBounds() const;
    // Enabled, on an active object, not shadow-only, and inside the view of an enabled camera
    // whose culling mask takes the object's layer.
    bool IsVisible() const;

    // The enabled renderers on active objects, in enabling order: what a window draws.
    static const std::vector<Renderer*>& EnabledRenderers() { return enabledRenderers; }
    // Forgets the registry and the hook; for a test process between worlds.
    static void ResetStatics() {
        enabledRenderers.clear();
        firstEnableHook = nullptr;
    }
    // Called once for each renderer, when it is first enabled: the scene's way to give what it
    // builds the looks it authored for them by name, wherever and whenever it builds them.
    static void SetFirstEnableHook(std::function<void(Renderer&)> hook) { firstEnableHook = std::move(hook); }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;  // within a sorting layer, higher draws later
    int sortingLayerID = 0;
    Bounds localBounds{Vector3::Zero(), Vector3::One()};

private:
    static inline std::vector<Renderer*> enabledRenderers;
    static inline std::function<void(Renderer&)> firstEnableHook;
    bool enabledBefore = false;
    std::vector<std::shared_ptr<Material>> slots;
    std::vector<bool> ownSlots;  // per slot: holds this renderer's own copy
    MaterialPropertyBlock propertyBlock;
};

}  // namespace engine

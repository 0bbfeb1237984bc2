#pragma once
// The scene's sky and atmosphere: the skybox material, fog, ambient light and the sun (the
// directional light that lights the scene). One set for the
// whole scene, kept in static state, so ResetStatics() brings back a fresh scene's values.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

namespace engine {

class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static void ResetStatics();

    static inline std::shared_ptr<Material> skybox;
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;       // for the exponential modes
    static inline float fogStartDistance = 0.0f;  // for the linear mode, world units
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static inline float ambientIntensity = 1.0f;
    static inline Ref<Light> sun;
};

}  // namespace engine

#pragma once
// Draws the scene as the main camera sees it: every enabled renderer as a shaded box fitted
// to its world bounds in its first material's colour and alpha, live particles as small
// quads facing the camera, the sky as the clear colour and the scene's fog. It only reads
// the engine's state, so drawing a frame never changes the game. Needs a current OpenGL
// context (GameWindow).
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Camera;
class Renderer;

class SceneDrawer {
public:
    void Draw(int width, int height);

private:
    void ApplyCamera(const Camera& camera, int width, int height);
    void ApplyFog();
    void DrawRenderers(bool transparent);
    void DrawParticles();
    static Color SkyColor(const Camera* camera);

    // Camera axes in world space, for facing the particle quads.
    float right[3] = {1, 0, 0};
    float up[3] = {0, 1, 0};
};

}  // namespace engine

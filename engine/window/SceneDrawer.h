#pragma once
// Draws the scene as the main camera sees it: every enabled renderer as the primitives authored
// for its object (PrimitiveShapes: in their colours tinted by the first material's, placed in the
// object's frame), else in its first material's colour and alpha as the sphere or capsule of a
// sphere or capsule collider on its object, else as a shaded box fitted to its world bounds;
// lit by the scene's sun (or a light over the camera's shoulder) and the ambient light; trails and lines as
// camera-facing strips in their colours and widths; live particles as small quads facing the camera; the sky
// as the clear colour and the scene's fog. Sprites laid out by rect transforms are the user interface's
// (UiDrawer). It only reads the engine's state, so drawing a frame never changes the game. Needs a current
// OpenGL context (GameWindow).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/window/Letterbox.h"

namespace engine {

class Camera;
class LineRenderer;
class PrimitiveShapes;
class Renderer;
class TrailRenderer;

class SceneDrawer {
public:
    SceneDrawer();

    // False when no camera looks at the scene: the sky alone was drawn. Otherwise the
    // camera's projection and view stay loaded, for what is drawn in the world after it.
    // The game's screen goes where `view` puts it in the window; its bars are black.
    bool Draw(const Letterbox& view);
    // A window that is the game's screen.
    bool Draw(int width, int height) { return Draw(Letterbox::Fit(width, height, width, height)); }

    // Window pixels per world unit at `p` for the camera of the last Draw (at least 1).
    float PixelsPerUnitAt(Vector3 p) const;
    // The last Draw's view matrix (column-major), to place objects by their own transforms.
    const float* ViewMatrix() const { return view; }

private:
    // Interleaved position and normal, three floats each, drawn as triangles.
    struct Mesh {
        std::vector<float> data;
        int Count() const { return static_cast<int>(data.size() / 6); }
    };

    void ApplyCamera(const Camera& camera, int width, int height);
    void ApplyFog();
    void DrawRenderers(bool transparent);
    bool DrawColliderShape(const Renderer& r);
    // Only the shapes whose alpha belongs to this pass (opaque or see-through).
    void DrawPrimitives(const Renderer& r, const PrimitiveShapes& shapes, bool transparent);
    void ApplyLight();
    void DrawStrips();
    void DrawTrail(const TrailRenderer& trail);
    void DrawLine(const LineRenderer& line);
    // One vertex pair of a strip, `width` across, facing the camera.
    void StripPair(Vector3 p, Vector3 along, float width, Color c);
    void DrawParticles();
    static void DrawMesh(const Mesh& mesh);
    static Color SkyColor(const Camera* camera);

    Mesh sphere;      // radius 1
    Mesh hemisphere;  // radius 1, y from 0 up
    Mesh tube;        // radius 1, open, y from -1 to 1
    Mesh disc;        // radius 1 at y 0, facing up
    // Camera axes and position in world space, for facing the quads and strips.
    float right[3] = {1, 0, 0};
    float up[3] = {0, 1, 0};
    Vector3 eye;
    Vector3 forward{0, 0, 1};
    bool orthographic = false;
    float halfViewHeight = 1.0f;  // ortho size, or the tangent of half the field of view
    int viewHeight = 1;
    float view[16] = {};
};

}  // namespace engine

#pragma once
// Draws the scene as the main camera sees it: every enabled renderer as the primitives authored
// for its object (PrimitiveShapes: in their colours tinted by the first material's, placed in the
// object's frame), else in its first material's colour and alpha as the sphere or capsule of a
// sphere or capsule collider on its object, else as a shaded box fitted to its world bounds;
// lit by the scene's sun (or a light over the camera's shoulder) and the ambient light; trails and lines as
// camera-facing strips in their colours and widths; live particles as their systems' sprites (a soft round
// dot unless a system names another) facing the camera, or stretched along their motion, tinted and sized
// as their ages make them, blended or added to what lies behind; sprites in the world as their pictures on
// their objects' planes; the sky as the clear colour and the scene's fog. Sprites laid out by rect
// transforms, and whatever else stands under a screen's canvas, are the user interface's (UiDrawer). It only
// reads the engine's state, so drawing a frame never changes the game. Needs a current OpenGL context
// (GameWindow).
//
// The software renderer pays for every draw call and every covered pixel, so the frame is
// gathered into three vertex arrays in world space and drawn with one call each: the opaque
// shapes nearest first with their back faces culled, so the depth test turns away what they
// hide; the see-through ones in the renderers' order, both faces; then the strips and particles.
// Shapes wholly outside the camera's view are left out before they cost the renderer's
// vertex work, and so are particles that an opaque box nearer the camera wholly hides (a
// spark behind a robot's chest costs the renderer its setup and its pixels' depth tests
// all the same). The faces of boxes that the largest front faces of nearer boxes hide in part
// get a hole there, the rest of each face drawn round it with its outline as it was: the
// renderer rasterises and depth-tests every pixel it is given, hidden or not, and the ground
// and the walls lie behind most of the frame. The arrays keep their room from frame to frame.
// The clear, the opaque layer and the rest of the scene are each flushed as they are done, so
// the software renderer's threads fill their pixels while the next part is prepared. Pictures
// come from the sprite atlas (UseAtlas), so the particles and world sprites take two more draw
// calls, the blended and the added; without an atlas they are plain quads.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/window/Letterbox.h"
#include "engine/window/SpriteAtlas.h"

namespace engine {

class Camera;
class LineRenderer;
class PrimitiveShapes;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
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

    // Particles and world sprites are drawn with their pictures from `art` (kept by the caller).
    void UseAtlas(SpriteAtlas* art) { atlas = art; }

    // Window pixels per world unit at `p` for the camera of the last Draw (at least 1).
    float PixelsPerUnitAt(Vector3 p) const;
    // The last Draw's view matrix (column-major), to place objects by their own transforms.
    const float* ViewMatrix() const { return view; }

private:
    // A unit shape: its corners (interleaved position and normal, three floats each) and its
    // triangles through them, wound so that (b - a) x (c - a) points out of the surface; and
    // the box round it. Corners are shared, so the renderer transforms and lights each once.
    struct Mesh {
        std::vector<float> data;
        std::vector<unsigned> triangles;
        Vector3 center;
        Vector3 halfSize;
    };
    // Where a shape goes in the world: the images of the unit axes, and the origin's.
    struct Placement {
        Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;
        Vector3 Apply(float px, float py, float pz) const { return origin + x * px + y * py + z * pz; }
        Placement Translated(Vector3 local) const;
        Placement Scaled(Vector3 s) const;
    };
    // One mesh to draw, and how far its farthest point lies along the view (opaque only).
    struct Part {
        const Mesh* mesh = nullptr;
        Placement place;
        Color color;
        float depth = 0.0f;
        int order = 0;
    };
    struct Vertex {
        float x, y, z, nx, ny, nz, r, g, b, a;
    };
    // A corner of a picture: unlit, textured.
    struct PictureVertex {
        float x, y, z, u, v, r, g, b, a;
    };

    void ApplyCamera(const Camera& camera, int width, int height);
    void ApplyFog();
    void ApplyLight();
    // Sorts the renderers' shapes into the opaque and the see-through parts.
    void Gather();
    // False when the renderer's object has no sphere or capsule collider.
    bool GatherColliderShape(const Renderer& r, Color c);
    void GatherPrimitives(const Renderer& r, const PrimitiveShapes& shapes);
    void AddPart(const Mesh& mesh, const Placement& place, Color c);
    // True when a sphere lies wholly outside the camera's view of the last ApplyCamera.
    bool OutOfView(Vector3 centre, float radius) const;
    // Adds the part's corners to `out` and its triangles to `index`.
    static void Emit(const Part& part, std::vector<Vertex>& out, std::vector<unsigned>& index);
    // A front face of an opaque box seen whole: a rectangle of the view that it surely
    // covers, in the view's tangent units (x and y over the depth; x and y when orthographic),
    // so that its edges are planes through the eye; its farthest depth; its part.
    struct Cover {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float depth = 0.0f;
        float area = 0.0f;  // in window pixels
        int part = 0;
    };
    // A convex piece of a box's face in world space, wound as the face.
    struct Piece {
        static constexpr int kCapacity = 16;
        Vector3 p[kCapacity];
        int n = 0;
    };
    // The largest front faces of the frame's opaque boxes, after the parts are sorted.
    void FindCovers();
    // Emits a box with a hole in each face where a cover hides part of it; false, with
    // nothing emitted, when no cover hides any of it.
    bool EmitUncovered(int index);
    // The part of `face`, turned toward `normal`, that the cover wholly hides, kept off the
    // face's outline: false when the cover hides none of it.
    bool CutHole(const Piece& face, Vector3 normal, const Cover& cover, Piece& hole) const;
    // The triangles between a face's outline and its hole, whose corners are the frame's
    // vertices from `base` on, the outline's first.
    void Ring(const Piece& outline, const Piece& hole, Vector3 normal, unsigned base);
    // View-space x (axis 0), y (1) or depth (2) of a world point.
    float ViewAxis(Vector3 p, int axis) const;
    // Lets the renderer start on what has been drawn so far.
    static void HandOver();
    // Indexed where `index` is given, else triangles of three vertices each.
    static void DrawBatch(const std::vector<Vertex>& batch, const std::vector<unsigned>* index, bool lit);
    void GatherStrips();
    void GatherTrail(const TrailRenderer& trail);
    void GatherLine(const LineRenderer& line);
    // One vertex pair of a strip, `width` across, facing the camera; from the second pair on,
    // the two triangles back to the pair before.
    void StripPair(Vector3 p, Vector3 along, float width, Color c, bool first);
    void GatherParticles();
    void GatherParticleSystem(const ParticleSystem& ps);
    // A world sprite on its object's plane, over its local bounds' x and y.
    void GatherWorldSprite(const SpriteRenderer& sprite);
    // A picture's quad through four corners (counter-clockwise from its lower left).
    void PictureQuad(std::vector<PictureVertex>& out, const Vector3 (&corners)[4], const SpriteAtlas::Region* region,
                     Color c, bool flipX = false, bool flipY = false);
    // The region of a sprite, or the atlas's white patch; null without an atlas.
    const SpriteAtlas::Region* PictureOf(const std::string& sprite);
    static void DrawPictures(const std::vector<PictureVertex>& batch);
    // An opaque box drawn this frame, ready to test sight lines against: its centre, the rows
    // of the inverse of its axes (into the unit cube's space), the eye in that space and a
    // sphere round it.
    struct Occluder {
        Vector3 centre, row0, row1, row2, eye;
        float radius = 0.0f;
    };
    // The boxes of this frame's opaque parts that could stand between the camera and a
    // sphere; the frame's boxes are made ready on the first call.
    void FindOccluders(Vector3 centre, float radius);
    // True when the sight line from the camera to each corner passes through one box first.
    bool Hidden(const Vector3 (&corners)[4]);
    void Unlit(Vector3 p, Color c);
    static Color SkyColor(const Camera* camera);

    Mesh sphere;      // radius 1
    Mesh hemisphere;  // radius 1, y from 0 up
    Mesh tube;        // radius 1, open, y from -1 to 1
    Mesh disc;        // radius 1 at y 0, facing up
    Mesh cube;        // edges 1, centred
    // The frame's work, kept for its room.
    std::vector<Part> solidParts;
    std::vector<Part> clearParts;
    std::vector<Vertex> solid;
    std::vector<unsigned> solidIndex;
    std::vector<Vertex> seeThrough;
    std::vector<unsigned> seeThroughIndex;
    std::vector<Vertex> unlit;
    std::vector<PictureVertex> blended;  // world sprites and particles blended by their alpha
    std::vector<PictureVertex> added;    // particles added to what lies behind
    std::vector<const SpriteRenderer*> worldSprites;  // found by Gather
    SpriteAtlas* atlas = nullptr;
    std::vector<Occluder> boxes;
    std::vector<Cover> covers;
    bool boxesReady = false;
    std::vector<int> candidates;  // into boxes, for the particle system at hand
    int lastHider = 0;            // into candidates: a burst in one spot hides behind one box
    Vertex stripLeft{}, stripRight{};  // the strip's last pair
    // Camera axes and position in world space, for facing the quads and strips.
    float right[3] = {1, 0, 0};
    float up[3] = {0, 1, 0};
    Vector3 eye;
    Vector3 forward{0, 0, 1};
    bool orthographic = false;
    float halfViewHeight = 1.0f;  // ortho size, or the tangent of half the field of view
    float viewAspect = 1.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int viewWidth = 1;
    int viewHeight = 1;
    float view[16] = {};
};

}  // namespace engine

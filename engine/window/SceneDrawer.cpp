#include "engine/window/SceneDrawer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/math/Bounds.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureTints.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
// Enough facets for a round outline at fight distance, few enough for the software renderer.
constexpr int kSlices = 16;
constexpr int kStacks = 8;
// World units a particle must lie behind a box's front to count as hidden by it.
constexpr float kHiddenGap = 0.01f;
// Box faces that others are cut round: only the largest pay for the tests they cost every
// other box face; a piece also lies this far behind, and a little more with its depth, where
// the depth buffer tells depths apart less finely.
constexpr int kMaxCovers = 8;
constexpr float kMinCoverPixels = 64.0f * 64.0f;
constexpr float kCoverDepthGap = 0.002f;
// Window pixels a cover's rectangle keeps inside its face's outline, where the rasteriser's
// snapping decides which pixels the face takes.
constexpr float kCoverMargin = 1.0f;
// How far a hole keeps inside its piece's outline, in parts of the piece's longest edge.
constexpr float kHoleInset = 1e-3f;

// The unit cube's faces: the outward axis and its side, and the corners in order round the face.
struct CubeFace {
    int axis;
    float side;
    float corners[4][3];
};
constexpr CubeFace kCubeFaces[6] = {
    {0, 1.0f, {{0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}}},
    {0, -1.0f, {{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}},
    {1, 1.0f, {{-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}}},
    {1, -1.0f, {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}},
    {2, 1.0f, {{-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}}},
    {2, -1.0f, {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}}},
};

bool Before(Vector3 a, Vector3 b) {
    return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
}

// A surface of revolution round y, from the top down to polar angle `thetaMax`.
void AddCap(std::vector<float>& out, float thetaMax, int stacks) {
    const auto vertex = [&](float theta, float phi) {
        const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta),
                    z = std::sin(theta) * std::sin(phi);
        out.insert(out.end(), {x, y, z, x, y, z});
    };
    for (int i = 0; i < stacks; ++i) {
        const float t0 = thetaMax * static_cast<float>(i) / static_cast<float>(stacks);
        const float t1 = thetaMax * static_cast<float>(i + 1) / static_cast<float>(stacks);
        for (int j = 0; j < kSlices; ++j) {
            const float p0 = 2.0f * kPi * static_cast<float>(j) / kSlices;
            const float p1 = 2.0f * kPi * static_cast<float>(j + 1) / kSlices;
            vertex(t0, p0), vertex(t1, p0), vertex(t1, p1);
            vertex(t0, p0), vertex(t1, p1), vertex(t0, p1);
        }
    }
}

void AddTube(std::vector<float>& out) {
    const auto vertex = [&](float phi, float y) {
        const float x = std::cos(phi), z = std::sin(phi);
        out.insert(out.end(), {x, y, z, x, 0.0f, z});
    };
    for (int j = 0; j < kSlices; ++j) {
        const float p0 = 2.0f * kPi * static_cast<float>(j) / kSlices;
        const float p1 = 2.0f * kPi * static_cast<float>(j + 1) / kSlices;
        vertex(p0, 1.0f), vertex(p0, -1.0f), vertex(p1, -1.0f);
        vertex(p0, 1.0f), vertex(p1, -1.0f), vertex(p1, 1.0f);
    }
}

void AddDisc(std::vector<float>& out) {
    for (int j = 0; j < kSlices; ++j) {
        const float p0 = 2.0f * kPi * static_cast<float>(j) / kSlices;
        const float p1 = 2.0f * kPi * static_cast<float>(j + 1) / kSlices;
        out.insert(out.end(), {0, 0, 0, 0, 1, 0});
        out.insert(out.end(), {std::cos(p1), 0, std::sin(p1), 0, 1, 0});
        out.insert(out.end(), {std::cos(p0), 0, std::sin(p0), 0, 1, 0});
    }
}

// Six faces of the unit cube round the origin, two triangles each, with the faces' normals.
void AddCube(std::vector<float>& out) {
    const float lo = -0.5f, hi = 0.5f;
    const auto face = [&](Vector3 n, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        for (const Vector3& p : {a, b, c, a, c, d})
            out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    };
    face({0, 0, -1}, {lo, lo, lo}, {hi, lo, lo}, {hi, hi, lo}, {lo, hi, lo});
    face({0, 0, 1}, {lo, lo, hi}, {lo, hi, hi}, {hi, hi, hi}, {hi, lo, hi});
    face({-1, 0, 0}, {lo, lo, lo}, {lo, hi, lo}, {lo, hi, hi}, {lo, lo, hi});
    face({1, 0, 0}, {hi, lo, lo}, {hi, lo, hi}, {hi, hi, hi}, {hi, hi, lo});
    face({0, -1, 0}, {lo, lo, lo}, {lo, lo, hi}, {hi, lo, hi}, {hi, lo, lo});
    face({0, 1, 0}, {lo, hi, lo}, {hi, hi, lo}, {hi, hi, hi}, {lo, hi, hi});
}

// Shares the corners that the builders laid out once per triangle, and winds every triangle
// so that (b - a) x (c - a) points to its normals' side, whatever order the builder laid it
// in: culling keeps the faces that turn toward the camera. Triangles with no area are left out.
void Index(std::vector<float>& data, std::vector<unsigned>& triangles) {
    std::vector<float> corners;
    const auto corner = [&](const float* v) {
        for (size_t k = 0; k < corners.size(); k += 6)
            if (std::equal(v, v + 6, &corners[k])) return static_cast<unsigned>(k / 6);
        corners.insert(corners.end(), v, v + 6);
        return static_cast<unsigned>(corners.size() / 6 - 1);
    };
    for (size_t i = 0; i + 18 <= data.size(); i += 18) {
        const float* v = &data[i];
        const Vector3 a{v[0], v[1], v[2]}, b{v[6], v[7], v[8]}, c{v[12], v[13], v[14]};
        const Vector3 n{v[3] + v[9] + v[15], v[4] + v[10] + v[16], v[5] + v[11] + v[17]};
        const float facing = Vector3::Dot(Vector3::Cross(b - a, c - a), n);
        if (facing == 0.0f) continue;
        const unsigned ia = corner(v), ib = corner(v + 6), ic = corner(v + 12);
        triangles.insert(triangles.end(), {ia, facing > 0.0f ? ib : ic, facing > 0.0f ? ic : ib});
    }
    data = std::move(corners);
}

// Material colour tinted by its main texture's colour, or a neutral grey without a material.
Color SurfaceColor(const Renderer& r) {
    const auto& material = r.GetSharedMaterial();
    if (!material) return Color{0.6f, 0.6f, 0.6f, 1.0f};
    const Color* tint = TextureTints::Find(material->mainTexture);
    return tint ? material->color * *tint : material->color;
}

bool IsStrip(const Renderer& r) {
    return dynamic_cast<const TrailRenderer*>(&r) || dynamic_cast<const LineRenderer*>(&r);
}

// The canvas a renderer or an effect is laid out in, by its own rect transform or one above it.
const Canvas* CanvasOf(const Component& r) {
    if (const RectTransform* rect = r.GetGameObject().GetComponent<RectTransform>()) return rect->RootCanvas();
    const RectTransform* above = RectTransform::ParentRect(r);
    return above ? above->RootCanvas() : nullptr;
}

// The picture particles are drawn as when their system names none.
const std::string& SoftDot() {
    static const std::string name = "particle_soft";
    return name;
}

}  // namespace

SceneDrawer::Placement SceneDrawer::Placement::Translated(Vector3 local) const {
    Placement p = *this;
    p.origin = Apply(local.x, local.y, local.z);
    return p;
}

SceneDrawer::Placement SceneDrawer::Placement::Scaled(Vector3 s) const {
    Placement p = *this;
    p.x = x * s.x, p.y = y * s.y, p.z = z * s.z;
    return p;
}

SceneDrawer::SceneDrawer() {
    const auto build = [](Mesh& mesh, auto&& add, Vector3 center, Vector3 halfSize) {
        add(mesh.data);
        Index(mesh.data, mesh.triangles);
        mesh.center = center;
        mesh.halfSize = halfSize;
    };
    build(sphere, [](std::vector<float>& d) { AddCap(d, kPi, kStacks); }, {0, 0, 0}, {1, 1, 1});
    build(hemisphere, [](std::vector<float>& d) { AddCap(d, 0.5f * kPi, kStacks / 2); }, {0, 0.5f, 0},
          {1, 0.5f, 1});
    build(tube, AddTube, {0, 0, 0}, {1, 1, 1});
    build(disc, AddDisc, {0, 0, 0}, {1, 0, 1});
    build(cube, AddCube, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
}

float SceneDrawer::PixelsPerUnitAt(Vector3 p) const {
    float extent = halfViewHeight;  // half the view's height in world units at p
    if (!orthographic) extent *= std::fmax(Vector3::Dot(p - eye, forward), 0.01f);
    const float ppu = static_cast<float>(viewHeight) * 0.5f / std::fmax(extent, 1e-6f);
    return std::fmax(ppu, 1.0f);
}

Color SceneDrawer::SkyColor(const Camera* camera) {
    if (camera && camera->clearFlags == CameraClearFlags::SolidColor) return camera->backgroundColor;
    if (RenderSettings::skybox) return RenderSettings::skybox->color;
    if (RenderSettings::fog) return RenderSettings::fogColor;
    return camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
}

bool SceneDrawer::Draw(const Letterbox& v) {
    Camera* camera = Camera::Main();
    const Color sky = SkyColor(camera);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const bool bars = v.width < v.windowWidth || v.height < v.windowHeight;
    if (bars) {
        glViewport(0, 0, v.windowWidth, v.windowHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(v.x, v.y, v.width, v.height);
    }
    glViewport(v.x, v.y, v.width, v.height);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    HandOver();
    if (!camera) return false;

    ApplyCamera(*camera, v.gameWidth, v.gameHeight);
    viewWidth = v.width;
    viewHeight = v.height;  // world texts are rendered for the window's pixels
    ApplyFog();
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ApplyLight();

    Gather();
    // Nearest first by each part's farthest point, so the ground and the walls, reaching far
    // behind what stands on them, come last. The creation order breaks ties, so a frame
    // draws as the one before.
    std::sort(solidParts.begin(), solidParts.end(), [](const Part& a, const Part& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    solid.clear();
    solidIndex.clear();
    FindCovers();
    for (int i = 0; i < static_cast<int>(solidParts.size()); ++i)
        if (!EmitUncovered(i)) Emit(solidParts[i], solid, solidIndex);
    seeThrough.clear();
    seeThroughIndex.clear();
    for (const Part& part : clearParts)
        Emit(part, seeThrough, seeThroughIndex);

    // Opaque surfaces replace what is behind them: blending them would only cost the software
    // renderer a read of every pixel they cover. The engine's world is left-handed and the
    // view mirrors it into OpenGL's eye space, so faces that turn outward wind clockwise
    // on the screen.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    DrawBatch(solid, &solidIndex, true);
    HandOver();
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);  // see-through surfaces do not hide what lies behind them
    DrawBatch(seeThrough, &seeThroughIndex, true);
    glDisable(GL_LIGHTING);
    unlit.clear();
    blended.clear();
    added.clear();
    GatherStrips();
    GatherParticles();
    for (const SpriteRenderer* sprite : worldSprites)
        GatherWorldSprite(*sprite);
    DrawBatch(unlit, nullptr, false);
    const bool textured = atlas && atlas->Texture();
    if (textured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, atlas->Texture());
    }
    DrawPictures(blended);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    DrawPictures(added);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (textured) glDisable(GL_TEXTURE_2D);
    glDepthMask(GL_TRUE);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    HandOver();
    return true;
}

// The software renderer's threads start on a batch of work only once it is flushed, and the
// calling thread bins the whole batch before that: handing over the clear, the opaque layer
// and the scene as each is ready lets those threads fill pixels while this thread prepares
// the next. A GPU's driver only sends what it has queued.
void SceneDrawer::HandOver() {
    glFlush();
}

void SceneDrawer::DrawBatch(const std::vector<Vertex>& batch, const std::vector<unsigned>* index, bool lit) {
    if (batch.empty()) return;
    const Vertex& v = batch.front();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &v.x);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex), &v.r);
    if (lit) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, sizeof(Vertex), &v.nx);
    }
    if (index)
        glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(batch.size() - 1),
                            static_cast<GLsizei>(index->size()), GL_UNSIGNED_INT, index->data());
    else
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glColor4f(1, 1, 1, 1);  // the current colour is undefined after a colour array
}

// One directional light and the ambient: the scene's sun, or a light over the camera's
// shoulder where the scene has none. Colours come from the vertices'.
void SceneDrawer::ApplyLight() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const Color ambient = RenderSettings::ambientLight;
    const float ai = RenderSettings::ambientIntensity;
    const GLfloat ambientRgba[] = {ambient.r * ai + 0.2f, ambient.g * ai + 0.2f, ambient.b * ai + 0.2f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientRgba);
    Vector3 toLight{0.4f, 0.8f, -0.45f};
    Color light{0.75f, 0.75f, 0.75f, 1.0f};
    if (const Light* l = RenderSettings::sun.Get(); l && l->IsActiveAndEnabled()) {
        toLight = l->GetGameObject().GetTransform().Forward() * -1.0f;  // it shines along its forward
        light = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1.0f};
    }
    const GLfloat lightDir[] = {toLight.x, toLight.y, toLight.z, 0.0f};  // world direction toward it
    glLightfv(GL_LIGHT0, GL_POSITION, lightDir);
    const GLfloat diffuse[] = {light.r, light.g, light.b, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
}

void SceneDrawer::ApplyCamera(const Camera& camera, int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float n = camera.nearClipPlane > 0.001f ? camera.nearClipPlane : 0.001f;
    const float f = camera.farClipPlane > n ? camera.farClipPlane : n + 1.0f;
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        glOrtho(-h * aspect, h * aspect, -h, h, n, f);
        halfViewHeight = h;
    } else {
        halfViewHeight = std::tan(camera.fieldOfView * 0.5f * kPi / 180.0f);
        const float h = n * halfViewHeight;
        glFrustum(-h * aspect, h * aspect, -h, h, n, f);
    }
    orthographic = camera.orthographic;
    viewAspect = aspect;
    nearClip = n;
    farClip = f;
    // The engine's camera looks along its +z with y up; OpenGL's eye looks along -z, so the
    // forward row is negated.
    const Transform& t = camera.GetGameObject().GetTransform();
    const Vector3 p = t.Position();
    const Vector3 r = t.Right(), u = t.Up(), fw = t.Forward();
    right[0] = r.x, right[1] = r.y, right[2] = r.z;
    up[0] = u.x, up[1] = u.y, up[2] = u.z;
    eye = p;
    forward = fw;
    const GLfloat rows[16] = {
        r.x,
        u.x,
        -fw.x,
        0,
        r.y,
        u.y,
        -fw.y,
        0,
        r.z,
        u.z,
        -fw.z,
        0,
        -Vector3::Dot(r, p),
        -Vector3::Dot(u, p),
        Vector3::Dot(fw, p),
        1,
    };
    std::copy(std::begin(rows), std::end(rows), view);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view);
}

void SceneDrawer::ApplyFog() {
    if (!RenderSettings::fog) {
        glDisable(GL_FOG);
        return;
    }
    glEnable(GL_FOG);
    const Color c = RenderSettings::fogColor;
    const GLfloat rgba[] = {c.r, c.g, c.b, c.a};
    glFogfv(GL_FOG_COLOR, rgba);
    switch (RenderSettings::fogMode) {
        case FogMode::Linear:
            glFogi(GL_FOG_MODE, GL_LINEAR);
            glFogf(GL_FOG_START, RenderSettings::fogStartDistance);
            glFogf(GL_FOG_END, RenderSettings::fogEndDistance);
            break;
        case FogMode::Exponential:
            glFogi(GL_FOG_MODE, GL_EXP);
            glFogf(GL_FOG_DENSITY, RenderSettings::fogDensity);
            break;
        case FogMode::ExponentialSquared:
            glFogi(GL_FOG_MODE, GL_EXP2);
            glFogf(GL_FOG_DENSITY, RenderSettings::fogDensity);
            break;
    }
}

void SceneDrawer::Gather() {
    solidParts.clear();
    clearParts.clear();
    worldSprites.clear();
    for (const Renderer* r : Renderer::EnabledRenderers()) {
        if (r->shadowCastingMode == ShadowCastingMode::ShadowsOnly || IsStrip(*r)) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) {
            // The UI's sprites: laid out by their own rect transforms or one above them.
            const RectTransform* rect = r->GetGameObject().GetComponent<RectTransform>();
            if (!(rect ? rect->RootCanvas() != nullptr : RectTransform::ParentRect(*r) != nullptr))
                worldSprites.push_back(sprite);
            continue;
        }
        if (const PrimitiveShapes* shapes = r->GetGameObject().GetComponent<PrimitiveShapes>();
            shapes && !shapes->shapes.empty()) {
            GatherPrimitives(*r, *shapes);
            continue;
        }
        // A renderer under a screen's canvas holds a colour for the interface (a button's
        // icon tint), laid out in pixels: nothing of the scene.
        if (const Canvas* canvas = CanvasOf(*r); canvas && canvas->IsScreenSpace()) continue;
        const Color c = SurfaceColor(*r);
        if (c.a <= 0.0f || GatherColliderShape(*r, c)) continue;
        const Bounds b = r->GetBounds();
        Placement box;
        box.origin = b.center;
        AddPart(cube, box.Scaled(b.Size()), c);
    }
}

// A conservative test on a sphere round the part: the renderer would clip all of it anyway,
// but only after transforming, lighting and clipping its corners on the calling thread.
bool SceneDrawer::OutOfView(Vector3 centre, float radius) const {
    const Vector3 d = centre - eye;
    const float x = Vector3::Dot(d, Vector3(right[0], right[1], right[2]));
    const float y = Vector3::Dot(d, Vector3(up[0], up[1], up[2]));
    const float z = Vector3::Dot(d, forward);
    if (z + radius < nearClip || z - radius > farClip) return true;
    if (orthographic)
        return std::fabs(x) - radius > halfViewHeight * viewAspect || std::fabs(y) - radius > halfViewHeight;
    // Distances to the side planes through the eye, whose normals lean back by the half angles.
    const float tx = halfViewHeight * viewAspect, ty = halfViewHeight;
    return (std::fabs(x) - z * tx) > radius * std::sqrt(1.0f + tx * tx) ||
           (std::fabs(y) - z * ty) > radius * std::sqrt(1.0f + ty * ty);
}

void SceneDrawer::AddPart(const Mesh& mesh, const Placement& place, Color c) {
    const Vector3 centre = place.Apply(mesh.center.x, mesh.center.y, mesh.center.z);
    const float radius = place.x.Magnitude() * mesh.halfSize.x + place.y.Magnitude() * mesh.halfSize.y +
                         place.z.Magnitude() * mesh.halfSize.z;
    if (OutOfView(centre, radius)) return;
    Part part;
    part.mesh = &mesh;
    part.place = place;
    part.color = c;
    if (c.a < 1.0f) {
        clearParts.push_back(part);
        return;
    }
    // The depth of the mesh's box corner farthest along the view.
    part.depth = Vector3::Dot(forward, centre - eye) +
                 std::fabs(Vector3::Dot(forward, place.x)) * mesh.halfSize.x +
                 std::fabs(Vector3::Dot(forward, place.y)) * mesh.halfSize.y +
                 std::fabs(Vector3::Dot(forward, place.z)) * mesh.halfSize.z;
    part.order = static_cast<int>(solidParts.size());
    solidParts.push_back(part);
}

// Into world space. Normals go through the inverse transpose (its direction is enough, as
// OpenGL normalises them), and a mirroring placement has its triangles turned round so
// they keep facing outward.
void SceneDrawer::Emit(const Part& part, std::vector<Vertex>& out, std::vector<unsigned>& index) {
    const Placement& m = part.place;
    const Vector3 yz = Vector3::Cross(m.y, m.z), zx = Vector3::Cross(m.z, m.x), xy = Vector3::Cross(m.x, m.y);
    const bool mirrored = Vector3::Dot(m.x, yz) < 0.0f;
    const float k = mirrored ? -1.0f : 1.0f;
    const Color c = part.color;
    const std::vector<float>& data = part.mesh->data;
    const auto base = static_cast<unsigned>(out.size());
    for (size_t i = 0; i + 6 <= data.size(); i += 6) {
        const float* v = &data[i];
        const Vector3 p = m.Apply(v[0], v[1], v[2]);
        const Vector3 n = (yz * v[3] + zx * v[4] + xy * v[5]) * k;
        out.push_back({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    const std::vector<unsigned>& triangles = part.mesh->triangles;
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        index.push_back(base + triangles[i]);
        index.push_back(base + triangles[mirrored ? i + 2 : i + 1]);
        index.push_back(base + triangles[mirrored ? i + 1 : i + 2]);
    }
}

float SceneDrawer::ViewAxis(Vector3 p, int axis) const {
    const Vector3 d = p - eye;
    if (axis == 0) return Vector3::Dot(d, Vector3(right[0], right[1], right[2]));
    if (axis == 1) return Vector3::Dot(d, Vector3(up[0], up[1], up[2]));
    return Vector3::Dot(d, forward);
}

namespace {

// A face of a box placed by `x`, `y`, `z` round `origin`, wound as the box's triangles are
// (outward by (b - a) x (c - a)), and its outward direction.
template <typename Place>
void CubeFacePiece(const Place& m, const CubeFace& f, Vector3 (&p)[4], Vector3& outward) {
    for (int j = 0; j < 4; ++j)
        p[j] = m.Apply(f.corners[j][0], f.corners[j][1], f.corners[j][2]);
    outward = (f.axis == 0 ? m.x : f.axis == 1 ? m.y : m.z) * f.side;
    if (Vector3::Dot(Vector3::Cross(p[1] - p[0], p[2] - p[0]), outward) < 0.0f) std::swap(p[1], p[3]);
}

// Cuts a convex piece where `h`, linear in space, changes sign: `above` takes the side where
// it is positive, `below` the rest. An edge's crossing is worked out from its lesser end, so
// two pieces that share the edge share the point. False when a piece would be too large.
template <typename Piece>
bool SplitPiece(const Piece& in, const float* h, Piece& above, Piece& below) {
    above.n = below.n = 0;
    for (int i = 0; i < in.n; ++i) {
        const int j = (i + 1) % in.n;
        if (above.n + 2 > Piece::kCapacity || below.n + 2 > Piece::kCapacity) return false;
        (h[i] > 0.0f ? above.p[above.n++] : below.p[below.n++]) = in.p[i];
        if ((h[i] > 0.0f) == (h[j] > 0.0f)) continue;
        const bool forward = Before(in.p[i], in.p[j]);
        const Vector3 a = forward ? in.p[i] : in.p[j], b = forward ? in.p[j] : in.p[i];
        const float ha = forward ? h[i] : h[j], hb = forward ? h[j] : h[i];
        const Vector3 x = a + (b - a) * (ha / (ha - hb));
        above.p[above.n++] = x;
        below.p[below.n++] = x;
    }
    return true;
}

}  // namespace

// A face covers for sure the rectangle between the second and third of its corners' view
// coordinates each way, where that lies inside its outline (a face seen about head-on); the
// rectangle keeps a margin inside, for the rasteriser's snapping.
void SceneDrawer::FindCovers() {
    covers.clear();
    const float pixelU = 2.0f * halfViewHeight * viewAspect / static_cast<float>(viewWidth);
    const float pixelV = 2.0f * halfViewHeight / static_cast<float>(viewHeight);
    for (int i = 0; i < static_cast<int>(solidParts.size()); ++i) {
        const Part& part = solidParts[i];
        if (part.mesh != &cube) continue;
        Cover best;
        best.area = kMinCoverPixels;
        bool found = false;
        for (const CubeFace& f : kCubeFaces) {
            Vector3 p[4], outward;
            CubeFacePiece(part.place, f, p, outward);
            const Vector3 sight = orthographic ? forward : p[0] - eye;
            if (Vector3::Dot(sight, outward) >= 0.0f) continue;  // turned away
            float u[4], v[4], su[4], sv[4], far = 0.0f;
            bool whole = true;  // between the clip planes, so none of it is cut away
            for (int j = 0; j < 4 && whole; ++j) {
                const float z = ViewAxis(p[j], 2);
                whole = z > nearClip && z < farClip;
                const float w = orthographic ? 1.0f : z;
                su[j] = u[j] = ViewAxis(p[j], 0) / w;
                sv[j] = v[j] = ViewAxis(p[j], 1) / w;
                far = std::fmax(far, z);
            }
            if (!whole) continue;
            std::sort(su, su + 4);
            std::sort(sv, sv + 4);
            Cover c;
            c.u0 = su[1] + kCoverMargin * pixelU, c.u1 = su[2] - kCoverMargin * pixelU;
            c.v0 = sv[1] + kCoverMargin * pixelV, c.v1 = sv[2] - kCoverMargin * pixelV;
            if (c.u1 <= c.u0 || c.v1 <= c.v0) continue;
            // What it hides of the view.
            const float tu = halfViewHeight * viewAspect, tv = halfViewHeight;
            const float seenU = std::fmin(c.u1, tu) - std::fmax(c.u0, -tu);
            const float seenV = std::fmin(c.v1, tv) - std::fmax(c.v0, -tv);
            if (seenU <= 0.0f || seenV <= 0.0f) continue;
            c.area = seenU * seenV / (pixelU * pixelV);
            if (c.area <= best.area) continue;
            // Every corner of the rectangle on the inner side of every edge of the outline.
            float turn = 0.0f;
            for (int j = 0; j < 4; ++j)
                turn += u[j] * v[(j + 1) % 4] - u[(j + 1) % 4] * v[j];
            bool inside = true;
            for (int j = 0; j < 4 && inside; ++j) {
                const int k = (j + 1) % 4;
                for (const float cu : {c.u0, c.u1})
                    for (const float cv : {c.v0, c.v1})
                        inside = inside && ((u[k] - u[j]) * (cv - v[j]) - (v[k] - v[j]) * (cu - u[j])) * turn >= 0.0f;
            }
            if (!inside) continue;
            c.depth = far;
            c.part = i;
            best = c;
            found = true;
        }
        if (found) covers.push_back(best);
    }
    std::sort(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) { return a.area > b.area; });
    if (covers.size() > static_cast<size_t>(kMaxCovers)) covers.resize(kMaxCovers);
}

bool SceneDrawer::CutHole(const Piece& face, Vector3 normal, const Cover& cover, Piece& hole) const {
    const float gap = kHiddenGap + kCoverDepthGap * cover.depth;
    float deepest = -1e30f;
    for (int j = 0; j < face.n; ++j)
        deepest = std::fmax(deepest, ViewAxis(face.p[j], 2));
    if (deepest <= cover.depth + gap) return false;  // none of it behind the cover
    // The part whose sight lines pass through the rectangle: inside its sides, planes through
    // the eye (along the view when orthographic), each with the side away from it positive.
    struct Side {
        int axis;
        float at, sign;
    };
    const Side sides[4] = {{0, cover.u0, -1.0f}, {0, cover.u1, 1.0f}, {1, cover.v0, -1.0f}, {1, cover.v1, 1.0f}};
    Piece away, inner;
    hole = face;
    float h[Piece::kCapacity];
    for (const Side& side : sides) {
        for (int j = 0; j < hole.n; ++j) {
            const float w = orthographic ? 1.0f : ViewAxis(hole.p[j], 2);
            h[j] = (ViewAxis(hole.p[j], side.axis) - side.at * w) * side.sign;
        }
        if (!SplitPiece(hole, h, away, inner) || inner.n < 3) return false;
        hole = inner;
    }
    // Kept off the outline, which stays as it is drawn without the hole.
    float extent = 0.0f;
    for (int j = 0; j < face.n; ++j)
        extent = std::fmax(extent, (face.p[(j + 1) % face.n] - face.p[j]).Magnitude());
    const float inset = kHoleInset * extent;
    for (int e = 0; e < face.n; ++e) {
        const Vector3 a = face.p[e];
        Vector3 in = Vector3::Cross(normal, face.p[(e + 1) % face.n] - a);
        const float length = in.Magnitude();
        if (length < 1e-12f) continue;
        in = in * (1.0f / length);
        for (int j = 0; j < hole.n; ++j)
            h[j] = inset - Vector3::Dot(in, hole.p[j] - a);
        if (!SplitPiece(hole, h, away, inner) || inner.n < 3) return false;
        hole = inner;
    }
    for (int j = 0; j < hole.n; ++j)
        if (ViewAxis(hole.p[j], 2) <= cover.depth + gap) return false;
    return true;
}

// Leaving out a box face's pixels that a nearer face covers changes nothing drawn, as the
// depth test turns them away all the same; but the software renderer rasterises and tests
// every one of them, and the ground and the walls lie behind most of the frame. A face takes
// one hole, from the cover that hides most of it.
bool SceneDrawer::EmitUncovered(int index) {
    const Part& part = solidParts[index];
    if (part.mesh != &cube || covers.empty()) return false;
    Piece faces[6], holes[6];
    Vector3 normals[6];
    bool cut = false;
    for (int f = 0; f < 6; ++f) {
        Vector3 corners[4], outward;
        CubeFacePiece(part.place, kCubeFaces[f], corners, outward);
        std::copy(std::begin(corners), std::end(corners), faces[f].p);
        faces[f].n = 4;
        holes[f].n = 0;
        const Vector3* p = faces[f].p;
        normals[f] = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
        const Vector3 sight = orthographic ? forward : p[0] - eye;
        if (Vector3::Dot(sight, outward) >= 0.0f) continue;  // culled
        // The cover that hides most of it, by the hole's area in the view.
        float best = 0.0f;
        for (const Cover& c : covers) {
            Piece hole;
            if (c.part == index || !CutHole(faces[f], normals[f], c, hole)) continue;
            float area = 0.0f;
            for (int j = 0; j < hole.n; ++j) {
                const Vector3 a = hole.p[j], b = hole.p[(j + 1) % hole.n];
                const float wa = orthographic ? 1.0f : ViewAxis(a, 2), wb = orthographic ? 1.0f : ViewAxis(b, 2);
                area += ViewAxis(a, 0) / wa * (ViewAxis(b, 1) / wb) - ViewAxis(b, 0) / wb * (ViewAxis(a, 1) / wa);
            }
            area = std::fabs(area);
            if (area <= best) continue;
            best = area;
            holes[f] = hole;
            cut = true;
        }
    }
    if (!cut) return false;
    // The normals as Emit gives the cube's.
    const Placement& m = part.place;
    const Vector3 yz = Vector3::Cross(m.y, m.z), zx = Vector3::Cross(m.z, m.x), xy = Vector3::Cross(m.x, m.y);
    const float k = Vector3::Dot(m.x, yz) < 0.0f ? -1.0f : 1.0f;
    const Color c = part.color;
    for (int f = 0; f < 6; ++f) {
        const CubeFace& face = kCubeFaces[f];
        const Vector3 n = (face.axis == 0 ? yz : face.axis == 1 ? zx : xy) * (face.side * k);
        const auto base = static_cast<unsigned>(solid.size());
        for (const Piece* piece : {&faces[f], &holes[f]})
            for (int j = 0; j < piece->n; ++j)
                solid.push_back({piece->p[j].x, piece->p[j].y, piece->p[j].z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
        if (holes[f].n == 0)
            solidIndex.insert(solidIndex.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            Ring(faces[f], holes[f], normals[f], base);
    }
    return true;
}

// The ring between the outline and the hole, both convex and wound alike: their edges merged
// by direction, each edge making a triangle with the other polygon's vertex where the turn
// has got to. Every outline edge is one triangle's, between its own corners, so the face's
// outline is drawn as it is without the hole.
void SceneDrawer::Ring(const Piece& outline, const Piece& hole, Vector3 normal, unsigned base) {
    const Vector3 e1 = (outline.p[1] - outline.p[0]).Normalized(), e2 = Vector3::Cross(normal.Normalized(), e1);
    const auto angle = [&](const Piece& piece, int i) {
        const Vector3 d = piece.p[(i + 1) % piece.n] - piece.p[i];
        return std::atan2(Vector3::Dot(d, e2), Vector3::Dot(d, e1));
    };
    const float start = angle(hole, 0);
    const auto turned = [start](float a) {
        float r = std::fmod(a - start, 2.0f * kPi);
        return r < 0.0f ? r + 2.0f * kPi : r;
    };
    float holeTurn[Piece::kCapacity], outlineTurn[Piece::kCapacity];
    for (int j = 0; j < hole.n; ++j)
        holeTurn[j] = j == 0 ? 0.0f : turned(angle(hole, j));
    int first = 0;  // the outline edge that turns least past the hole's first
    for (int k = 0; k < outline.n; ++k) {
        outlineTurn[k] = turned(angle(outline, k));
        if (outlineTurn[k] < outlineTurn[first]) first = k;
    }
    const unsigned holeBase = base + static_cast<unsigned>(outline.n);
    const auto triangle = [&](unsigned a, unsigned b, unsigned c) {
        const Vector3 pa{solid[a].x, solid[a].y, solid[a].z}, pb{solid[b].x, solid[b].y, solid[b].z},
            pc{solid[c].x, solid[c].y, solid[c].z};
        const bool outward = Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), normal) >= 0.0f;
        solidIndex.insert(solidIndex.end(), {a, outward ? b : c, outward ? c : b});
    };
    int holeDone = 0, outlineDone = 0;
    while (holeDone < hole.n || outlineDone < outline.n) {
        const int j = holeDone % hole.n, k = (first + outlineDone) % outline.n;
        const unsigned h0 = holeBase + j, h1 = holeBase + (j + 1) % hole.n;
        const unsigned o0 = base + k, o1 = base + (k + 1) % outline.n;
        if (outlineDone == outline.n || (holeDone < hole.n && holeTurn[j] <= outlineTurn[k])) {
            triangle(h0, h1, o0);
            ++holeDone;
        } else {
            triangle(o0, o1, h0);
            ++outlineDone;
        }
    }
}

// The shape of a sphere or capsule collider on the renderer's object, enabled or not: it is
// what the object is, where the renderer's bounds only box it.
bool SceneDrawer::GatherColliderShape(const Renderer& r, Color c) {
    const GameObject& go = r.GetGameObject();
    const Collider* collider = go.GetComponent<SphereCollider>();
    if (!collider) collider = go.GetComponent<CapsuleCollider>();
    if (!collider) return false;
    const Collider::ShapeSpec s = collider->CurrentSpec();
    const Transform& t = go.GetTransform();
    Placement at;
    at.origin = t.Position() + t.Rotation() * s.offset;
    if (s.kind == Collider::ShapeSpec::Kind::Sphere) {
        AddPart(sphere, at.Scaled({s.radius, s.radius, s.radius}), c);
        return true;
    }
    // The meshes run along y; their y becomes the capsule's axis, the other two follow it
    // in turn, so the frame keeps its handedness.
    const Vector3 axes[3] = {t.Right(), t.Up(), t.Forward()};
    at.x = axes[(s.axis + 2) % 3], at.y = axes[s.axis], at.z = axes[(s.axis + 1) % 3];
    const float r0 = s.radius, h = s.halfHeight;
    if (h > 0.0f) AddPart(tube, at.Scaled({r0, h, r0}), c);
    AddPart(hemisphere, at.Translated({0, h, 0}).Scaled({r0, r0, r0}), c);
    AddPart(hemisphere, at.Translated({0, -h, 0}).Scaled({r0, -r0, r0}), c);  // the lower cap, mirrored
    return true;
}

void SceneDrawer::GatherPrimitives(const Renderer& r, const PrimitiveShapes& shapes) {
    const auto& material = r.GetSharedMaterial();
    const Color tint = material ? material->color : Color::White();
    const Transform& t = r.GetGameObject().GetTransform();
    bool placed = false;
    Placement object;
    for (const PrimitiveShape& s : shapes.shapes) {
        const Color c{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a};
        if (c.a <= 0.0f) continue;
        if (!placed) {
            // Rotation and lossy scale, as the transform places its object.
            const Vector3 scale = t.LossyScale();
            object.x = t.Right() * scale.x, object.y = t.Up() * scale.y, object.z = t.Forward() * scale.z;
            object.origin = t.Position();
            placed = true;
        }
        const Placement at = object.Translated(s.offset);
        const float radius = s.size.x * 0.5f, depth = s.size.z * 0.5f;
        switch (s.kind) {
            case PrimitiveShape::Kind::Box:
                AddPart(cube, at.Scaled(s.size), c);
                break;
            case PrimitiveShape::Kind::Sphere:
                AddPart(sphere, at.Scaled({radius, s.size.y * 0.5f, depth}), c);
                break;
            case PrimitiveShape::Kind::Cylinder: {
                const Placement body = at.Scaled({radius, s.size.y * 0.5f, depth});
                AddPart(tube, body, c);
                AddPart(disc, body.Translated({0, 1, 0}), c);
                AddPart(disc, body.Translated({0, -1, 0}).Scaled({1, -1, 1}), c);  // the lower cap faces down
                break;
            }
            case PrimitiveShape::Kind::Capsule: {
                // The caps' radius is the diameter's half; the straight part is what is left.
                const float half = std::fmax(s.size.y * 0.5f - radius, 0.0f);
                if (half > 0.0f) AddPart(tube, at.Scaled({radius, half, depth}), c);
                AddPart(hemisphere, at.Translated({0, half, 0}).Scaled({radius, radius, depth}), c);
                AddPart(hemisphere, at.Translated({0, -half, 0}).Scaled({radius, -radius, depth}), c);
                break;
            }
        }
    }
}

void SceneDrawer::GatherStrips() {
    for (const Renderer* r : Renderer::EnabledRenderers()) {
        if (r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        if (const auto* trail = dynamic_cast<const TrailRenderer*>(r))
            GatherTrail(*trail);
        else if (const auto* line = dynamic_cast<const LineRenderer*>(r))
            GatherLine(*line);
    }
}

void SceneDrawer::Unlit(Vector3 p, Color c) {
    unlit.push_back({p.x, p.y, p.z, 0, 0, 0, c.r, c.g, c.b, c.a});
}

void SceneDrawer::StripPair(Vector3 p, Vector3 along, float width, Color c, bool first) {
    Vector3 side = Vector3::Cross(along, orthographic ? forward : p - eye);
    const float length = side.Magnitude();
    if (length < 1e-6f)
        side = Vector3(right[0], right[1], right[2]);
    else
        side = side * (1.0f / length);
    side = side * (0.5f * width);
    const Vertex left{p.x - side.x, p.y - side.y, p.z - side.z, 0, 0, 0, c.r, c.g, c.b, c.a};
    const Vertex rightSide{p.x + side.x, p.y + side.y, p.z + side.z, 0, 0, 0, c.r, c.g, c.b, c.a};
    if (!first) {
        // The strip's two triangles between this pair and the last.
        unlit.push_back(stripLeft), unlit.push_back(stripRight), unlit.push_back(left);
        unlit.push_back(stripRight), unlit.push_back(left), unlit.push_back(rightSide);
    }
    stripLeft = left;
    stripRight = rightSide;
}

// Oldest point first; the head, where the object is while it emits, has the start colour
// and width.
void SceneDrawer::GatherTrail(const TrailRenderer& trail) {
    const int count = trail.PositionCount();
    const Vector3 head = trail.GetGameObject().GetTransform().Position();
    const bool withHead =
        trail.emitting && count > 0 && (head - trail.GetPosition(count - 1)).SqrMagnitude() > 1e-8f;
    const int total = count + (withHead ? 1 : 0);
    if (total < 2) return;
    const auto at = [&](int i) { return i < count ? trail.GetPosition(i) : head; };
    for (int i = 0; i < total; ++i) {
        const float fromHead = static_cast<float>(total - 1 - i) / static_cast<float>(total - 1);
        const Vector3 p = at(i);
        const Vector3 along = at(i < total - 1 ? i + 1 : i) - at(i > 0 ? i - 1 : i);
        const float width =
            (trail.startWidth + (trail.endWidth - trail.startWidth) * fromHead) * trail.widthMultiplier;
        StripPair(p, along, width, Color::LerpUnclamped(trail.startColor, trail.endColor, fromHead), i == 0);
    }
}

void SceneDrawer::GatherLine(const LineRenderer& line) {
    const int count = line.PositionCount();
    const int total = count + (line.loop && count > 2 ? 1 : 0);
    if (total < 2) return;
    const Transform& t = line.GetGameObject().GetTransform();
    const auto at = [&](int i) {
        const Vector3 p = line.GetPosition(i % count);
        return line.useWorldSpace ? p : t.TransformPoint(p);
    };
    for (int i = 0; i < total; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(total - 1);
        const Vector3 along = at(i < total - 1 ? i + 1 : i) - at(i > 0 ? i - 1 : i);
        const float width = (line.startWidth + (line.endWidth - line.startWidth) * k) * line.widthMultiplier;
        StripPair(at(i), along, width, Color::LerpUnclamped(line.startColor, line.endColor, k), i == 0);
    }
}

void SceneDrawer::GatherParticles() {
    boxesReady = false;
    for (const ParticleSystem* ps : ParticleSystem::EnabledSystems()) {
        if (ps->ParticleCount() == 0) continue;
        // The interface's effects fly in its pixels, drawn over it (UiDrawer).
        if (const Canvas* canvas = CanvasOf(*ps); canvas && canvas->IsScreenSpace()) continue;
        GatherParticleSystem(*ps);
    }
}

const SpriteAtlas::Region* SceneDrawer::PictureOf(const std::string& sprite) {
    if (!atlas || !atlas->Texture()) return nullptr;
    const SpriteAtlas::Region* region = sprite.empty() ? nullptr : atlas->Find(sprite);
    return region ? region : &atlas->White();
}

void SceneDrawer::PictureQuad(std::vector<PictureVertex>& out, const Vector3 (&p)[4],
                              const SpriteAtlas::Region* region, Color c, bool flipX, bool flipY) {
    // The atlas's v0 is the picture's top.
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (region) u0 = region->u0, u1 = region->u1, v0 = region->v1, v1 = region->v0;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const PictureVertex a{p[0].x, p[0].y, p[0].z, u0, v0, c.r, c.g, c.b, c.a};
    const PictureVertex b{p[1].x, p[1].y, p[1].z, u1, v0, c.r, c.g, c.b, c.a};
    const PictureVertex d{p[2].x, p[2].y, p[2].z, u1, v1, c.r, c.g, c.b, c.a};
    const PictureVertex e{p[3].x, p[3].y, p[3].z, u0, v1, c.r, c.g, c.b, c.a};
    out.push_back(a), out.push_back(b), out.push_back(d);
    out.push_back(a), out.push_back(d), out.push_back(e);
}

void SceneDrawer::GatherParticleSystem(const ParticleSystem& ps) {
    const Vector3 r{right[0], right[1], right[2]}, u{up[0], up[1], up[2]};
    const float stretch = ps.renderer.lengthScale;
    // A sphere round the system's quads, to pick the boxes worth testing once for all.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    float largest = 0.0f;
    for (const ParticleSystem::Particle& p : ps.GetParticles()) {
        lo = {std::fmin(lo.x, p.position.x), std::fmin(lo.y, p.position.y), std::fmin(lo.z, p.position.z)};
        hi = {std::fmax(hi.x, p.position.x), std::fmax(hi.y, p.position.y), std::fmax(hi.z, p.position.z)};
        float reach = p.size * 2.0f;  // a size over the lifetime may grow it
        if (stretch > 0.0f) reach += p.velocity.Magnitude() * stretch;
        largest = std::fmax(largest, reach);
    }
    FindOccluders((lo + hi) * 0.5f, (hi - lo).Magnitude() * 0.5f + largest);
    const SpriteAtlas::Region* region = PictureOf(ps.renderer.sprite.empty() ? SoftDot() : ps.renderer.sprite);
    std::vector<PictureVertex>& out = ps.renderer.blend == ParticleSystemBlend::Additive ? added : blended;
    for (const ParticleSystem::Particle& p : ps.GetParticles()) {
        const Color c = ps.CurrentColor(p);
        const float size = ps.CurrentSize(p);
        if (c.a <= 0.0f || size <= 0.0f) continue;
        const float h = size * 0.5f;
        Vector3 across = r * h, along = u * h;
        if (stretch > 0.0f) {
            // Along the motion as the camera sees it, lengthened by its speed.
            const Vector3 seen = p.velocity - forward * Vector3::Dot(p.velocity, forward);
            const float speed = seen.Magnitude();
            if (speed > 1e-4f) {
                const Vector3 dir = seen * (1.0f / speed);
                along = dir * (h + 0.5f * speed * stretch);
                across = Vector3::Cross(forward, dir) * h;
            }
        }
        const Vector3 centre = p.position;
        const Vector3 corners[4] = {centre - across - along, centre + across - along, centre + across + along,
                                    centre - across + along};
        if (Hidden(corners)) continue;
        if (region) {
            PictureQuad(out, corners, region, c);
            continue;
        }
        const Vector3 &a = corners[0], &b = corners[1], &d = corners[2], &e = corners[3];
        Unlit(a, c), Unlit(b, c), Unlit(d, c);
        Unlit(a, c), Unlit(d, c), Unlit(e, c);
    }
}

void SceneDrawer::GatherWorldSprite(const SpriteRenderer& sprite) {
    const auto& material = sprite.GetSharedMaterial();
    const Color c = material ? material->color : sprite.color;
    if (c.a <= 0.0f) return;
    const Transform& t = sprite.GetGameObject().GetTransform();
    const Vector3 scale = t.LossyScale();
    const Bounds b = sprite.GetLocalBounds();
    const Vector3 x = t.Right() * (scale.x * b.Size().x * 0.5f), y = t.Up() * (scale.y * b.Size().y * 0.5f);
    const Vector3 centre = t.TransformPoint(b.center);
    if (OutOfView(centre, x.Magnitude() + y.Magnitude())) return;
    const Vector3 corners[4] = {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
    const SpriteAtlas::Region* region = PictureOf(sprite.sprite);
    if (region) {
        PictureQuad(blended, corners, region, c, sprite.flipX, sprite.flipY);
        return;
    }
    Unlit(corners[0], c), Unlit(corners[1], c), Unlit(corners[2], c);
    Unlit(corners[0], c), Unlit(corners[2], c), Unlit(corners[3], c);
}

void SceneDrawer::DrawPictures(const std::vector<PictureVertex>& batch) {
    if (batch.empty()) return;
    const PictureVertex& v = batch.front();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(PictureVertex), &v.x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(PictureVertex), &v.u);
    glColorPointer(4, GL_FLOAT, sizeof(PictureVertex), &v.r);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glColor4f(1, 1, 1, 1);
}

void SceneDrawer::FindOccluders(Vector3 centre, float radius) {
    if (!boxesReady) {
        boxesReady = true;
        boxes.clear();
        for (const Part& part : solidParts) {
            if (part.mesh != &cube) continue;
            const Placement& m = part.place;
            const Vector3 yz = Vector3::Cross(m.y, m.z), zx = Vector3::Cross(m.z, m.x), xy = Vector3::Cross(m.x, m.y);
            const float det = Vector3::Dot(m.x, yz);
            if (std::fabs(det) < 1e-12f) continue;
            Occluder box;
            box.centre = m.origin;
            box.row0 = yz * (1.0f / det), box.row1 = zx * (1.0f / det), box.row2 = xy * (1.0f / det);
            box.radius = 0.5f * (m.x.Magnitude() + m.y.Magnitude() + m.z.Magnitude());
            const Vector3 e0 = eye - box.centre;
            box.eye = {Vector3::Dot(box.row0, e0), Vector3::Dot(box.row1, e0), Vector3::Dot(box.row2, e0)};
            // Wholly between the clip planes, so none of its front faces is cut away.
            const float depth = Vector3::Dot(box.centre - eye, forward);
            if (depth - box.radius <= nearClip || depth + box.radius >= farClip) continue;
            boxes.push_back(box);
        }
    }
    candidates.clear();
    lastHider = 0;
    // From where the sight line to the sphere's centre starts.
    const Vector3 from = orthographic ? centre - forward * Vector3::Dot(centre - eye, forward) : eye;
    const Vector3 toCentre = centre - from;
    const float distance = toCentre.Magnitude();
    if (distance < 1e-6f) return;
    const Vector3 dir = toCentre * (1.0f / distance);
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const Occluder& box = boxes[i];
        const Vector3 toBox = box.centre - from;
        // It must start nearer than the sphere's far side and come within reach of the line
        // to the sphere's centre, whose sight lines stay within the sphere's radius of it.
        const float along = Vector3::Dot(toBox, dir);
        if (along - box.radius >= distance + radius) continue;
        if (Vector3::Cross(toBox, dir).Magnitude() > box.radius + radius) continue;
        candidates.push_back(i);
    }
}

// The quad is convex and so is each box: when the sight lines to its four corners all pass
// through one box well before them, so does every sight line to a point of the quad, and the
// box's front faces, drawn with depth, hide it.
bool SceneDrawer::Hidden(const Vector3 (&corners)[4]) {
    // A little inside the box, so that a sight line near its outline is one that the
    // rasteriser, snapping corners to its grid, still counts as covered.
    constexpr float kHalf = 0.499f;
    const int n = static_cast<int>(candidates.size());
    for (int k = 0; k < n; ++k) {
        const int at = (lastHider + k) % n;
        const Occluder& box = boxes[candidates[at]];
        bool all = true;
        for (const Vector3& c : corners) {
            // The segment from the eye to the corner in the unit cube's space.
            // An orthographic camera's sight lines run along its forward from its own plane.
            const Vector3 start = orthographic ? c - forward * Vector3::Dot(c - eye, forward) : eye;
            const Vector3 e0 = start - box.centre, e1 = c - box.centre;
            const Vector3 p = orthographic ? Vector3{Vector3::Dot(box.row0, e0), Vector3::Dot(box.row1, e0),
                                                     Vector3::Dot(box.row2, e0)}
                                           : box.eye;
            const Vector3 q{Vector3::Dot(box.row0, e1), Vector3::Dot(box.row1, e1), Vector3::Dot(box.row2, e1)};
            const float from[3] = {p.x, p.y, p.z}, to[3] = {q.x, q.y, q.z};
            float enter = 0.0f, leave = 1.0f;
            bool outside = false;  // the eye outside the box
            for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
                const float d = to[axis] - from[axis];
                if (std::fabs(from[axis]) > kHalf) outside = true;
                if (std::fabs(d) < 1e-12f) {
                    if (std::fabs(from[axis]) > kHalf) enter = 2.0f;
                    continue;
                }
                float t0 = (-kHalf - from[axis]) / d, t1 = (kHalf - from[axis]) / d;
                if (t0 > t1) std::swap(t0, t1);
                enter = std::fmax(enter, t0), leave = std::fmin(leave, t1);
            }
            // Into the box well before the corner, as the depth buffer tells them apart.
            const float ahead = 1.0f - enter;
            if (!outside || enter > leave || ahead * ahead * (c - start).SqrMagnitude() < kHiddenGap * kHiddenGap) {
                all = false;
                break;
            }
        }
        if (all) {
            lastHider = at;
            return true;
        }
    }
    return false;
}

}  // namespace engine

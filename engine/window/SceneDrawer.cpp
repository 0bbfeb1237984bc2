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
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
// Enough facets for a round outline at fight distance, few enough for the software renderer.
constexpr int kSlices = 16;
constexpr int kStacks = 8;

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

// Where a transform places its object, column-major: rotation and lossy scale.
void WorldMatrix(const Transform& t, float m[16]) {
    const Vector3 s = t.LossyScale(), p = t.Position();
    const Vector3 r = t.Right() * s.x, u = t.Up() * s.y, f = t.Forward() * s.z;
    const float values[16] = {r.x, r.y, r.z, 0, u.x, u.y, u.z, 0, f.x, f.y, f.z, 0, p.x, p.y, p.z, 1};
    std::copy(std::begin(values), std::end(values), m);
}

// Material colour tinted by its main texture's colour, or a neutral grey without a material.
Color SurfaceColor(const Renderer& r) {
    const auto& material = r.GetSharedMaterial();
    if (!material) return Color{0.6f, 0.6f, 0.6f, 1.0f};
    const Color* tint = TextureTints::Find(material->mainTexture);
    return tint ? material->color * *tint : material->color;
}

void DrawBox(const Bounds& b) {
    const Vector3 lo = b.Min(), hi = b.Max();
    glBegin(GL_QUADS);
    glNormal3f(0, 0, -1);  // the engine's -z face, nearest a camera looking along +z
    glVertex3f(lo.x, lo.y, lo.z), glVertex3f(hi.x, lo.y, lo.z), glVertex3f(hi.x, hi.y, lo.z),
        glVertex3f(lo.x, hi.y, lo.z);
    glNormal3f(0, 0, 1);
    glVertex3f(lo.x, lo.y, hi.z), glVertex3f(lo.x, hi.y, hi.z), glVertex3f(hi.x, hi.y, hi.z),
        glVertex3f(hi.x, lo.y, hi.z);
    glNormal3f(-1, 0, 0);
    glVertex3f(lo.x, lo.y, lo.z), glVertex3f(lo.x, hi.y, lo.z), glVertex3f(lo.x, hi.y, hi.z),
        glVertex3f(lo.x, lo.y, hi.z);
    glNormal3f(1, 0, 0);
    glVertex3f(hi.x, lo.y, lo.z), glVertex3f(hi.x, lo.y, hi.z), glVertex3f(hi.x, hi.y, hi.z),
        glVertex3f(hi.x, hi.y, lo.z);
    glNormal3f(0, -1, 0);
    glVertex3f(lo.x, lo.y, lo.z), glVertex3f(lo.x, lo.y, hi.z), glVertex3f(hi.x, lo.y, hi.z),
        glVertex3f(hi.x, lo.y, lo.z);
    glNormal3f(0, 1, 0);
    glVertex3f(lo.x, hi.y, lo.z), glVertex3f(hi.x, hi.y, lo.z), glVertex3f(hi.x, hi.y, hi.z),
        glVertex3f(lo.x, hi.y, hi.z);
    glEnd();
}

}  // namespace

SceneDrawer::SceneDrawer() {
    AddCap(sphere.data, kPi, kStacks);
    AddCap(hemisphere.data, 0.5f * kPi, kStacks / 2);
    AddTube(tube.data);
    AddDisc(disc.data);
}

void SceneDrawer::DrawMesh(const Mesh& mesh) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), mesh.data.data());
    glNormalPointer(GL_FLOAT, 6 * sizeof(float), mesh.data.data() + 3);
    glDrawArrays(GL_TRIANGLES, 0, mesh.Count());
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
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
    if (!camera) return false;

    ApplyCamera(*camera, v.gameWidth, v.gameHeight);
    viewHeight = v.height;  // world texts are rendered for the window's pixels
    ApplyFog();
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ApplyLight();

    // Opaque surfaces replace what is behind them: blending them would only cost the software
    // renderer a read of every pixel they cover.
    glDisable(GL_BLEND);
    DrawRenderers(false);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);  // see-through surfaces do not hide what lies behind them
    DrawRenderers(true);
    glDisable(GL_LIGHTING);
    DrawStrips();
    DrawParticles();
    glDepthMask(GL_TRUE);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    return true;
}

// One directional light and the ambient: the scene's sun, or a light over the camera's
// shoulder where the scene has none. Colours come from glColor.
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

void SceneDrawer::DrawRenderers(bool transparent) {
    for (const Renderer* r : Renderer::EnabledRenderers()) {
        if (r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        if (dynamic_cast<const TrailRenderer*>(r) || dynamic_cast<const LineRenderer*>(r)) continue;
        const RectTransform* rect = r->GetGameObject().GetComponent<RectTransform>();
        // The UI's sprites: laid out by their own rect transforms or one above them.
        if (dynamic_cast<const SpriteRenderer*>(r) &&
            (rect ? rect->RootCanvas() != nullptr : RectTransform::ParentRect(*r) != nullptr))
            continue;
        if (const PrimitiveShapes* shapes = r->GetGameObject().GetComponent<PrimitiveShapes>();
            shapes && !shapes->shapes.empty()) {
            DrawPrimitives(*r, *shapes, transparent);
            continue;
        }
        const Color c = SurfaceColor(*r);
        if ((c.a < 1.0f) != transparent || c.a <= 0.0f) continue;
        glColor4f(c.r, c.g, c.b, c.a);
        if (!DrawColliderShape(*r)) DrawBox(r->GetBounds());
    }
}

// The shape of a sphere or capsule collider on the renderer's object, enabled or not: it is
// what the object is, where the renderer's bounds only box it.
bool SceneDrawer::DrawColliderShape(const Renderer& r) {
    const GameObject& go = r.GetGameObject();
    const Collider* collider = go.GetComponent<SphereCollider>();
    if (!collider) collider = go.GetComponent<CapsuleCollider>();
    if (!collider) return false;
    const Collider::ShapeSpec s = collider->CurrentSpec();
    const Transform& t = go.GetTransform();
    const Vector3 centre = t.Position() + t.Rotation() * s.offset;
    glPushMatrix();
    glTranslatef(centre.x, centre.y, centre.z);
    if (s.kind == Collider::ShapeSpec::Kind::Sphere) {
        glScalef(s.radius, s.radius, s.radius);
        DrawMesh(sphere);
        glPopMatrix();
        return true;
    }
    // The meshes run along y; their y becomes the capsule's axis, the other two follow it
    // in turn, so the frame keeps its handedness.
    const Vector3 axes[3] = {t.Right(), t.Up(), t.Forward()};
    const Vector3 a = axes[(s.axis + 2) % 3], b = axes[s.axis], c = axes[(s.axis + 1) % 3];
    const GLfloat frame[16] = {a.x, a.y, a.z, 0, b.x, b.y, b.z, 0, c.x, c.y, c.z, 0, 0, 0, 0, 1};
    glMultMatrixf(frame);
    const float r0 = s.radius, h = s.halfHeight;
    if (h > 0.0f) {
        glPushMatrix();
        glScalef(r0, h, r0);
        DrawMesh(tube);
        glPopMatrix();
    }
    glTranslatef(0, h, 0);
    glScalef(r0, r0, r0);
    DrawMesh(hemisphere);
    glScalef(1, -1, 1);  // the lower cap, mirrored; its normals turn with it
    glTranslatef(0, 2.0f * h / r0, 0);
    DrawMesh(hemisphere);
    glPopMatrix();
    return true;
}

void SceneDrawer::DrawPrimitives(const Renderer& r, const PrimitiveShapes& shapes, bool transparent) {
    const auto& material = r.GetSharedMaterial();
    const Color tint = material ? material->color : Color::White();
    bool placed = false;
    for (const PrimitiveShape& s : shapes.shapes) {
        const Color c{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a};
        if ((c.a < 1.0f) != transparent || c.a <= 0.0f) continue;
        if (!placed) {
            float m[16];
            WorldMatrix(r.GetGameObject().GetTransform(), m);
            glPushMatrix();
            glMultMatrixf(m);
            placed = true;
        }
        glColor4f(c.r, c.g, c.b, c.a);
        glPushMatrix();
        glTranslatef(s.offset.x, s.offset.y, s.offset.z);
        const float radius = s.size.x * 0.5f, depth = s.size.z * 0.5f;
        switch (s.kind) {
            case PrimitiveShape::Kind::Box:
                DrawBox(Bounds(Vector3::Zero(), s.size));
                break;
            case PrimitiveShape::Kind::Sphere:
                glScalef(radius, s.size.y * 0.5f, depth);
                DrawMesh(sphere);
                break;
            case PrimitiveShape::Kind::Cylinder: {
                const float half = s.size.y * 0.5f;
                glScalef(radius, half, depth);
                DrawMesh(tube);
                glTranslatef(0, 1, 0);
                DrawMesh(disc);
                glTranslatef(0, -2, 0);
                glScalef(1, -1, 1);  // the lower cap faces down
                DrawMesh(disc);
                break;
            }
            case PrimitiveShape::Kind::Capsule: {
                // The caps' radius is the diameter's half; the straight part is what is left.
                const float half = std::fmax(s.size.y * 0.5f - radius, 0.0f);
                if (half > 0.0f) {
                    glPushMatrix();
                    glScalef(radius, half, depth);
                    DrawMesh(tube);
                    glPopMatrix();
                }
                glTranslatef(0, half, 0);
                glScalef(radius, radius, depth);
                DrawMesh(hemisphere);
                glScalef(1, -1, 1);
                glTranslatef(0, radius > 0.0f ? 2.0f * half / radius : 0.0f, 0);
                DrawMesh(hemisphere);
                break;
            }
        }
        glPopMatrix();
    }
    if (placed) glPopMatrix();
}

void SceneDrawer::DrawStrips() {
    for (const Renderer* r : Renderer::EnabledRenderers()) {
        if (r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        if (const auto* trail = dynamic_cast<const TrailRenderer*>(r))
            DrawTrail(*trail);
        else if (const auto* line = dynamic_cast<const LineRenderer*>(r))
            DrawLine(*line);
    }
}

void SceneDrawer::StripPair(Vector3 p, Vector3 along, float width, Color c) {
    Vector3 side = Vector3::Cross(along, orthographic ? forward : p - eye);
    const float length = side.Magnitude();
    if (length < 1e-6f)
        side = Vector3(right[0], right[1], right[2]);
    else
        side = side * (1.0f / length);
    side = side * (0.5f * width);
    glColor4f(c.r, c.g, c.b, c.a);
    glVertex3f(p.x - side.x, p.y - side.y, p.z - side.z);
    glVertex3f(p.x + side.x, p.y + side.y, p.z + side.z);
}

// Oldest point first; the head, where the object is while it emits, has the start colour
// and width.
void SceneDrawer::DrawTrail(const TrailRenderer& trail) {
    const int count = trail.PositionCount();
    const Vector3 head = trail.GetGameObject().GetTransform().Position();
    const bool withHead =
        trail.emitting && count > 0 && (head - trail.GetPosition(count - 1)).SqrMagnitude() > 1e-8f;
    const int total = count + (withHead ? 1 : 0);
    if (total < 2) return;
    const auto at = [&](int i) { return i < count ? trail.GetPosition(i) : head; };
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < total; ++i) {
        const float fromHead = static_cast<float>(total - 1 - i) / static_cast<float>(total - 1);
        const Vector3 p = at(i);
        const Vector3 along = at(i < total - 1 ? i + 1 : i) - at(i > 0 ? i - 1 : i);
        const float width =
            (trail.startWidth + (trail.endWidth - trail.startWidth) * fromHead) * trail.widthMultiplier;
        StripPair(p, along, width, Color::LerpUnclamped(trail.startColor, trail.endColor, fromHead));
    }
    glEnd();
}

void SceneDrawer::DrawLine(const LineRenderer& line) {
    const int count = line.PositionCount();
    const int total = count + (line.loop && count > 2 ? 1 : 0);
    if (total < 2) return;
    const Transform& t = line.GetGameObject().GetTransform();
    const auto at = [&](int i) {
        const Vector3 p = line.GetPosition(i % count);
        return line.useWorldSpace ? p : t.TransformPoint(p);
    };
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < total; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(total - 1);
        const Vector3 along = at(i < total - 1 ? i + 1 : i) - at(i > 0 ? i - 1 : i);
        const float width = (line.startWidth + (line.endWidth - line.startWidth) * k) * line.widthMultiplier;
        StripPair(at(i), along, width, Color::LerpUnclamped(line.startColor, line.endColor, k));
    }
    glEnd();
}

void SceneDrawer::DrawParticles() {
    glBegin(GL_QUADS);
    for (const ParticleSystem* ps : ParticleSystem::EnabledSystems()) {
        for (const ParticleSystem::Particle& p : ps->GetParticles()) {
            glColor4f(p.color.r, p.color.g, p.color.b, p.color.a);
            const float h = p.size * 0.5f;
            const float rx = right[0] * h, ry = right[1] * h, rz = right[2] * h;
            const float ux = up[0] * h, uy = up[1] * h, uz = up[2] * h;
            const Vector3 c = p.position;
            glVertex3f(c.x - rx - ux, c.y - ry - uy, c.z - rz - uz);
            glVertex3f(c.x + rx - ux, c.y + ry - uy, c.z + rz - uz);
            glVertex3f(c.x + rx + ux, c.y + ry + uy, c.z + rz + uz);
            glVertex3f(c.x - rx + ux, c.y - ry + uy, c.z - rz + uz);
        }
    }
    glEnd();
}

}  // namespace engine

#include "engine/window/SceneDrawer.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Material colour, or a neutral grey for a renderer without a material.
Color SurfaceColor(const Renderer& r) {
    const auto& material = r.GetSharedMaterial();
    return material ? material->color : Color{0.6f, 0.6f, 0.6f, 1.0f};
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

Color SceneDrawer::SkyColor(const Camera* camera) {
    if (camera && camera->clearFlags == CameraClearFlags::SolidColor) return camera->backgroundColor;
    if (RenderSettings::skybox) return RenderSettings::skybox->color;
    if (RenderSettings::fog) return RenderSettings::fogColor;
    return camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
}

void SceneDrawer::Draw(int width, int height) {
    Camera* camera = Camera::Main();
    const Color sky = SkyColor(camera);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;  // nothing looks at the scene: the sky alone

    ApplyCamera(*camera, width, height);
    ApplyFog();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A light over the camera's shoulder shades the faces apart; colours come from glColor.
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const Color ambient = RenderSettings::ambientLight;
    const float ai = RenderSettings::ambientIntensity;
    const GLfloat ambientRgba[] = {ambient.r * ai + 0.2f, ambient.g * ai + 0.2f, ambient.b * ai + 0.2f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientRgba);
    const GLfloat lightDir[] = {0.4f, 0.8f, -0.45f, 0.0f};  // world direction toward the light
    glLightfv(GL_LIGHT0, GL_POSITION, lightDir);
    const GLfloat diffuse[] = {0.75f, 0.75f, 0.75f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);

    DrawRenderers(false);
    glDepthMask(GL_FALSE);  // see-through surfaces do not hide what lies behind them
    DrawRenderers(true);
    glDisable(GL_LIGHTING);
    DrawParticles();
    glDepthMask(GL_TRUE);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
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
    } else {
        const float h = n * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
        glFrustum(-h * aspect, h * aspect, -h, h, n, f);
    }
    // The engine's camera looks along its +z with y up; OpenGL's eye looks along -z, so the
    // forward row is negated.
    const Transform& t = camera.GetGameObject().GetTransform();
    const Vector3 p = t.Position();
    const Vector3 r = t.Right(), u = t.Up(), fw = t.Forward();
    right[0] = r.x, right[1] = r.y, right[2] = r.z;
    up[0] = u.x, up[1] = u.y, up[2] = u.z;
    const GLfloat view[16] = {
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
        const Color c = SurfaceColor(*r);
        if ((c.a < 1.0f) != transparent || c.a <= 0.0f) continue;
        glColor4f(c.r, c.g, c.b, c.a);
        DrawBox(r->GetBounds());
    }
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

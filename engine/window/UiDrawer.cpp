#include "engine/window/UiDrawer.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/SceneDrawer.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
// Canvas units of a sprite with no picture to give it a size.
constexpr float kUnsizedSprite = 100.0f;
// Window pixels a picture must cover before the pictures drawn over it are looked through.
constexpr float kMinHiddenPixels = 64.0f * 64.0f;

// Where a ray from `c` along `d` leaves the rectangle (c inside it or on its border).
Vector2 RayToEdge(const Rect& r, Vector2 c, Vector2 d) {
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::fmin(t, (r.XMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::fmin(t, (r.XMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::fmin(t, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::fmin(t, (r.YMin() - c.y) / d.y);
    return {c.x + d.x * t, c.y + d.y * t};
}

// A picture stretched over a rectangle: each vertex takes the texture point under it, so a
// partial fill shows the part of the picture it covers. No region: a plain quad.
using Skin = UiDrawer::Skin;

void Vertex(const Skin& s, float x, float y) {
    if (s.region) {
        const SpriteAtlas::Region& t = *s.region;
        float fx = s.r.width != 0.0f ? (x - s.r.x) / s.r.width : 0.0f;
        float fy = s.r.height != 0.0f ? (y - s.r.y) / s.r.height : 0.0f;
        if (s.flipX) fx = 1.0f - fx;
        if (s.flipY) fy = 1.0f - fy;
        glTexCoord2f(t.u0 + (t.u1 - t.u0) * fx, t.v1 - (t.v1 - t.v0) * fy);  // v0 is the top
    }
    glVertex2f(x, y);
}

void Quad(float x0, float y0, float x1, float y1, const Skin& skin = {}) {
    glBegin(GL_QUADS);
    Vertex(skin, x0, y0), Vertex(skin, x1, y0), Vertex(skin, x1, y1), Vertex(skin, x0, y1);
    glEnd();
}

// The quad less a hole (clipped to it), as the ring of eight triangles between the two:
// each of the quad's edges is one triangle's, between its own corners, and the triangles
// meet at shared corners, so the pixels left are the quad's, also where a world canvas's
// perspective would set corners placed on an edge a little off it.
void QuadAround(float x0, float y0, float x1, float y1, const Skin& skin, const Rect* hole) {
    if (!hole) {
        Quad(x0, y0, x1, y1, skin);
        return;
    }
    const float hx0 = std::clamp(hole->XMin(), x0, x1), hx1 = std::clamp(hole->XMax(), x0, x1);
    const float hy0 = std::clamp(hole->YMin(), y0, y1), hy1 = std::clamp(hole->YMax(), y0, y1);
    const float outline[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const float inside[4][2] = {{hx0, hy0}, {hx1, hy0}, {hx1, hy1}, {hx0, hy1}};
    glBegin(GL_TRIANGLES);
    for (int j = 0; j < 4; ++j) {
        const int k = (j + 1) % 4;
        Vertex(skin, inside[j][0], inside[j][1]), Vertex(skin, outline[j][0], outline[j][1]),
            Vertex(skin, inside[k][0], inside[k][1]);
        Vertex(skin, outline[j][0], outline[j][1]), Vertex(skin, outline[k][0], outline[k][1]),
            Vertex(skin, inside[k][0], inside[k][1]);
    }
    glEnd();
}

// A radial fill: a fan from `c` starting along angle `start` (radians, y up) and sweeping
// `sweep` (negative: clockwise), clipped to the rectangle.
void Fan(const Rect& r, Vector2 c, float start, float sweep, const Skin& skin) {
    const int steps = 2 + static_cast<int>(std::fabs(sweep) / (2.0f * kPi) * 64.0f);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(skin, c.x, c.y);
    for (int i = 0; i <= steps; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 p = RayToEdge(r, c, {std::cos(a), std::sin(a)});
        Vertex(skin, p.x, p.y);
    }
    glEnd();
}

// Where a transform places its object in the world, column-major: rotation and lossy scale
// (the skew a rotated parent's uneven scale would add is left out, as the lossy scale does).
void WorldMatrix(const Transform& t, float m[16]) {
    const Vector3 s = t.LossyScale(), p = t.Position();
    const Vector3 r = t.Right() * s.x, u = t.Up() * s.y, f = t.Forward() * s.z;
    const float values[16] = {r.x, r.y, r.z, 0, u.x, u.y, u.z, 0, f.x, f.y, f.z, 0, p.x, p.y, p.z, 1};
    std::copy(std::begin(values), std::end(values), m);
}

void PlaceInWorld(const SceneDrawer& view, const Transform& t) {
    float m[16];
    WorldMatrix(t, m);
    glLoadMatrixf(view.ViewMatrix());
    glMultMatrixf(m);
}

bool ClipsChildren(const GameObject& go) {
    const Mask* mask = go.GetComponent<Mask>();
    const RectMask2D* rectMask = go.GetComponent<RectMask2D>();
    return (mask && mask->Enabled()) || (rectMask && rectMask->Enabled());
}

// A world text's texture size in steps, so a camera that drifts does not remake it each frame.
int WorldPixelSize(float size) {
    if (size < 0.5f) return 0;
    const int step = size <= 16.0f ? 1 : size <= 64.0f ? 4 : size <= 128.0f ? 8 : 16;
    const int steps = static_cast<int>(std::lround(size / static_cast<float>(step)));
    return std::min(steps * step, 256);
}

// Rich-text tags take no room and are not drawn.
std::string WithoutTags(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace

UiDrawer::UiDrawer(std::vector<std::string> fontFiles) : fonts(std::move(fontFiles)) {
    ttfStarted = TTF_Init() == 0;
    if (!ttfStarted) Log::Warning(fmt::format("window: no text drawing ({})", TTF_GetError()));
}

UiDrawer::~UiDrawer() {
    for (auto& [text, entry] : texts)
        if (entry.texture) glDeleteTextures(1, &entry.texture);
    fonts.Close();
    if (ttfStarted) TTF_Quit();
}

void UiDrawer::Draw(const Letterbox& view) {
    screen = view;
    glViewport(view.x, view.y, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, view.gameWidth, 0, view.gameHeight, -1, 1);  // the game's pixels, origin bottom-left
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BeginState();
    MoveTextsIntoAtlas();
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        if (!canvas->IsScreenSpace() || !canvas->IsActiveAndEnabled()) continue;
        if (canvas->GetGameObject().ActiveInHierarchy()) DrawBranch(canvas->GetGameObject(), Clip{});
    }
    ApplyClip(Clip{});
    DrawInterfaceParticles();
    UseTexture(0);
    glDisable(GL_SCISSOR_TEST);
    ForgetUnseenTexts();
}

void UiDrawer::DrawWorldCanvases(const SceneDrawer& view) {
    glMatrixMode(GL_MODELVIEW);
    // Over the scene: a bar or label standing in the world is read whatever stands nearer (a
    // monster's arm before its health bar); a canvas's layers lie in one plane, so the order
    // of drawing decides.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    worldView = &view;
    BeginState();
    MoveTextsIntoAtlas();
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        if (canvas->IsScreenSpace() || !canvas->IsActiveAndEnabled()) continue;
        const GameObject& go = canvas->GetGameObject();
        const RectTransform* rect = go.GetComponent<RectTransform>();
        if (!go.ActiveInHierarchy() || !rect) continue;
        // Canvas units have their origin at the canvas's lower-left corner; its transform
        // stands at its pivot.
        const Transform& t = go.GetTransform();
        PlaceInWorld(view, t);
        const Vector2 size = canvas->size();
        glTranslatef(-rect->pivot.x * size.x, -rect->pivot.y * size.y, 0.0f);
        worldPixelsPerUnit = view.PixelsPerUnitAt(t.Position()) * std::fabs(t.LossyScale().y);
        DrawBranch(go, Clip{});
    }
    UseTexture(0);
    worldView = nullptr;
    glDepthMask(GL_TRUE);
}

void UiDrawer::ApplyClip(const Clip& clip) {
    if (worldView) {
        // In the canvas's plane, in its units: the four edges as clip planes.
        const GLdouble planes[4][4] = {
            {1, 0, 0, -clip.x0}, {-1, 0, 0, clip.x1}, {0, 1, 0, -clip.y0}, {0, -1, 0, clip.y1}};
        for (int i = 0; i < 4; ++i) {
            if (clip.on) {
                glClipPlane(GL_CLIP_PLANE0 + i, planes[i]);
                glEnable(GL_CLIP_PLANE0 + i);
            } else {
                glDisable(GL_CLIP_PLANE0 + i);
            }
        }
        return;
    }
    wantedClip = clip;
}

// Clip planes are set in the modelview of their moment, so a world canvas's clip is applied
// at once; the screen's scissor waits for the next draw, so that pictures on both sides of a
// mask that clips nothing between them share one draw.
void UiDrawer::UseTexture(unsigned texture) {
    if (!worldView && !SameClip(wantedClip, appliedClip)) {
        appliedClip = wantedClip;
        Scissor(appliedClip);
    }
    if (!texture) {
        if (texturing) glDisable(GL_TEXTURE_2D);
        texturing = false;
        return;
    }
    if (!texturing) glEnable(GL_TEXTURE_2D);
    texturing = true;
    if (!boundKnown || bound != texture) glBindTexture(GL_TEXTURE_2D, texture);
    bound = texture;
    boundKnown = true;
}

// Texturing is off between the drawers' passes; what is bound is not known.
void UiDrawer::BeginState() {
    texturing = false;
    boundKnown = false;
    wantedClip = appliedClip = Clip{};
}

bool UiDrawer::SameClip(const Clip& a, const Clip& b) {
    if (!a.on || !b.on) return a.on == b.on;
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

void UiDrawer::Scissor(const Clip& clip) {
    if (!clip.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The scissor is in window pixels.
    const float k = static_cast<float>(screen.width) / static_cast<float>(screen.gameWidth);
    const float kx = static_cast<float>(screen.x), ky = static_cast<float>(screen.y);
    const int x = static_cast<int>(std::floor(clip.x0 * k + kx)),
              y = static_cast<int>(std::floor(clip.y0 * k + ky));
    const int w = static_cast<int>(std::ceil(clip.x1 * k + kx)) - x,
              h = static_cast<int>(std::ceil(clip.y1 * k + ky)) - y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, std::max(w, 0), std::max(h, 0));
}

// In a world canvas the clip planes keep what lies on them; on the screen the scissor is
// the clip widened to whole pixels, and a rectangle that ends on its edge covers no pixel's
// centre inside it.
bool UiDrawer::Unseen(const Clip& clip, const Rect& r) const {
    // A rectangle may be laid out turned over.
    const float left = std::fmin(r.XMin(), r.XMax()), right = std::fmax(r.XMin(), r.XMax());
    const float bottom = std::fmin(r.YMin(), r.YMax()), top = std::fmax(r.YMin(), r.YMax());
    if (worldView) return clip.on && (right < clip.x0 || left > clip.x1 || top < clip.y0 || bottom > clip.y1);
    const float k = static_cast<float>(screen.width) / static_cast<float>(screen.gameWidth);
    const float kx = static_cast<float>(screen.x), ky = static_cast<float>(screen.y);
    float x0 = kx, y0 = ky, x1 = kx + static_cast<float>(screen.width), y1 = ky + static_cast<float>(screen.height);
    if (clip.on) {
        x0 = std::fmax(x0, std::floor(clip.x0 * k + kx)), y0 = std::fmax(y0, std::floor(clip.y0 * k + ky));
        x1 = std::fmin(x1, std::ceil(clip.x1 * k + kx)), y1 = std::fmin(y1, std::ceil(clip.y1 * k + ky));
    }
    return right * k + kx <= x0 || left * k + kx >= x1 || top * k + ky <= y0 || bottom * k + ky >= y1;
}

// `go` is active in the hierarchy; so is a child that is active itself.
void UiDrawer::DrawBranch(const GameObject& go, const Clip& clip) {
    Clip inner = clip;
    if (const RectTransform* rect = go.GetComponent<RectTransform>()) {
        const Rect r = rect->GetScreenRect();
        const Mask* mask = go.GetComponent<Mask>();
        const bool graphicShown = !(mask && mask->Enabled() && !mask->showMaskGraphic);
        // Pictures stay inside their rectangles; one that the clip or the screen leaves no
        // pixel of costs the renderer its state changes and a draw all the same.
        const bool seen = graphicShown && !Unseen(clip, r);
        const Image* image = go.GetComponent<Image>();
        const SpriteRenderer* sprite = go.GetComponent<SpriteRenderer>();
        hiding = seen && ((image && image->Enabled()) || (sprite && sprite->Enabled())) && FindHidden(go, r, hidden);
        if (image && image->Enabled() && seen) DrawImage(*image, r);
        if (sprite && sprite->Enabled() && seen) DrawSprite(*sprite, r);
        hiding = false;
        const Text* text = go.GetComponent<Text>();
        if (text && text->Enabled())
            DrawText(*text, r, rect->ScreenScale().y, worldView ? worldPixelsPerUnit : screen.scale);
        if (const MeshFilter* filter = go.GetComponent<MeshFilter>(); filter && filter->mesh && graphicShown)
            DrawRectMesh(*filter->mesh, *rect);
        const Button* button = go.GetComponent<Button>();
        if (button && button->Enabled() && !image && !text && !sprite) {
            // A bare button still shows where it takes touches.
            UsePlain();
            glColor4f(1, 1, 1, 0.5f);
            glBegin(GL_LINE_LOOP);
            glVertex2f(r.XMin(), r.YMin()), glVertex2f(r.XMax(), r.YMin()), glVertex2f(r.XMax(), r.YMax()),
                glVertex2f(r.XMin(), r.YMax());
            glEnd();
        }
        if (ClipsChildren(go)) {
            inner.x0 = clip.on ? std::fmax(clip.x0, r.XMin()) : r.XMin();
            inner.y0 = clip.on ? std::fmax(clip.y0, r.YMin()) : r.YMin();
            inner.x1 = clip.on ? std::fmin(clip.x1, r.XMax()) : r.XMax();
            inner.y1 = clip.on ? std::fmin(clip.y1, r.YMax()) : r.YMax();
            inner.on = true;
            ApplyClip(inner);
        }
    } else if (const SpriteRenderer* sprite = go.GetComponent<SpriteRenderer>();
               sprite && sprite->Enabled()) {
        // A sprite without a rect transform of its own (a button's icon, the reticle, the
        // lesson's hand) is its picture at its own size in canvas units, placed and scaled by
        // its transforms up to the nearest rect transform (their rotations left out).
        Vector2 at{0.0f, 0.0f}, size{1.0f, 1.0f};
        const Transform* t = &go.GetTransform();
        const RectTransform* around = nullptr;
        for (; t && !(around = t->GetGameObject().GetComponent<RectTransform>()); t = t->Parent()) {
            const Vector3 lp = t->localPosition, ls = t->localScale;
            at = {lp.x + ls.x * at.x, lp.y + ls.y * at.y};
            size = {ls.x * size.x, ls.y * size.y};
        }
        if (around) {
            const SpriteAtlas::Region* picture = atlas ? atlas->Find(sprite->sprite) : nullptr;
            const float pw = picture ? static_cast<float>(picture->width) : kUnsizedSprite;
            const float ph = picture ? static_cast<float>(picture->height) : kUnsizedSprite;
            const Vector2 k = around->ScreenScale(), o = around->PivotScreenPosition();
            const float w = pw * size.x * k.x, h = ph * size.y * k.y;
            const float cx = o.x + at.x * k.x, cy = o.y + at.y * k.y;
            DrawSprite(*sprite, Rect{cx - w * 0.5f, cy - h * 0.5f, w, h});
        }
    } else if (worldView) {
        const Text* text = go.GetComponent<Text>();
        if (text && text->Enabled()) DrawWorldText(*text);
    }
    for (const Transform* child : go.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) DrawBranch(child->GetGameObject(), inner);
    if (inner.on != clip.on || inner.x0 != clip.x0 || inner.y0 != clip.y0 || inner.x1 != clip.x1 ||
        inner.y1 != clip.y1)
        ApplyClip(clip);
}

void UiDrawer::DrawInterfaceParticles() {
    bool began = false;
    for (const ParticleSystem* ps : ParticleSystem::EnabledSystems()) {
        if (ps->ParticleCount() == 0) continue;
        const RectTransform* own = ps->GetGameObject().GetComponent<RectTransform>();
        const RectTransform* rect = own ? own : RectTransform::ParentRect(*ps);
        const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
        if (!canvas || !canvas->IsScreenSpace()) continue;
        // Where the system stands on the screen: its rect's pivot, moved by its own transforms
        // up to that rect when it has none of its own.
        const Vector2 k = rect->ScreenScale();
        Vector2 at = rect->PivotScreenPosition();
        if (!own)
            for (const Transform* t = &ps->GetTransform(); t && t != &rect->GetTransform(); t = t->Parent())
                at = {at.x + t->localPosition.x * k.x, at.y + t->localPosition.y * k.y};
        const Vector3 origin = ps->GetTransform().Position();
        static const std::string softDot = "particle_soft";
        const std::string& name = ps->renderer.sprite.empty() ? softDot : ps->renderer.sprite;
        const Skin skin = BeginPicture(name, Rect{0, 0, 1, 1});
        if (!began) {
            began = true;
            glColor4f(1, 1, 1, 1);
        }
        const bool add = ps->renderer.blend == ParticleSystemBlend::Additive;
        if (add) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glBegin(GL_QUADS);
        for (const ParticleSystem::Particle& p : ps->GetParticles()) {
            const Color c = ps->CurrentColor(p);
            const float size = ps->CurrentSize(p);
            if (c.a <= 0.0f || size <= 0.0f) continue;
            const float x = at.x + (p.position.x - origin.x) * k.x, y = at.y + (p.position.y - origin.y) * k.y;
            const float hw = 0.5f * size * k.x, hh = 0.5f * size * k.y;
            glColor4f(c.r, c.g, c.b, c.a);
            const Skin s{skin.region, Rect{x - hw, y - hh, 2.0f * hw, 2.0f * hh}};
            Vertex(s, x - hw, y - hh), Vertex(s, x + hw, y - hh), Vertex(s, x + hw, y + hh), Vertex(s, x - hw, y + hh);
        }
        glEnd();
        if (add) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// A mesh made in code, in the element's own units round its pivot, coloured by vertex.
void UiDrawer::DrawRectMesh(const Mesh& mesh, const RectTransform& rect) {
    const size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;
    const float group = CanvasGroup::GroupAlpha(rect.GetGameObject());
    const Vector2 o = rect.PivotScreenPosition(), k = rect.ScreenScale();
    UsePlain();
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        for (size_t j = 0; j < 3; ++j) {
            const int v = mesh.triangles[i + j];
            if (v < 0 || static_cast<size_t>(v) >= n) continue;
            const Color c = static_cast<size_t>(v) < mesh.colors.size() ? mesh.colors[v] : Color::White();
            glColor4f(c.r, c.g, c.b, c.a * group);
            glVertex2f(o.x + mesh.vertices[v].x * k.x, o.y + mesh.vertices[v].y * k.y);
        }
    }
    glEnd();
}

void UiDrawer::DrawSprite(const SpriteRenderer& sprite, const Rect& r) {
    // A material, where the sprite has one, is what its owner tints.
    const auto& material = sprite.GetSharedMaterial();
    const Color c = material ? material->color : sprite.color;
    const float alpha = c.a * CanvasGroup::GroupAlpha(sprite.GetGameObject());
    if (alpha <= 0.0f) return;
    glColor4f(c.r, c.g, c.b, alpha);
    Skin skin = BeginPicture(sprite.sprite, r);
    skin.flipX = sprite.flipX;
    skin.flipY = sprite.flipY;
    QuadAround(r.XMin(), r.YMin(), r.XMax(), r.YMax(), skin, hiding ? &hidden : nullptr);
}

// A picture drawn over the whole of its rectangle in full colour, from a part of the atlas
// whose texels are all opaque, hides what lies below: what the sibling itself draws there
// first is never seen.
bool UiDrawer::FindHidden(const GameObject& go, const Rect& r, Rect& out) {
    if (!SharedTexture()) return false;
    const float k = worldView ? worldPixelsPerUnit : screen.scale;
    if (r.width * r.height * k * k < kMinHiddenPixels) return false;  // too little to pay the look
    const Transform* parent = go.GetTransform().Parent();
    if (!parent) return false;
    const Transform::ChildList& siblings = parent->Children();
    auto it = std::find(siblings.begin(), siblings.end(), &go.GetTransform());
    if (it == siblings.end()) return false;
    float best = 0.0f;
    for (++it; it != siblings.end(); ++it) {
        const GameObject& later = (*it)->GetGameObject();
        const RectTransform* rect = later.GetComponent<RectTransform>();
        if (!later.ActiveSelf() || !rect) continue;
        const Mask* mask = later.GetComponent<Mask>();
        if (mask && mask->Enabled() && !mask->showMaskGraphic) continue;
        // The sprite a picture is drawn from; a plain quad is the white patch, opaque all over.
        const std::string* name = nullptr;
        if (const SpriteRenderer* sprite = later.GetComponent<SpriteRenderer>(); sprite && sprite->Enabled()) {
            const auto& material = sprite->GetSharedMaterial();
            const Color c = material ? material->color : sprite->color;
            if (c.a * CanvasGroup::GroupAlpha(later) >= 1.0f) name = &sprite->sprite;
        }
        if (const Image* image = later.GetComponent<Image>(); !name && image && image->Enabled()) {
            const bool whole = image->type != Image::Type::Filled || image->fillAmount >= 1.0f;
            if (whole && image->EffectiveAlpha() >= 1.0f) name = &image->sprite;
        }
        if (!name) continue;
        SpriteAtlas::Region plain;
        plain.coreX1 = plain.coreY1 = 1.0f;
        const SpriteAtlas::Region* region = name->empty() ? &plain : atlas->Find(*name);
        if (!region) region = &plain;
        if (region->coreX1 <= region->coreX0) continue;
        const Rect q = rect->GetScreenRect();
        if (q.width <= 0.0f || q.height <= 0.0f) continue;
        const float x0 = std::fmax(r.XMin(), q.x + q.width * region->coreX0);
        const float x1 = std::fmin(r.XMax(), q.x + q.width * region->coreX1);
        const float y0 = std::fmax(r.YMin(), q.y + q.height * region->coreY0);
        const float y1 = std::fmin(r.YMax(), q.y + q.height * region->coreY1);
        if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) <= best) continue;
        best = (x1 - x0) * (y1 - y0);
        out = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return best > 0.0f;
}

UiDrawer::Skin UiDrawer::BeginPicture(const std::string& sprite, const Rect& r) {
    if (!SharedTexture()) {
        UseTexture(0);
        return {};
    }
    const SpriteAtlas::Region* region = sprite.empty() ? nullptr : atlas->Find(sprite);
    UseTexture(atlas->Texture());
    return {region ? region : &atlas->White(), r};
}

void UiDrawer::UsePlain() {
    if (!SharedTexture()) {
        UseTexture(0);
        return;
    }
    UseTexture(atlas->Texture());
    const SpriteAtlas::Region& white = atlas->White();
    glTexCoord2f(white.u0, white.v0);
}

// A text of a world canvas that no rect transform lays out stands at its own transform, in
// its units, aligned round that point.
void UiDrawer::DrawWorldText(const Text& text) {
    const Transform& t = text.GetGameObject().GetTransform();
    glPushMatrix();
    PlaceInWorld(*worldView, t);
    DrawText(text, Rect{}, 1.0f, worldView->PixelsPerUnitAt(t.Position()) * std::fabs(t.LossyScale().y));
    glPopMatrix();
}

void UiDrawer::DrawImage(const Image& image, const Rect& r) {
    const float alpha = image.EffectiveAlpha();
    if (alpha <= 0.0f) return;
    const Color c = image.color;
    glColor4f(c.r, c.g, c.b, alpha);
    const float fill = image.fillAmount;
    if (image.type == Image::Type::Filled && fill <= 0.0f) return;
    DrawImageShape(image, r, BeginPicture(image.sprite, r));
}

void UiDrawer::DrawImageShape(const Image& image, const Rect& r, const Skin& skin) {
    const float fill = image.fillAmount;
    if (image.type != Image::Type::Filled || fill >= 1.0f) {
        QuadAround(r.XMin(), r.YMin(), r.XMax(), r.YMax(), skin, hiding ? &hidden : nullptr);
        return;
    }
    const bool cw = image.fillClockwise;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right))
                Quad(r.XMax() - r.width * fill, r.YMin(), r.XMax(), r.YMax(), skin);
            else
                Quad(r.XMin(), r.YMin(), r.XMin() + r.width * fill, r.YMax(), skin);
            break;
        case Image::FillMethod::Vertical:
            if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top))
                Quad(r.XMin(), r.YMax() - r.height * fill, r.XMax(), r.YMax(), skin);
            else
                Quad(r.XMin(), r.YMin(), r.XMax(), r.YMin() + r.height * fill, skin);
            break;
        case Image::FillMethod::Radial90: {
            // Corners in the origin's order; the fan opens from the corner across the image.
            const Vector2 corners[] = {
                {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
            const float inward[] = {0.25f * kPi, -0.25f * kPi, -0.75f * kPi, 0.75f * kPi};
            const int o = image.fillOrigin & 3;
            const float start = inward[o] + (cw ? 0.25f * kPi : -0.25f * kPi);
            Fan(r, corners[o], start, (cw ? -0.5f : 0.5f) * kPi * fill, skin);
            break;
        }
        case Image::FillMethod::Radial180: {
            const Vector2 mids[] = {{r.x + r.width * 0.5f, r.YMin()},
                                    {r.XMin(), r.y + r.height * 0.5f},
                                    {r.x + r.width * 0.5f, r.YMax()},
                                    {r.XMax(), r.y + r.height * 0.5f}};
            const float inward[] = {0.5f * kPi, 0.0f, -0.5f * kPi, kPi};
            const int o = image.fillOrigin & 3;
            const float start = inward[o] + (cw ? 0.5f * kPi : -0.5f * kPi);
            Fan(r, mids[o], start, (cw ? -1.0f : 1.0f) * kPi * fill, skin);
            break;
        }
        case Image::FillMethod::Radial360: {
            const float outward[] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // Bottom, Right, Top, Left
            Fan(r, r.Center(), outward[image.fillOrigin & 3], (cw ? -2.0f : 2.0f) * kPi * fill, skin);
            break;
        }
    }
}

void UiDrawer::DrawText(const Text& text, const Rect& r, float unitScale, float pixelsPerUnit) {
    const float alpha = text.EffectiveAlpha();
    if (alpha <= 0.0f || text.text.empty() || !ttfStarted) return;
    const float units = text.EffectiveFontSize() * unitScale;  // the font size in r's units
    const int pixelSize = worldView ? WorldPixelSize(units * pixelsPerUnit)
                                    : static_cast<int>(std::lround(units * pixelsPerUnit));
    if (pixelSize < 1) return;
    TextTexture& entry = texts[&text];
    entry.seenFrame = frame;
    // Wrapped to the rectangle's width in the texture's pixels.
    const int wrapWidth =
        text.wordWrap && r.width > 0.0f
            ? static_cast<int>(r.width * (worldView ? static_cast<float>(pixelSize) / units : pixelsPerUnit))
            : 0;
    if (!Refresh(entry, text, pixelSize, wrapWidth) || !(entry.texture || entry.inAtlas)) return;

    // On the screen a texture pixel is a window pixel; in the world the texture is fitted to
    // the font size, whatever step its pixel size was rounded to.
    const float k = worldView ? units / static_cast<float>(pixelSize) : 1.0f / pixelsPerUnit;
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const float w = static_cast<float>(entry.width) * k, h = static_cast<float>(entry.height) * k;
    const float x = column == 0 ? r.XMin() : column == 1 ? r.x + (r.width - w) * 0.5f : r.XMax() - w;
    const float y = row == 0 ? r.YMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.YMin();
    const float scale = unitScale;

    // The texture's rows run top down: v0 is the text's top.
    SpriteAtlas::Region whole;
    const SpriteAtlas::Region& t = entry.inAtlas ? entry.place : whole;
    UseTexture(entry.inAtlas ? atlas->Texture() : entry.texture);
    const auto textured = [&](float x0, float y0) {
        glBegin(GL_QUADS);
        glTexCoord2f(t.u0, t.v1), glVertex2f(x0, y0);
        glTexCoord2f(t.u1, t.v1), glVertex2f(x0 + w, y0);
        glTexCoord2f(t.u1, t.v0), glVertex2f(x0 + w, y0 + h);
        glTexCoord2f(t.u0, t.v0), glVertex2f(x0, y0 + h);
        glEnd();
    };
    if (text.underlay) {
        const Color u = text.underlayColor;
        glColor4f(u.r, u.g, u.b, u.a * alpha);
        textured(x + text.underlayOffset.x * scale, y + text.underlayOffset.y * scale);
    }
    const Color c = text.color;
    glColor4f(c.r, c.g, c.b, alpha);
    textured(x, y);
}

bool UiDrawer::Refresh(TextTexture& entry, const Text& text, int pixelSize, int wrapWidth) {
    // A text whose place in the atlas was given to others since is rendered again.
    const bool placed = !entry.inAtlas || (SharedTexture() && entry.generation == atlas->TextGeneration());
    if (entry.pixelSize == pixelSize && entry.wrapWidth == wrapWidth && entry.source == text.text && placed)
        return true;
    entry.inAtlas = false;
    entry.source = text.text;
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.text = text.richText ? WithoutTags(text.text) : text.text;
    if (wrapWidth > 0) entry.text = fonts.Wrap(entry.text, pixelSize, wrapWidth);
    entry.width = entry.height = 0;
    if (entry.text.empty()) return false;
    // White glyphs, tinted when drawn, so a colour change needs no new texture.
    SDL_Surface* rgba = fonts.Render(entry.text, pixelSize);
    if (!rgba) return false;
    if (!entry.texture) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    bound = entry.texture;
    boundKnown = true;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.width = rgba->w;
    entry.height = rgba->h;
    entry.waiting.clear();
    if (SharedTexture()) {
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        entry.waiting.resize(row * static_cast<size_t>(rgba->h));
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&entry.waiting[row * y], static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch,
                        row);
    }
    SDL_FreeSurface(rgba);
    return true;
}

void UiDrawer::MoveTextsIntoAtlas() {
    if (textsMoved) return;
    textsMoved = true;
    if (!SharedTexture()) return;
    for (auto& [text, entry] : texts) {
        if (entry.waiting.empty()) continue;
        if (atlas->PlaceText(entry.waiting.data(), entry.width, entry.height, entry.width * 4, entry.place)) {
            entry.inAtlas = true;
            entry.generation = atlas->TextGeneration();
            if (entry.texture) glDeleteTextures(1, &entry.texture);
            entry.texture = 0;
        }
        entry.waiting.clear();
        entry.waiting.shrink_to_fit();
    }
    boundKnown = false;  // placing binds the atlas
}

void UiDrawer::ForgetUnseenTexts() {
    for (auto it = texts.begin(); it != texts.end();) {
        if (it->second.seenFrame == frame) {
            ++it;
            continue;
        }
        if (it->second.texture) glDeleteTextures(1, &it->second.texture);
        it = texts.erase(it);
    }
    ++frame;  // after the screen's canvases, which come after the world's
    textsMoved = false;
}

}  // namespace engine

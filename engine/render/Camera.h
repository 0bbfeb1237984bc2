#pragma once
// A view into the scene: its pose is its object's transform (so cameras on children of one
// rig share a pose), its lens a vertical field of view or an orthographic half-height, its
// screen the device screen of engine/input/Screen.h. It converts between world, viewport
// (0..1 from the bottom-left) and screen points (pixels from the bottom-left, z the depth in
// front of the camera in world units), and it decides what renderers it sees.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    // The camera's pose and lens taken once: several conversions in one frame then walk the
    // parents once instead of twice each. Its answers are the camera's own, to the bit. Camera
    // space: x right, y up, z forward, in world units; the transform's scale is ignored.
    struct View {
        Vector3 position;
        Quaternion rotation;
        Quaternion inverse;
        Vector2 half;
        bool orthographic = false;

        Vector3 WorldToViewportPoint(Vector3 world) const;
        Vector3 ViewportToWorldPoint(Vector3 viewport) const;
        Vector3 Right() const { return rotation * Vector3::Right(); }
        Vector3 Up() const { return rotation * Vector3::Up(); }
    };
    View CurrentView() const;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera, in enabling order, whose object is tagged "MainCamera".
    static Camera* Main();
    // The enabled cameras on active objects, in enabling order.
    static const std::vector<Camera*>& AllCameras() { return enabledCameras; }
    // Forgets the registry; for a test process between worlds.
    static void ResetStatics() { enabledCameras.clear(); }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;  // width over height of the screen

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0.0f}); }
    Ray ViewportPointToRay(Vector3 viewport) const;

    // True unless the box lies wholly outside one side of the view volume (conservative:
    // a box just beyond a corner may still count as in view).
    bool InView(const Bounds& world) const;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask = -1;  // the layers it draws; every layer by default
    float depth = 0.0f;    // cameras draw in increasing depth, so a higher one draws on top

private:
    // Half the view's width and height at depth 1 (perspective) or at any depth (orthographic).
    Vector2 HalfExtent() const;

    static inline std::vector<Camera*> enabledCameras;
};

}  // namespace engine

/*
 * Draws a triangle on the canvas whose base is centred on the object's own origin and whose tip
 * stays on a scene target. Init builds the mesh and hides the object, Activate sets the target and
 * has the object shown two frame ends later, LateUpdate moves the tip while the trail is active,
 * and Deact hides it again.
 */
#include "game/planets/TriangleMesh.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenController.h"

namespace game {

void TriangleMesh::Init() {
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    if (!meshFilter) meshFilter = GetGameObject().GetComponent<engine::MeshFilter>();
    mesh = std::make_shared<engine::Mesh>("MissionTrail");
    mesh->vertices.assign(3, engine::Vector3::Zero());
    mesh->triangles = {0, 1, 2};
    mesh->colors = {color_main, color_main, color_target};
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->mesh = mesh;
    Deact();
}

engine::Vector2 TriangleMesh::SetVertices() {
    engine::Vector2 tip;
    const engine::Transform* target = targetPoint.Get();
    const engine::RectTransform* plane = rt.Get();
    if (target && plane) {
        const engine::Camera* cam = sceneCam ? sceneCam.Get() : engine::Camera::Main();
        const engine::Vector3 world = target->Position();
        const engine::Vector3 screen = cam ? cam->WorldToScreenPoint(world) : world;
        tip = engine::ScreenToLocalPoint(*plane, {screen.x, screen.y});
    }
    if (mesh && mesh->vertices.size() == 3) {
        // The base lies around the local origin: a width of 10 puts it from -5 to 5.
        mesh->vertices[0] = {-width / 2.0f, 0.0f, 0.0f};
        mesh->vertices[1] = {width / 2.0f, 0.0f, 0.0f};
        mesh->vertices[2] = {tip.x, tip.y, 0.0f};
    }
    return tip;
}

engine::Vector2 TriangleMesh::Activate(engine::Transform* target) {
    targetPoint = target;
    const engine::Vector2 tip = SetVertices();
    // On the always-active host: the trail's own object is still hidden.
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(ShowAfterFrames(++activation));
    return tip;
}

// The number tells whether this call is still the latest: started with 5, it ends without effect
// if Activate or Deact has since made the count 6. The trail is held by a Ref because it may be
// destroyed during the wait.
engine::Routine TriangleMesh::ShowAfterFrames(int forActivation) {
    engine::Ref<TriangleMesh> self = this;
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    TriangleMesh* trail = self.Get();
    if (!trail || trail->activation != forActivation || !trail->targetPoint) co_return;
    trail->isActive = true;
    trail->GetGameObject().SetActive(true);
}

void TriangleMesh::Deact() {
    ++activation;
    isActive = false;
    GetGameObject().SetActive(false);
}

void TriangleMesh::LateUpdate() {
    if (!isActive) return;
    SetVertices();
}

}  // namespace game

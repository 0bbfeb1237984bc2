#pragma once
// The mission trail: a coloured triangle from the mission card's lower edge to the tapped
// pointer on the turning planet. The base stays on the card; the tip follows the pointer's
// target point every frame, so the card keeps pointing at its mission while the planet turns.
// It only moves its own vertices.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
class MeshFilter;
class RectTransform;
}  // namespace engine

namespace game {

class TriangleMesh : public engine::Behaviour {
public:
    void LateUpdate() override;

    void Init();
    // Starts following `target`; the tip's point in the trail's plane. The trail shows two
    // frame ends later, once the card has been placed.
    engine::Vector2 Activate(engine::Transform* target);
    void Deact();

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::MeshFilter> meshFilter;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::Camera> sceneCam;
    engine::Ref<engine::Camera> guiCam;  // none for an overlay canvas
    float width = 90.0f;
    engine::Color color_main = engine::Color::White();
    engine::Color color_target = engine::Color::White();
    bool isActive = false;

private:
    int activation = 0;  // a show still waiting is void once the trail was put away or moved on
    engine::Vector2 SetVertices();
    engine::Routine ShowAfterFrames(int forActivation);
};

}  // namespace game

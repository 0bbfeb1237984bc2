#pragma once
// A ribbon left behind a moving object: while emitting, the object's world position is
// recorded at the start and then each frame it has moved at least minVertexDistance from
// the last recorded one, and each point fades out
// `time` seconds of game time after it was laid. Stepped by the world after Update.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class World;

class TrailRenderer : public Renderer {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Removes every point; the trail starts afresh from where the object is.
    void Clear() {
        points.clear();
        hasLaid = false;
    }
    int PositionCount() const { return static_cast<int>(points.size()); }
    // Oldest first; the origin outside 0..PositionCount()-1.
    Vector3 GetPosition(int index) const;
    // The world box around the points (the object's position when there are none).
    Bounds GetBounds() const override;

    // Forgets the registry; for a test process between worlds.
    static void ResetStatics() { enabledTrails.clear(); }

    float time = 5.0f;  // seconds a point lasts
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;  // at the head, where the object is
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

private:
    struct Point {
        Vector3 position;
        double laidAt = 0.0;
    };
    static void StepAll(World& world);
    void Step(double now);

    static inline std::vector<TrailRenderer*> enabledTrails;
    std::vector<Point> points;  // oldest first; capacity kept, so a steady trail allocates nothing
    Vector3 lastLaid;           // even once that point has faded, so a resting object lays nothing
    bool hasLaid = false;
};

}  // namespace engine

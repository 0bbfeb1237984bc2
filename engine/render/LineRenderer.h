#pragma once
// A polyline through given points, its width and colour running from the first point to the
// last. Points are in world space, or in the object's space when useWorldSpace is off.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // Refused (logged) outside 0..PositionCount()-1; reading one then gives the origin.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points);
    // The world box around the points (the object's position when there are none).
    Bounds GetBounds() const override;

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first

private:
    bool CheckIndex(int index) const;
    std::vector<Vector3> positions;
};

}  // namespace engine

/*
 * Builds path points from transforms and finds the pose at a fraction of the path. Building stores
 * in each point its start and its share of the length, plus the differences to the next point.
 * Evaluation then needs one search and one linear blend, with no look at the following point. The
 * transforms are read during building alone, so moving them later does not change the path.
 */
#include "game/core/Pathpoint.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/PathPointSettings.h"
#include "game/core/Tween.h"

namespace game {

Pathpoint::Pathpoint(const engine::Transform& transform)
    : pos(transform.Position()), scale(transform.localScale) {
    const auto* settings = transform.GetGameObject().GetComponent<PathPointSettings>();
    rot = settings ? settings->rotationOptional : Tween::GetRotation(transform);
}

std::string Pathpoint::ToString() const {
    return fmt::format("from percent {:.7g}, percent length {:.7g}, pos {}, pos diff {}", fromPercent,
                       percentLength, pos.ToString(), posDiff.ToString());
}

float BuildPathpoints(const std::vector<engine::Transform*>& transforms, std::vector<Pathpoint>& out) {
    out.clear();
    for (const engine::Transform* t : transforms)
        if (t) out.emplace_back(*t);
    if (out.empty()) return 0.0f;
    float length = 0.0f;
    std::vector<engine::Vector3> local;
    // This skips the same null entries as the loop above, so local[k] and out[k] describe the same
    // transform.
    for (const engine::Transform* t : transforms)
        if (t) local.push_back(t->localPosition);
    for (size_t k = 0; k + 1 < out.size(); ++k) {
        out[k].percentLength = engine::Vector3::Distance(local[k], local[k + 1]);
        // Until the total is known this holds the distance covered so far. Segments of 1 and 3
        // give starts 0 and 1, which the division by 4 below turns into 0 and 0.25, with shares
        // 0.25 and 0.75.
        out[k].fromPercent = length;
        length += out[k].percentLength;
    }
    out.back().fromPercent = 1.0f;
    out.back().percentLength = 0.0f;
    for (size_t k = 0; k + 1 < out.size(); ++k) {
        // A path whose points all coincide has no length to share: its points keep share 0.
        if (length > 0.0f) {
            out[k].fromPercent /= length;
            out[k].percentLength /= length;
        }
        out[k].posDiff = out[k + 1].pos - out[k].pos;
        // Angles are subtracted per axis as plain numbers, and EvaluatePath blends them the same
        // way.
        out[k].rotDiff = out[k + 1].rot - out[k].rot;
        out[k].scaleDiff = out[k + 1].scale - out[k].scale;
    }
    return length;
}

bool EvaluatePath(const std::vector<Pathpoint>& points, float f, PathPose& pose) {
    if (points.empty()) return false;
    const Pathpoint* p = &points.front();
    float val = 0.0f;
    if (f >= 1.0f) {
        p = &points.back();
    } else if (f > 0.0f) {
        // The last point that starts at or before f wins, which relies on fromPercent never
        // falling along the list. With starts 0, 0.25 and 1, f = 0.625 picks the second point, and
        // val becomes 0.375 / 0.75 = 0.5.
        for (const Pathpoint& candidate : points)
            if (candidate.fromPercent <= f) p = &candidate;
        // Two coincident points give a share of 0: stand on the first of them.
        if (p->percentLength > 0.0f) val = (f - p->fromPercent) / p->percentLength;
    }
    // At either end val is 0, so the pose is exactly that of the first or last point.
    pose.position = p->pos + p->posDiff * val;
    pose.eulerAngles = p->rot + p->rotDiff * val;
    pose.scale = p->scale + p->scaleDiff * val;
    return true;
}

}  // namespace game

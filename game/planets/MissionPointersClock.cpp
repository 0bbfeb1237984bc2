/*
 * Finds spread-out random positions by turning a real scene transform and reading back where its
 * child lands. Init finds the transforms, Prepare draws the values a pack shares, and GetPosition
 * then moves the hand for each index and leaves it there.
 */
#include "game/planets/MissionPointersClock.h"

#include "engine/random/Random.h"
#include "game/core/Tween.h"

namespace game {

namespace {
struct ClockStep {
    float angleStep, anglesMaxOffset, yMaxOffset_in;
};
// By the number of missions, 2 to 5.
constexpr ClockStep kSteps[] = {{180.0f, 40.0f, -2.5f}, {120.0f, 20.0f, -2.0f}, {90.0f, 12.0f, -1.5f},
                                {72.0f, 7.0f, -0.8f}};
}  // namespace

void MissionPointersClock::Init() {
    engine::Transform& t = GetTransform();
    trans_center = t.ChildCount() > 0 ? t.GetChild(0) : nullptr;
    trans_hand = trans_center && trans_center->ChildCount() > 0 ? trans_center->GetChild(0) : nullptr;
    if (trans_hand) posY_std = trans_hand->localPosition.y;
}

void MissionPointersClock::Prepare(int missionsAmount) {
    startRotationZ = engine::Random::Range(0.0f, 360.0f);
    missionsAmountToPrepare = missionsAmount;
    if (missionsAmount >= 2 && missionsAmount <= 5) {
        const ClockStep& s = kSteps[missionsAmount - 2];
        angleStep = s.angleStep;
        anglesMaxOffset = s.anglesMaxOffset;
        yMaxOffset_in = s.yMaxOffset_in;
        yMaxOffset_out = 2.7f;
    }
    if (Tween::RandomBoolean()) angleStep = -angleStep;
}

engine::Vector3 MissionPointersClock::GetPosition(int iterationID) {
    if (!trans_center || !trans_hand) return GetTransform().Position();
    if (missionsAmountToPrepare == 1) {
        trans_center->SetLocalEulerAngles({0.0f, 0.0f, startRotationZ});
        trans_hand->localPosition = {0.0f, engine::Random::Range(-1.0f, 1.0f), 0.0f};
        return trans_hand->Position();
    }
    float offset = engine::Random::Range(0.0f, anglesMaxOffset);
    if (Tween::RandomBoolean()) offset = -offset;
    // With a start of 30 and a step of 120, index 2 lands at 270 degrees, give or take the offset.
    trans_center->SetLocalEulerAngles({0.0f, 0.0f, startRotationZ + angleStep * iterationID + offset});
    trans_hand->localPosition = {0.0f, posY_std + engine::Random::Range(yMaxOffset_in, yMaxOffset_out), 0.0f};
    return trans_hand->Position();
}

}  // namespace game

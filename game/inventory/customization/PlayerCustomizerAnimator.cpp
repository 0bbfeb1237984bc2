/*
 * Passes pose requests to the animator as triggers and swaps the preview robot's mesh and
 * materials. Init fills the trigger ids that Admire and PlayGoPrepare send, so it has to run
 * before them.
 */
#include "game/inventory/customization/PlayerCustomizerAnimator.h"

#include "engine/random/Random.h"

namespace game {

void PlayerCustomizerAnimator::Init() {
    engine::Animator* animator = _animator.Get();
    // With fewer than six parameters no id is read and all six keep their earlier values.
    if (!animator || animator->ParameterCount() < 6) return;
    int* ids[] = {&admire1, &admire2, &admire3, &admire4, &admire5, &goPrepare};
    for (int i = 0; i < 6; ++i) *ids[i] = animator->GetParameter(i).nameHash;
}

void PlayerCustomizerAnimator::Admire() {
    engine::Animator* animator = _animator.Get();
    if (_lastAdmireNumber != 0) {
        _lastAdmireNumber = 0;
        if (animator) animator->SetTrigger(admire1);
        return;
    }
    // _lastAdmireNumber is 0 here, so the loop draws again on each 0 and n ends up as one of the
    // other poses.
    int n = 0;
    while (n == _lastAdmireNumber) n = engine::Random::Range(0, 5);
    _lastAdmireNumber = n;
    const int triggers[] = {admire1, admire2, admire3, admire4, admire5};
    if (animator) animator->SetTrigger(triggers[n]);
}

void PlayerCustomizerAnimator::PlayGoPrepare() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(goPrepare);
}

void PlayerCustomizerAnimator::SetCustomRobotBody(int bodyID) {
    engine::SkinnedMeshRenderer* smr = robotBodySmr.Get();
    if (!smr || bodyID < 0 || static_cast<size_t>(bodyID) >= robotCustomBodies.size()) return;
    smr->sharedMesh = robotCustomBodies[static_cast<size_t>(bodyID)];
    if (bodyID != 0 && bodyID != 1) return;
    std::vector<std::shared_ptr<engine::Material>> slots = smr->GetSharedMaterials();
    // Slot 1 is written below, so a shorter list is widened first.
    if (slots.size() < 2) slots.resize(2);
    slots[1] = bodyID == 1 ? bodyMaterial : faceMaterial;
    smr->SetSharedMaterials(std::move(slots));
}

}  // namespace game

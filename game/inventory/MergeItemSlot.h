#pragma once
// One slot of the merge panel: an incoming slot holds one of the three items to merge, the
// result slot the item that remains. It shows the item, plays the squash when an item comes
// or goes, and runs its part of the merge's timeline (wobble, settle, then disintegrate for an
// incoming slot or hand over to the panel for the result slot).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class EquipItem;
class MergeSystem;

class MergeItemSlot : public engine::Behaviour {
public:
    void Init(MergeSystem* owner);
    // Empty, at rest.
    void Prepare();
    void SetItem(EquipItem* item);
    // Shows the item's level; withFX plays the squash.
    void ResetUpgradeLvl(bool withFX);
    void StartMergingFX(float delay);
    void TogglePE_selected(bool on);
    void PlayApply();
    // Stops the merge timeline and puts the body back at rest.
    void StopMergingFX();

    static constexpr float SEL_PE_SIMULATION_MIN = 1.0f;
    static constexpr float SEL_PE_SIMULATION_DIFF = 2.0f;

    bool resulting = false;
    engine::Ref<engine::RectTransform> rt_wrapper;
    engine::Vector2 wrapperStdPos;
    engine::Ref<engine::Image> img_itemBg;
    std::string spr_stdBg;
    engine::Ref<engine::Image> img_itemRender;
    engine::Ref<engine::RectTransform> rt_itemRender;
    engine::Ref<engine::ParticleSystem> pe_selected;
    std::vector<engine::Ref<engine::ParticleSystem>> pe_disintegration;
    engine::Ref<engine::GameObject> go_itemLvl;
    engine::Ref<engine::Text> txt_itemLvl;
    engine::Ref<engine::GameObject> go_releaseBtn;
    engine::Ref<engine::Button> releaseBtn;
    engine::AudioClipRef sound_selectedInSlot;
    engine::Ref<EquipItem> itemToMerge;
    bool hasItem = false;
    float RestoreDeltaDeclin = 0.0f;
    float restoreDeltaPosX = 0.0f;
    float restoreDeltaPosY = 0.0f;
    TweenValue tween_onItemApply;
    TweenValue tween_delcin_offsetFX;
    TweenValue tween_flatRestore;
    TweenValue tween_disintegration;

private:
    void SetBodyPose(float declin, float dx, float dy);

    engine::Ref<MergeSystem> owner;
};

}  // namespace game

#pragma once
// One cell of the reveal grid: shows an item pile or a card stack, flies in from the grid's
// spawn point, waits face down while it holds an ultra item, and flies into the inventory tab
// when the grid is put away. The grid lays the cells out and drives the shared moments (the
// suspense shake, the flip, the highlight pulse); a cell reports its arrival and departure back.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class TrailRenderer;
}  // namespace engine

namespace game {

class EquipItem;
class UnitedLoot_EquipItem;
class UnitedLoot_UpCard;

class LootHolderCell : public engine::Behaviour {
public:
    void Init();
    void Deact();
    void PrepareUL_equip(const UnitedLoot_EquipItem& ul, float scale);
    void PrepareUL_upCard(const UnitedLoot_UpCard& ul, float scale);
    void ShowUp(float delay);
    void HideDown(float delay);
    // An item that now sits in a slot shows equipped; otherwise tap-to-equip.
    void CheckItemIsSelected();
    // The flip's edge-on moment: the ultra item turns face up.
    void UltraScaleReachedZero();
    void UltraScaleComplete();
    void StartRotationFX();
    void StartRaysAndPeFX();
    void OnTapToEquip();
    bool IsPrepared() const { return flowChecker.currState == FlowChecker::FlowState::FLOW_TO_ON; }

    static constexpr float width_imgItem = 170.0f;
    static constexpr float time_showUp = 0.5f;
    static constexpr float time_hideDown = 0.5f;
    static constexpr float time_raysFX = 0.33f;
    static constexpr float time_raysDelay = 2.5f;
    static constexpr float rotFX_time_randMin = 1.2f;
    static constexpr float rotFX_time_randMax = 1.8f;
    static constexpr float rotFX_from = -5.0f;
    static constexpr float rotFX_diff = 10.0f;
    static constexpr float rays_fromX = -180.0f;
    static constexpr float rays_diffX = 360.0f;
    static constexpr float minScaleMultiplier = 0.4f;
    static inline const engine::Color color_outl_ultraPlus{1.0f, 0.901961f, 0.0f, 1.0f};

    engine::Ref<engine::RectTransform> rt_posWrapper;
    engine::Ref<engine::RectTransform> rt_fxWrapper;
    float currScale = 0.45f;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_outline;
    engine::Ref<engine::Image> img_item;
    engine::Ref<engine::RectTransform> rt_itemImg;
    engine::Ref<engine::GameObject> go_description;
    engine::Ref<engine::Text> txt_description;
    engine::Ref<engine::GameObject> go_quantity;
    engine::Ref<engine::Text> txt_quantity;
    engine::Ref<engine::GameObject> go_itemLvl;
    engine::Ref<engine::Text> text_itemLvl;
    engine::Ref<engine::Image> img_rarLvlHalo;
    engine::Color color_halo;
    engine::Ref<engine::GameObject> go_revSide_ultra;
    engine::Ref<engine::Text> txt_revSide_rarLvl;
    engine::Ref<engine::ParticleSystem> pe_revSide_ultra;
    engine::Ref<engine::ParticleSystem> pe_revealUltra;
    engine::Ref<engine::RectTransform> rt_pe_revealUltra_stars;
    engine::Ref<engine::ParticleSystem> pe_itemLooted_simple;
    engine::Ref<engine::RectTransform> rt_rays;
    engine::Ref<engine::GameObject> go_tapToEquip;
    engine::Ref<engine::RectTransform> rt_equip_parent;
    engine::Ref<engine::Button> btn_tapToEquip;
    engine::Ref<engine::GameObject> go_equipped;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Color colorStd{0.3f, 0.35f, 0.45f, 1.0f};
    engine::Ref<EquipItem> lootedItem;
    bool hasUltraItem = false;
    bool haloEnabled = false;
    FlowChecker flowChecker;
    engine::Vector2 spawnPos;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    TweenValue tween_showHide;
    TweenValue tween_rotationFX;
    TweenValue tween_raysFX;
    TweenValue tween_tapToEquipScale;
    TweenValue tween_rarLvlHalo;
    TweenValue tween_rotatePEstars;

private:
    void StepArrival(float t);
    void StepDeparture(float t);
    void OnArrivalDelayEnded();
    void OnDepartureDelayEnded();
    void OnShowHideComplete();
    void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
    void SetQuantity(int quantity);
    void FitPicture();
    void StopMotions();
};

}  // namespace game

#pragma once
// One of the four large loot cards of the loot-box lesson: it shows one granted Loot, grows in
// after the layout's delay, breathes and rocks while shown, and spins away when put away. The
// last card of a group reports the group's arrival and departure to the screen.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class EquipItem;
class Loot;

class CollectedLootHolder : public engine::Behaviour {
public:
    void Init();
    void PrepareLoot(const Loot& loot, float stdScale, float delay, bool last);
    void ShowUp();
    // True when the card was placed and now leaves.
    bool HideDown();
    void DeactInner();
    void DeactOuter();
    void OnNewEquipItemClicked();
    bool IsPlaced() const { return placed; }

    static constexpr float width_imgItem = 170.0f;
    static constexpr float time_showUp = 0.4f;
    static constexpr float time_hideDown = 0.2f;
    static constexpr float time_raysFX = 0.33f;
    static constexpr float time_raysDelay = 2.5f;
    static constexpr float time_awaitingFX_scale_randMin = 1.1f;
    static constexpr float time_awaitingFX_scale_randMax = 1.7f;
    static constexpr float time_awaitingFX_rot_randMin = 1.8f;
    static constexpr float time_awaitingFX_rot_randMax = 2.4f;
    static constexpr float rot_rand_min = -4.0f;
    static constexpr float rot_rand_max = 4.0f;
    static constexpr float deltaRot_hideDown_rand_min = 150.0f;
    static constexpr float deltaRot_hideDown_rand_max = 230.0f;
    static constexpr float fxScale_from = 0.97f;
    static constexpr float fxScale_diff = 0.06f;
    static constexpr float rotFX_from = -5.0f;
    static constexpr float rotFX_diff = 10.0f;
    static constexpr float rays_fromX = -180.0f;
    static constexpr float rays_diffX = 360.0f;

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::RectTransform> rt_posWrapper;
    engine::Ref<engine::RectTransform> rt_fxWrapper;
    engine::Ref<engine::RectTransform> rt_itemImg;
    engine::Ref<engine::RectTransform> rt_rays;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_item;
    engine::Ref<engine::Text> txt_description;
    engine::Ref<engine::GameObject> go_quantity;
    engine::Ref<engine::Text> txt_quantity;
    engine::Ref<engine::GameObject> go_tapToEquip;
    engine::Ref<engine::RectTransform> rt_tapToEquip;
    float scaleStd_tapToEquip = 1.0f;
    engine::Ref<engine::Button> btn_tapToEquip;
    std::vector<engine::Ref<engine::ParticleSystem>> pe_itemLooted;
    engine::Ref<engine::GameObject> go_itemLvl;
    engine::Ref<engine::Text> text_itemLvl;
    engine::Color colorStd{0.3f, 0.35f, 0.45f, 1.0f};
    float currScaleStd = 1.0f;
    float currRot = 0.0f;
    float hideDownRotDiff = 0.0f;
    float showDelay = 0.0f;
    bool lastInQueue = false;
    bool placed = false;
    bool showTapToEquip = false;
    engine::Ref<EquipItem> lootedItem;
    TweenValue tween_showHide;
    TweenValue tween_awaitingFX_scale;
    TweenValue tween_awaitingFX_rot;
    TweenValue tween_raysFX;
    TweenValue tween_tapToEquipScale;

private:
    void OnTap();
    void PlaySparkle(bool on);
};

}  // namespace game

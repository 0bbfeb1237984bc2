#pragma once
// The guarantee banner of the loot-box screen: the current shop's guaranteed item on its rarity
// background with the boxes left; a tap opens the item's detail card. Hidden while the current
// panel has no guarantee. While shown, its caption bobs, its star turns and the count pulses.
// The detail card is built the first time the banner shows.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LootGuarantee_ItemScreen;

class LootGuarantee : public engine::Behaviour {
public:
    void Init();
    void ShowUp();
    void HideDown();
    void HideItemScreen();
    void SetEnabled_banner(bool enabled);
    // A tap on the banner opens or closes the detail card.
    void OnClick_banner();

    engine::Ref<engine::GameObject> go_banner;
    engine::Ref<engine::RectTransform> rt_banner;
    engine::Ref<engine::ParticleSystem> pe_box;
    engine::Ref<engine::RectTransform> rt_guaranteeTxt;
    engine::Vector2 posStd_guaranteeTxt;  // read at Init
    engine::Ref<engine::RectTransform> rt_star;
    engine::Ref<engine::Image> img_itemBg;
    engine::Ref<engine::Image> img_itemRender;
    engine::Ref<engine::Text> tmp_boxQuantLeft;
    engine::Ref<engine::RectTransform> rt_boxQuantLeft;  // the count text's rect when unset
    engine::Ref<engine::Button> btn_banner;
    engine::Ref<LootGuarantee_ItemScreen> itemScreen;
    // What sets itemScreen, when the scene leaves the card to the first need.
    engine::DeferredPart itemScreenPart{"the guarantee's item card"};  // readied by Init
    FlowChecker flowChecker;
    TweenValue tween_showHide;
    TweenValue tween_guaranteeTxt_posY_fx;
    TweenValue tween_star_rot_fx;
    TweenValue tween_quantLeftScale_fx;

    static constexpr float TIME_STAR_ROT = 5.0f;
    static constexpr float TIME_SLACING_BREATHE = 0.8f;
    static constexpr float POS_Y_ELASTIC_DELTA = 4.0f;
    static constexpr float SHOW_UP_DELAY = 0.08f;
    static constexpr float FX_DELAY = 1.5f;
    static constexpr float TIME_CAPTION_BOB = 0.65f;
    static constexpr float QUANT_LEFT_SCALE_MAX = 1.14f;
};

}  // namespace game

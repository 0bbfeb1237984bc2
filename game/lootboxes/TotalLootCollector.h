#pragma once
// The total-loot list: the reveal for openings whose piles do not fit the grid, or that arrive
// while the grid still shows. A scrollable column of item rows with equip and remove buttons
// and a block of one row per card kind below it; it opens with a sound and confetti and
// shrinks while the player looks at the robot after equipping. Rows are never destroyed: the
// list keeps as many item rows as the largest opening needed. The rows are made by the first
// opening that needs them, not at start-up.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LootedListItem;
class LootedListUpCard;
class UnitedLoot_EquipItem;
class UnitedLoot_UpCard;

class TotalLootCollector : public engine::Behaviour {
public:
    void Awake() override;

    void Init();
    void OnLootBoxesMenuOpen();
    // Fills the rows for the next ShowUp.
    void ProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& unitedLootList_equip,
                           MyList<UnitedLoot_UpCard*>& unitedLootList_upCards);
    // Opens the list when it holds loot; false otherwise.
    bool ShowUp();
    void HideDown();
    void Deact(bool force);
    void OnItemClicked(bool selectedInSlot);
    void OnClick_restoreScale();
    LootedListItem* GetFreeLLI();
    LootedListItem* CreateNewLLI();

    static void ResetStatics();

    static inline engine::Ref<TotalLootCollector> inst;
    static constexpr float heightStd_3andMoreItems = 350.0f;
    static constexpr float heightStd_lessThan3Items = 250.0f;
    static constexpr float scale_min = 0.3f;
    static constexpr float scale_diff = 0.7f;
    static constexpr float height_btnRestoreScale_withUpCards = 186.0f;
    static constexpr float height_btnRestoreScale_noUpCards = 56.0f;

    // Scene data.
    engine::Ref<engine::RectTransform> rt_outerWrapper;
    engine::Ref<engine::RectTransform> rt_bgInnerWrapper;
    std::vector<engine::Ref<engine::Image>> imgs_header_footer;
    engine::Ref<engine::Text> text_header;
    engine::Ref<engine::Transform> trans_scrollList_items;
    engine::Ref<engine::GameObject> go_upCardsCollector;
    engine::Ref<engine::RectTransform> rt_upCardsCollector;
    engine::Ref<engine::Transform> trans_listUpCards;
    engine::Ref<LootedListItem> itemRowTemplate;
    engine::Ref<LootedListUpCard> cardRowTemplate;
    // What makes the two templates, when the scene leaves them to the first need.
    engine::DeferredPart rowTemplates{"the loot list's row templates"};  // set up by Init
    // The prefabs the templates were made from; further rows are made from them.
    std::string itemRowPrefab = "LootedListItem";
    std::string cardRowPrefab = "LootedListUpCard";
    engine::Ref<engine::GameObject> go_btn_restoreScale;
    engine::Ref<engine::RectTransform> rt_btn_restoreScale;
    engine::AnimationCurve curve_showUp;
    engine::AudioClipRef sound_openLB;
    engine::Ref<engine::ParticleSystem> pe_confetti;

    float heightItemsCurr = heightStd_lessThan3Items;
    float widthItemsStd = 0.0f;
    float heightStd_upCardsCollector = 0.0f;
    std::vector<engine::Color> colors_header_footer;
    engine::Color color_header;
    MyList<LootedListItem*> list_LLIs{5};
    MyList<LootedListUpCard*> list_LLUCs{4};
    TweenValue tween_showHide;
    TweenValue tween_scale;
    std::unique_ptr<Easing::Curve> easing_show;
    const Easing* easing_hide = &Easing::InOutQuad::inst;
    const Easing* easing_curr = nullptr;
    bool armed = false;
    bool hasItems = false;
    bool hasUpCards = false;
    FlowChecker flowChecker;

private:
    void InitRows();
    void StepShowHide(float t);
};

}  // namespace game

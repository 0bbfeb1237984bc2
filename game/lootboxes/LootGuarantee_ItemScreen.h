#pragma once
// The guarantee's detail card: the guaranteed item's picture on its rarity background, its name,
// rarity and spec rows at the guaranteed rarity. The banner toggles it; any tap that ends on
// the box-switching area hides it.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LootGuaranteeItem;
class SpecUpgradeController;

class LootGuarantee_ItemScreen : public engine::Behaviour {
public:
    void Init();
    void Prepare(LootGuaranteeItem& guarantee);
    void ShowUp();
    // True when a hide started.
    bool HideDown();
    // ON hides, OFF shows; in a transition nothing happens (false).
    bool Toggle();

    engine::Ref<engine::RectTransform> rt;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Image> img_itemBg;
    engine::Ref<engine::Image> img_itemRender;
    engine::Ref<engine::Text> tmp_itemName;
    engine::Ref<engine::Text> tmp_itemRarlvl;
    engine::Ref<engine::Button> btn_close;
    std::vector<engine::Ref<SpecUpgradeController>> itemSpecsControllers;
    FlowChecker flowChecker;
    float time_showUp = 0.25f;
    float time_hideDown = 0.14f;
    TweenValue tweenShowHide;
};

}  // namespace game

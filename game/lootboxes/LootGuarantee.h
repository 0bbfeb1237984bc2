#pragma once
// The guarantee banner of the loot-box screen: the current shop's guaranteed item on its rarity
// background with the boxes left. Hidden while the current panel has no guarantee.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LootGuarantee : public engine::Behaviour {
public:
    void Init();
    void ShowUp();
    void HideDown();
    void HideItemScreen();
    void SetEnabled_banner(bool enabled);

    engine::Ref<engine::GameObject> go_banner;
    engine::Ref<engine::RectTransform> rt_banner;
    engine::Ref<engine::Image> img_itemBg;
    engine::Ref<engine::Image> img_itemRender;
    engine::Ref<engine::Text> tmp_boxQuantLeft;
    engine::Ref<engine::GameObject> itemScreen;
    FlowChecker flowChecker;
    TweenValue tween_showHide;

    static constexpr float SHOW_UP_DELAY = 0.08f;
};

}  // namespace game

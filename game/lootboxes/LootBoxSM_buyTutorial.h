#pragma once
// The buy panel shown instead of the shops while the loot-box lesson runs: it sells the one box
// of the lesson's stage (a simple box for coins holding the lesson's shield, then an advanced
// box for cores holding its gun). It keeps no stock, no table and no guarantee, and reveals its
// item through the screen's loot cards.
#include <functional>

#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/lootboxes/LootBoxSubMenu.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class LootBoxSM_buyTutorial : public LootBoxSubMenu {
public:
    void Init() override;
    void Deact() override;
    void ShowUp(bool ignoreDelay) override;
    void HideDown() override;
    void PrepareLoot(bool openAll) override;
    MyList<Loot*>* GetLootList() override { return nullptr; }
    void OnLootBoxTouchesFloor() override;
    void AddLootBoxes(int, bool) override {}
    void PrepareDescription() override;
    void ApplyRemoteData() override {}

    void PrepareForTutorial();
    bool CanStartSimpleShieldTutorial() const;
    void OnClick_simple();
    void OnClick_advanced();
    // The button's release, bound per stage.
    void OnButtonReleased() {
        if (onRelease) onRelease();
    }

    static void ResetStatics();

    static inline engine::Ref<LootBoxSM_buyTutorial> inst;

    engine::Ref<engine::RectTransform> rt_btn;
    engine::Ref<engine::GameObject> go_varSimple;
    engine::Ref<engine::GameObject> go_varAdvanced;
    engine::Ref<LootBoxDescription> desc_simple;
    engine::Ref<LootBoxDescription> desc_advanced;
    float hiddenY = -550.0f;
    float deltaY = 0.0f;
    TweenValue tween_showHide;
    TweenValue tween_shake_fx;
    int tutorial_coins_price = 100;
    int tutorial_coires_price = 50;
    std::function<void()> onRelease;

private:
    bool CanAct() const;
    void Purchase();
};

}  // namespace game

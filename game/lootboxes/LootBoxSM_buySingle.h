#pragma once
// The shared flow of the one-button box shops (blue and red): one box for cores, one item from
// the main table (after the guarantee) and an extra roll of cards per box. The two shops only
// give their type, price, event name and tables.
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/lootboxes/LootBoxSubMenu.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LootBoxSM_buySingle : public LootBoxSubMenu {
public:
    void Init() override;
    void Deact() override;
    void ShowUp(bool ignoreDelay) override;
    void HideDown() override;
    void PrepareLoot(bool openAll) override;
    MyList<Loot*>* GetLootList() override;
    void OnLootBoxTouchesFloor() override;
    void AddLootBoxes(int quantityToAdd, bool write) override;
    void PrepareDescription() override;
    void ApplyRemoteData() override;

    void OnClick_buy();

    engine::Ref<engine::RectTransform> rt_btn;
    engine::Ref<engine::Text> text_price;
    LootChancesController lootChanceController_additional;
    float hiddenY = -550.0f;
    float deltaY = 0.0f;
    TweenValue tween_showHide;
    TweenValue tween_shake_fx;
    std::string priceText;

protected:
    virtual void SetInst() = 0;
    virtual LootBoxType BoxType() const = 0;
    virtual int Price() const = 0;
    // "used_" + price + this names the purchase's analytics event.
    virtual const char* EventSuffix() const = 0;
    // The main table's item weights for rarities 1 to 4.
    virtual void MainWeights(float (&weights)[4]) const = 0;
    // The extra roll's weights for nothing, 1, 2, 3 and 5 cards.
    virtual void ExtraWeights(float (&weights)[5]) const = 0;
    MyList<Loot*>* GetExtraLootList() override;

private:
    void BuildTables();
};

}  // namespace game

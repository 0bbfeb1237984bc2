#pragma once
// The fly-in card of the loot boxes a VIP reward paid: a picture by kind and count, and the
// boxes fly from the card to the loot-box tab as it settles.
#include <utility>
#include <vector>

#include "game/core/save/LootBoxType.h"
#include "game/services/IncomeVIP_ae.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IncomeVIP_lboxes : public IncomeVIP_ae {
public:
    void Prepare(int quantity_simple, int quantity_advanced, int quantity_ultra);

    engine::Ref<engine::GameObject> go_var_blue_1;
    engine::Ref<engine::GameObject> go_var_blue_3;
    engine::Ref<engine::GameObject> go_var_blue_many;
    engine::Ref<engine::GameObject> go_var_red_1;
    engine::Ref<engine::GameObject> go_var_red_3;
    engine::Ref<engine::GameObject> go_var_red_many;
    engine::Ref<engine::GameObject> go_var_mixed;
    engine::Ref<engine::GameObject> go_quantTxtBg;
    engine::Ref<engine::Text> txt_quantity;
    engine::Ref<engine::GameObject> go_header_one;
    engine::Ref<engine::GameObject> go_header_many;
    std::vector<std::pair<LootBoxType, int>> lbTypesQuantsArray;

protected:
    void OnUpdate_showUp(float p) override;
    void OnUpdate_hideDown(float p) override;
    void ShowUpComplete() override;
    void StayOnComplete() override {}
    void HideDownComplete() override { Deact(); }

private:
    // The total the label holds (0: none yet), formatted again only when it changes.
    int totalInText = 0;
};

}  // namespace game

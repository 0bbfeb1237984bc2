#pragma once
// A fly-in card of an amount of currency: one of three pictures by the amount, the amount as
// text, a pop-in and pop-out by scale. The coins and cores cards differ only in the counter
// their amount flies to.
#include <optional>

#include "game/services/IncomeVIP_ae.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IncomeVIP_amount : public IncomeVIP_ae {
public:
    // variant_123 1 to 3 picks the picture; 0 or less lets the amount pick it.
    void Prepare(int quantity, int variant_123);

    engine::Ref<engine::GameObject> go_var1;
    engine::Ref<engine::GameObject> go_var2;
    engine::Ref<engine::GameObject> go_var3;
    int quantiyLimit_var1 = 500;
    int quantiyLimit_var2 = 3000;
    engine::Ref<engine::Text> txt_quantity;
    int quantityAdded = 0;

protected:
    void OnUpdate_showUp(float p) override;
    void OnUpdate_hideDown(float p) override;
    void StayOnComplete() override {}
    void HideDownComplete() override { Deact(); }

private:
    // The amount the label holds: the text is formatted again only when the amount changes.
    std::optional<int> quantityInText;
};

}  // namespace game

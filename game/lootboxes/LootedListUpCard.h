#pragma once
// One card row of the total-loot list: a card kind's picture, name and count.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UnitedLoot_UpCard;

class LootedListUpCard : public engine::Behaviour {
public:
    void PrepareUL(const UnitedLoot_UpCard& ulUpCard);

    engine::Ref<engine::Image> img_render;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_xQuant;
};

}  // namespace game

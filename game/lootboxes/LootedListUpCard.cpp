#include "game/lootboxes/LootedListUpCard.h"

#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"

namespace game {

namespace {
// "x" and the count, written in place so a reused text keeps its storage.
void SetTimes(std::string& text, int quantity) {
    char buf[16] = {'x'};
    const auto end = std::to_chars(buf + 1, buf + sizeof buf, quantity).ptr;
    text.assign(buf, end);
}
}  // namespace

void LootedListUpCard::PrepareUL(const UnitedLoot_UpCard& ulUpCard) {
    GetGameObject().SetActive(true);
    if (engine::Image* img = img_render.Get()) img->sprite = ulUpCard.upCardImg;
    if (engine::Text* t = text_name.Get()) t->text = ulUpCard.upCardName;
    // A single card still reads "x1": the row stands for a kind, not a pile.
    if (engine::Text* q = text_xQuant.Get()) {
        SetTimes(q->text, ulUpCard.quantity);
    }
}

}  // namespace game

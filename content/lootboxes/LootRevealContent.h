#pragma once
// The loot-box screen's reveal: the grid's rows of cells, the total-loot list with its row
// templates, the lesson's four loot cards, the full-screen confetti and the guarantee's detail
// card. Its numbers and curves come from data/lootboxes.json through the loot-box table.
#include <optional>

#include "engine/animation/AnimationCurve.h"

namespace engine {
class JsonObjectReader;
class Transform;
class World;
}  // namespace engine

namespace game {
class LootBoxesMenuController;
class LootGuarantee_ItemScreen;
}  // namespace game

namespace content {

struct LootRevealTable {
    float gridCellPitchX = 260.0f;  // between cell centres at cell scale 1
    float gridCellPitchY = 320.0f;
    float listWidth = 620.0f;
    float listRowHeight = 110.0f;
    float listCardBlockHeight = 240.0f;
    std::optional<engine::AnimationCurve> curveCellArrival;      // 0 to 1, overshooting
    std::optional<engine::AnimationCurve> curveCellArrivalPath;  // 1 to 0
    std::optional<engine::AnimationCurve> curveUltraFlip;        // 1, 0 at 0.25, 1
    std::optional<engine::AnimationCurve> curveHighlightPulse;   // 0, a bump, 0
    std::optional<engine::AnimationCurve> curveListOpen;         // 0 to 1
};

void ReadLootRevealTable(engine::JsonObjectReader& r, LootRevealTable& t);
void BuildLootReveal(engine::World& world, engine::Transform* canvas, game::LootBoxesMenuController& menu,
                     const LootRevealTable& t);
// The guarantee's detail card, hidden under the banner's root.
game::LootGuarantee_ItemScreen& BuildGuaranteeItemScreen(engine::World& world, engine::Transform* parent);

}  // namespace content

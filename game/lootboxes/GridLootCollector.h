#pragma once
// The loot-reveal grid: lays the piles of an opening out in four rows of four cells (items from
// the top left, card stacks from the bottom right), or declines when they do not fit or a
// reveal still shows, so the total-loot list takes them. It staggers the cells' arrival, runs
// the suspense and the flip of ultra items, shrinks while the player looks at an equipped item
// and sends the cells into the inventory tab. Its authored overshooting curve is also what the
// total-damage badge of the inventory slides in with, so the grid itself is there from the
// start while its rows of cells are built on the first opening that needs them.
#include <array>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class LootHolderCell;
class UnitedLoot_EquipItem;
class UnitedLoot_UpCard;

class GridLootCollector : public engine::Behaviour {
public:
    void Awake() override;

    void Init();
    void OnLootBoxesMenuOpen();
    // Takes the piles when they fit the grid; false leaves them to the list.
    bool TryToProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& equip, MyList<UnitedLoot_UpCard*>& cards);
    // Starts the reveal when loot is laid out; false otherwise.
    bool ShowUp();
    // Sends the cells away; during the reveal, right after it.
    void HideDown();
    void Deact();
    void OnLootHolderShowUpComplete();
    void OnLootHolderHideDownComplete();
    void OnShowUpComplete();
    void OnItemClicked();
    void OnClick_restoreScale();
    // Fills prepareCellsForRow and scalesForRowsToUse for items and card stacks.
    void LayOut(int items, int cards);
    // Seconds between two cells arriving, and leaving, for n cells in use.
    float ShowStep(int n) const;
    float HideStep(int n) const;

    static void ResetStatics();

    static inline engine::Ref<GridLootCollector> inst;
    static constexpr int ROWS = 4;
    static constexpr int CELLS_IN_ROW = 4;
    static constexpr int CELLS_TOTAL = 16;
    static constexpr float cellScale_min = 0.45f;
    static constexpr float cellScales_r123_c123[3][3] = {{0.9f, 0.7f, 0.57f}, {0.72f, 0.7f, 0.57f}, {0.6f, 0.6f, 0.57f}};
    static constexpr float scale_min = 0.22f;

    // Scene data: the row objects under innerLayout, top first, each with its four cells.
    engine::Ref<engine::Transform> innerLayout;
    struct Row {
        engine::Ref<engine::GameObject> row;
        std::array<engine::Ref<LootHolderCell>, CELLS_IN_ROW> cells;
    };
    std::array<Row, ROWS> cellsByRows;
    // What fills cellsByRows, when the scene leaves it to the first need.
    engine::DeferredPart cellRows{"the loot grid's cells"};  // readied by Init
    engine::Ref<engine::RectTransform> spawnPoint;
    engine::AnimationCurve curve_outBack;           // 0 to 1, overshooting on the way
    engine::AnimationCurve curve_outBack_reversed;  // 1 to 0: the arrival's vertical path
    engine::AnimationCurve curve_revealUltraByScale;  // 1, through 0 at 0.25, back to 1
    engine::AnimationCurve curve_highlightScale;      // 0 to a bump and back to 0
    engine::AudioClipRef snd_awaitRevealLoot;
    engine::AudioClipRef snd_revealLoot;
    engine::Ref<engine::Image> bgRestoreScale;
    engine::Ref<engine::Button> btnRestoreScale;
    // Distance between cell centres and between row centres at cell scale 1, in canvas units.
    float cellPitchX = 260.0f;
    float cellPitchY = 320.0f;

    float delayStep_show_min = 0.075f;
    float delayStep_show_max = 0.22f;
    float delayStep_hide_min = 0.03f;
    float delayStep_hide_max = 0.09f;
    float awaitRevealTime = 1.4f;
    float highlightScaleDelta_ultra = 0.5f;
    float highlightScaleDelta_nonUltra = -0.3f;
    float highlightScaleTime = 1.2f;
    float bgRestoreScaleAlpha = 0.0f;
    float scale_diff = 0.78f;

    FlowChecker flowChecker;
    bool armed = false;
    bool hasUltraItems = false;
    bool hideDownLater = false;
    int showHideCompleteCounter = 0;
    int prepareCellsForRow[ROWS] = {};
    float scalesForRowsToUse[ROWS] = {-1.0f, -1.0f, -1.0f, -1.0f};
    MyList<LootHolderCell*> lootHolders_inUse{CELLS_TOTAL};
    TweenValue tween_scale;
    TweenValue tween_bgAlpha_off;
    TweenValue tween_awaitReveal_delcinOffsetFX;
    TweenValue tween_revealUltra;
    TweenValue tween_highlightScaleUltra;

private:
    LootHolderCell* Cell(int row, int cell) const;
    // Spreads a row's prepared cells evenly about its centre, rows stacked about the grid's.
    void PlaceCells();
    void StartCells();
    void StepSuspense(float t);
    void StartFlip();
    engine::Routine StartCellsNextFrame();
    engine::Routine SwitchOffLater();
};

}  // namespace game

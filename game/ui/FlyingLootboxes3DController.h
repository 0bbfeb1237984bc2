#pragma once
// Flies won loot boxes, spinning, onto the loot-box tab (or a reward catcher slot), which glows
// on each landing. The more boxes, the smaller they are and the closer they follow each other;
// at most ten fly for a call. Boxes come from a pool that only grows: a call takes the boxes that
// are not flying, so overlapping calls never steal each other's boxes. It only animates: the
// caller has stored the boxes. The two- and three-item burst layouts are shared with the cards.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/core/save/LootBoxType.h"

namespace game {

class FlyingLootbox3D;
class RewardCatcherModule;

class FlyingLootboxes3DController : public engine::Behaviour {
public:
    using BoxCount = std::pair<LootBoxType, int>;

    void Awake() override;

    // Boxes of several kinds, counts per kind in order.
    void EngageLootboxes(std::function<void()> onComplete, bool standartTrgt, const std::vector<BoxCount>& lootboxes);
    // Boxes of one kind, with the reload clack after the launch.
    void EngageLootboxes(std::function<void()> onComplete, bool standartTrgt, LootBoxType lbType, int count);
    // Boxes fly straight from a point of the canvas.
    void EngageLootboxesDirect(std::function<void()> onComplete, engine::Vector3 posFrom, bool standartTrgt,
                               const std::vector<BoxCount>& lootboxes);
    // The kind of box number id of a call; the last entry takes every id that reaches it.
    static LootBoxType GetLootboxTypeAt(const std::vector<BoxCount>& lootboxes, int id);

    // Burst points under `launcher` for n items: the fixed layouts, turned to a random angle,
    // for two and three; false for any other n.
    bool LayoutPoints(int n, engine::Transform& launcher, std::vector<engine::Vector3>& out);

    static inline engine::Ref<FlyingLootboxes3DController> inst;

    std::string boxPrefab = "FlyingLootbox3D";
    MyList<FlyingLootbox3D*> boxesPool{10};
    MyList<FlyingLootbox3D*> boxesEngaged{10};
    float posRangeDef = 160.0f;
    float posRangeSingleBox = 40.0f;
    float scaleMin = 0.7f;
    float scaleMax = 1.15f;
    float delayMin = 0.077f;
    float delayMax = 0.2f;
    float delayMinDirect = 0.12f;
    float delayMaxDirect = 0.3f;
    engine::Ref<engine::Transform> twoBoxesLayoutTransform;
    std::vector<engine::Ref<engine::Transform>> twoBoxesPoses;
    engine::Ref<engine::Transform> threeBoxesLayoutTransform;
    std::vector<engine::Ref<engine::Transform>> threeBoxesPoses;
    engine::AnimationCurve curveFlyWhole;
    engine::AnimationCurve curveScaleWhole;
    float stayDelay = -1.0f;  // negative: 0.25 s
    engine::Ref<RewardCatcherModule> rewardCatcher;
    bool standartTrgt = true;

private:
    struct Sizing {
        int k = 1;
        float scale = 1.0f;
        float stagger = 0.0f;
        float directStagger = 0.0f;
        float range = 0.0f;
    };
    Sizing SizeFor(int total) const;
    static int Total(const std::vector<BoxCount>& lootboxes);
    void TakeBoxes(int k);
    FlyingLootbox3D* MakeBox();
    void Launch(std::function<void()> onComplete, bool standard, const std::vector<BoxCount>& lootboxes, float wait);
    void PrepareBox(FlyingLootbox3D& box, int j, const std::vector<BoxCount>& lootboxes, bool last,
                    std::function<void()>& onComplete);
    engine::Vector3 TargetPos() const;
    void OnBoxLanded(FlyingLootbox3D& box);
};

}  // namespace game

#pragma once
// The cores that broken body parts drop in a fight: decides whether a part drops cores and how
// many, stores them at once, and shows them as flying cores from a pool that only grows. Every
// body part and small enemy that breaks calls TryCollectCore; the fight's PREPARE resets the
// count of the fight. Flying cores are its children and fly in its own space; the pool is built
// when the first fight starts.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"

namespace engine {
class RectTransform;
}

namespace game {

class CoreItem;
struct ChancesForCores;

class CoreItemsController : public engine::Behaviour {
public:
    void Awake() override;

    // Before every fight: no cores collected yet.
    void Preapre();
    // A part broke at posFrom (world); the multiplier and the boost are the part's own.
    void TryCollectCore(engine::Vector3 posFrom, float coreCollectChanceMultiplier, bool isCoreBoosted);
    // Stores coresCount cores and shows as many flying from posFrom (world).
    void CollectCore(engine::Vector3 posFrom, int coresCount);
    // A free core, a new copy of the template when every core is flying; recounts flyingOutCount.
    CoreItem* GetCoreItem();
    // Where the cores land, in this object's space: the HUD icon's point seen from the main
    // camera at counterDepth, or the icon's own position without a camera.
    engine::Vector3 GetCounterLocalPos() const;

    // The drop chance in percent for the remote chance and a part's multiplier: their single
    // precision product, rounded half to even, within 20..80.
    static int DropChancePercent(int chancePerBodyPart, float multiplier);
    // How many cores a drop gives for a draw of 0..99 over the amount table.
    static int CoresCountForDraw(int draw, const ChancesForCores& chances);

    static inline engine::Ref<CoreItemsController> inst;
    engine::DeferredPart pool{"the flying cores' pool"};  // set up by Awake, now or when built
    std::string coreItemPrefab;  // the prefab a new pooled core is copied from
    MyList<engine::Ref<CoreItem>> coreItems;
    int flyingOutCount = 0;
    int coresCollectedOnLevel = 0;
    engine::Ref<engine::RectTransform> ingameTransform;
    float counterDepth = 2.5f;  // metres in front of the camera where the counter's point is taken

private:
    // Takes the cores under this object into the pool.
    void AdoptPool();
};

}  // namespace game

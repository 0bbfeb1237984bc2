#pragma once
// The dino's row of teeth: one body part whose health shows as teeth that vanish one by one.
// The teeth are only shown or hidden; the part never leaves the model, throws no copy, has no
// outline and never grows back. A soft part (hit codes 1 and 3), so its hits make no sparks
// while its break still cancels the dino's attack. Cores pop out of the mouth.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/enemies/EnemyModule.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class AngryDinoModuleTeeth : public EnemyModule {
public:
    void Init(float enemyHealthTotal, std::function<void()> onTossed, EnemyModule* parentModule) override;
    bool HiddenByInit() const override { return false; }  // the jaw stays on the model
    void Prepare(float enemyHealthTotal, bool isWeaken, bool isCoreBoosted) override;
    void Highlight(float damagePercent) override;
    void UnHighlight() override;
    uint8_t HitHighlighted(float damage) override;
    void BlinkColor(bool moduleTossed) override;
    void SetEmissionColor(engine::Color color) override;
    void TossAway(bool silent) override;
    engine::Vector3 GetCoreSpawnPos() const override;
    void Disable() override;
    void SetPieces(const std::vector<engine::GameObject*>& pieces) override;
    const SceneFields<EnemyModule>* Fields() const override;

    // Authored; smrs follows the same order.
    std::vector<engine::Ref<engine::GameObject>> teethParts;
    // Shuffled at every Prepare: the order in which teeth go.
    MyList<engine::GameObject*> teethPartsList{1};
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> smrs;
    engine::Ref<engine::ParticleSystem> peTeethUpper;
    engine::Ref<engine::ParticleSystem> peTeethLower;
    engine::AudioClipRef breakSound;

private:
    // Leaves ceil(health share x teeth) teeth, and one at the last list position at 0 health;
    // true when it hid a tooth.
    bool ApplyTeethRule();
    void ShowAllTeeth(bool shown);
};

}  // namespace game

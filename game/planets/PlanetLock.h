#pragma once
// The 3D lock over a planet not yet unlocked. While the planet is selected it faces the camera
// and shows either the medal price ("/" and the price beside the player's count) or, once the
// medals reach the price, a pulsing tap-to-unlock text, a badge, a wiggle and a bouncing box
// that stands for the unlock reward. Medals are a threshold here, never spent. The unlock itself
// belongs to the planet and the menu; the lock only shows, and shrinks away when asked.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"

namespace game {

class PlanetScene;

class PlanetLock : public engine::Behaviour {
public:
    void Update() override;

    // For a planet locked at start: the texts (`price` on the label) and the effects; in every
    // case the lock goes off.
    void Init(bool unlocked, PlanetScene* planet, int price);
    // onPrepare: the planets scene is shown (the lock stays off until selected); otherwise a
    // planet was just unlocked and the effects follow the medals at once.
    void Prepare(bool onPrepare);
    void Show();
    void CheckStartFX();
    // The 0.2 s shrink, when the planet is left or unlocked.
    void StartHide();

    engine::Ref<engine::Transform> trans;
    engine::Ref<PlanetScene> planetScene;
    engine::Ref<engine::Transform> trans_fxWrapper;
    engine::Ref<engine::GameObject> go_pricePP;
    engine::Ref<engine::Text> text_has;
    engine::Ref<engine::GameObject> go_tapToUnlockTxt;
    engine::Ref<engine::Transform> trans_tapToUnlockTxt;
    engine::Vector3 tapToUnlockTxt_stdScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> go_notificationUnlock;
    // The boxes paid once for the unlock: ADVANCED or ULTRA.
    LootBoxType lootBoxForUnlock_type = LootBoxType::ULTRA;
    int lootBoxForUnlock_quantity = 1;
    engine::Ref<engine::Transform> trans_lootBox;
    TweenValue tween_hide;
    TweenValue tweenFx_lock;
    TweenValue tweenFx_tapToUnlock;
    TweenValue tweenFx_lootBoxScale;

private:
    bool Enough() const;
};

}  // namespace game

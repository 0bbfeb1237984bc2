#pragma once
// Runs the core-boosted mission: every 7 to 10 player levels one ordinary mission on the map is
// boosted for 180 s, marked on its pointer by a burst, an aura and a countdown, and coloured
// apart on the pointer and the card. Won in time, or once its boosted cores are collected,
// the offer ends and the next one is scheduled. The saved state, pointer and start carry an
// offer across restarts; the countdown runs on the local clock.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "game/core/TweenValue.h"
#include "game/core/save/CoreBoostedLvlControllerState.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class MissionDescription;
class MissionPointer;

class CoreBoostedLvlController : public engine::Behaviour {
public:
    using CurrState = CoreBoostedLvlControllerState;

    void Awake() override;
    void Update() override;

    // Once, from the planets scene; ends hidden.
    void Init();
    void Deact();
    // A pointer with an ordinary mission finished showing: it may carry the offer.
    void TryToShowUp(MissionPointer* mPointer);
    // The pointer hides: its mark goes, the offer itself goes on.
    void TryToHideDown(MissionPointer* mPointer);
    void OnPlanetMissionStarted(const MissionDescription& mission);
    void OnPlanetMissionComplete(const MissionDescription& mission);
    // The boosted cores were paid: the next offer counts from the next level.
    void OnCoresCollectedInBattle();
    // An offer with time left, or one due by level: the missions tab calls the player.
    bool IsAvailable_checkStartNotif() const;
    // Back to COOLDOWN with the next offer's level saved; offset <= 0 draws 7 to 10.
    void ScheduleNextMission(int offset, int lvlToCountFrom);

    static inline engine::Ref<CoreBoostedLvlController> inst;
    static constexpr const char* TIME_ID = "cbl0";
    static constexpr int LASTS_SECONDS = 180;
    static constexpr int NEXT_AFTER_LVLS_MIN = 7;
    static constexpr int NEXT_AFTER_LVLS_MAX = 11;
    static constexpr const char* TXT_OVER = "--:--";

    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::ParticleSystem> pe_showUp;
    engine::Ref<engine::ParticleSystem> pe_aura;
    engine::Ref<engine::GameObject> go_timerParent;
    engine::Ref<engine::Text> text_timer;
    CurrState currState = CurrState::COOLDOWN;
    engine::DateTime dt_end;
    engine::Ref<MissionPointer> mPointer;
    TweenValue tween_toggleFx;
    bool isActive = false;
    float timeCapacitor = 0.0f;

private:
    void CheckCooldownUntilLvl(MissionPointer* pointer);
    void Prepare(const MissionDescription& mission);
    void CheckTimeAndUpdateTimerTxt();
    // The saved start of the offer; false when none or unreadable.
    static bool ReadStart(engine::DateTime& start);
    void ShowTimer(bool on);
};

}  // namespace game

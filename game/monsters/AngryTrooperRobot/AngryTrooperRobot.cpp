/*
 * Gives the galaxy robot's fight another voice: two routines wait, 1 second or 0.1 second, and
 * then share one helper that plays the tease clip, at pitch 0.7 instead of 1 when the soldierRobot
 * flag is set.
 */
#include "game/monsters/AngryTrooperRobot/AngryTrooperRobot.h"

#include "engine/resources/Prefabs.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/SceneFields.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryTrooperRobot", engine::Prefabs::AddAs<AngryTrooperRobot>};
}  // namespace

void AngryTrooperRobot::Init() {
    InitRobot(soldierRobot);
}

const SceneFields<Enemy>* AngryTrooperRobot::Fields() const {
    // Static, so the returned pointer stays valid; the galaxy robot's own table is passed along
    // with this flag.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(
        SceneFields<AngryTrooperRobot>{.flags = {{"soldierRobot", &AngryTrooperRobot::soldierRobot}}},
        AngryGalaxyRobot::Fields());
    return &fields;
}

void AngryTrooperRobot::PlayVoice() {
    if (SoundPlayer* sound = SoundPlayer::inst)
        sound->PlaySoundFX(teaseClip, 1.25f, uint8_t{2}, soldierRobot ? 0.7f : 1.0f);
}

engine::Routine AngryTrooperRobot::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    PlayVoice();
}

engine::Routine AngryTrooperRobot::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    PlayVoice();
}

}  // namespace game

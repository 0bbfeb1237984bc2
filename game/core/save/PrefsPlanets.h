/*
 * Declares static access to everything saved about the planet map, so no object is needed and all
 * callers share the same store. Most values have a getter and a setter that build the same key,
 * and the getter's default tells what a new player starts with. The number of mission packs is the
 * exception: it lives in a static field that is raised and saved in one step.
 */
#pragma once
// The save store's planet map: unlocked planets and their looks, each mission pointer's state
// and record, the core-boosted mission and the mission sequences laid on each planet.
#include <optional>
#include <tuple>
#include <utility>

#include "game/core/save/CoreBoostedLvlControllerState.h"
#include "game/core/save/MissionPointerState.h"
#include "game/core/save/PlanetMissionData.h"
#include "game/core/save/PlanetType.h"
#include "game/core/save/PrefsFamily.h"
#include "game/core/save/SequencesControllerState.h"

namespace game {

struct PrefsPlanets : PrefsFamily {
    // Call once for each new pack, since every call raises the count and saves it.
    static void OnNewPlanetMissionsPackCreated();

    static bool GetPlanetUnlockedByType(PlanetType planetType);
    static void SetPlanetUnlockedByType(PlanetType planetType);
    static bool CheckPlanetUnlockRewardReceived(PlanetType planetType);
    static void SetPlanetUnlockRewardReceived(PlanetType planetType);
    // Gives -1 for a planet whose rotation was never stored, so check for that before using the
    // result as an angle.
    static float GetPlanetRotationByType(PlanetType planetType);
    static void SetPlanetRotationByType(PlanetType planetType, float rotation);
    static PlanetType GetPlanetTypeSelected();
    static void SetPlanetTypeSelected(PlanetType planetType);
    // The planet that owns the chosen background is kept apart from the selected planet, so the
    // two can differ.
    static std::pair<PlanetType, int> GetPlanetBGselected();
    static void SetPlanetBGselected(PlanetType planetType, int bgID);
    static MissionPointerState GetMissionPointerState(PlanetType planetType, int pointerID);
    static void SetMissionPointerState(PlanetType planetType, int pointerID, MissionPointerState state,
                                       bool write);
    // None when the mission's record is missing or damaged.
    static std::optional<PlanetMissionData> GetDataForPlanetMission(PlanetType planet, int pointerID);
    // Replaces the pointer's whole mission, including its weakened mark and attempts; to change
    // attempts alone use AddPlanetMissionAttempts. The pointer's state is not touched and has to
    // be set through SetMissionPointerState.
    static void SetDataForPlanetMission(PlanetType planet, int pointerID, const PlanetMissionData& data,
                                        bool write);
    // Returns attempts + 1, saved.
    static int AddPlanetMissionAttempts(PlanetType planet, int pointerID, int attempts);
    // Holds just the latest completed mission. Read it with GetLastCompleteMission_PPreward before
    // another completion replaces it.
    static void SetLastCompleteMission_PPreward(PlanetType planet, int pointerID, int planetPointsReward,
                                                bool write);
    // The order is planet number, pointer id, planet points. The planet comes back as a plain int
    // because -1 is used when there is no record.
    static std::tuple<int, int, int> GetLastCompleteMission_PPreward();
    static void ClearLastCompleteMission_PPreward();
    static std::pair<PlanetType, int> GetCoreBoostedMissionData();
    // (planet, pointer id); none: no core-boosted mission.
    static void SetCoreBoostedMissionData(std::optional<std::pair<PlanetType, int>> mission, bool save);
    // -1 when no cooldown level has been stored.
    static int GetCoreBoostedMissionCooldownUntilLvl();
    static void SetCoreBoostedMissionCooldownUntilLvl(int lvl, bool write);
    static CoreBoostedLvlControllerState GetCoreBoostedLvlCurrState();
    static void SetCoreBoostedLvlCurrState(CoreBoostedLvlControllerState state, bool write);
    // One counter for the whole game, not one for each planet.
    static int GetWeakenTimesUsedCurr();
    static void SetWeakenTimesUsedCurr(int val, bool write);
    static SequencesControllerState GetMissionsSequenceState(PlanetType planet);
    static void SetMissionsSequenceState(PlanetType planet, SequencesControllerState state, bool write);
    // The pattern laid on the planet, or -1 when none is stored. Its id is what the rotation and
    // scale getters below need together with the planet.
    static int GetMissionsSequencePatternID_inUse(PlanetType planet);
    static void SetMissionsSequencePatternID_inUse(PlanetType planet, int patternID, bool write);
    // Takes no planet: uses of a pattern on different planets add to the same number.
    static int GetMissionsSequencePatternID_timesUsed(int patternID);
    static void SetMissionsSequencePatternID_timesUsed(int patternID, int timesUsed, bool write);
    // Rotation and scale belong to a planet and pattern together, so the same pattern can be
    // turned or mirrored differently on two planets.
    static int GetMissionsSequencePatternID_rotation(PlanetType planet, int patternID);
    static void SetMissionsSequencePatternID_rotation(PlanetType planet, int patternID, int rotation,
                                                      bool write);
    // A missing value reads as 1, the pattern not mirrored.
    static int GetMissionsSequencePatternID_scale(PlanetType planet, int patternID);
    static void SetMissionsSequencePatternID_scale(PlanetType planet, int patternID, int scale, bool write);
    static int GetMissionsSequence_nextAfterPack(PlanetType planet);
    static void SetMissionsSequence_nextAfterPack(PlanetType planet, int nextAfterPack, bool write);
    static int GetChallengeMission_nextAfterPack(PlanetType planet);
    static void SetChallengeMission_nextAfterPack(PlanetType planet, int nextAfterPack, bool write);

    // Starts at 0 in each run and isn't filled from the save by the methods here.
    static inline int planetMissionsPacksCount = 0;

    // Progress already saved is found by these strings, so changing one would make that progress
    // read as never stored. Those ending in an underscore are prefixes that Key completes with
    // numbers; the others are used whole.
    static constexpr const char* PLANET_UNLOCKED_BY_TYPE = "m_7943_";
    static constexpr const char* PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE = "m_7h3_";
    static constexpr const char* PLANET_ROTATION_BY_TYPE = "m_79444_";
    static constexpr const char* PLANET_TYPE_SELECTED = "m_7945";
    static constexpr const char* PLANET_BG_SELECTED_PLANET_TYPE = "m_7953";
    static constexpr const char* PLANET_BG_SELECTED_BG_ID = "m_7954";
    static constexpr const char* PLANET_MPOINTER_STATE = "m_7938_";
    // This and the three keys after it hold the parts of one mission and take the same planet and
    // pointer numbers, so they have to be written and read as a set.
    static constexpr const char* PLANET_MISSION_DATA = "m_7939_";
    static constexpr const char* CHALLENGE_MISSION_ENEMIES_DATA = "mj73_";
    static constexpr const char* PLANET_MISSION_WEAKEN = "m_793f_";
    static constexpr const char* PLANET_MISSION_ATTEMPTS = "m_792n_";
    static constexpr const char* PLANET_LAST_COMPLETE_MISSION_PP_REWARD = "m_79578";
    static constexpr const char* PLANET_MISSIONS_PACKS_COUNT = "m_7954c";
    static constexpr const char* PLANET_MISSION_CORE_BOOSTED = "m_793c";
    static constexpr const char* CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL = "m_78p";
    static constexpr const char* CORE_BOOSTED_MISSION_STATE = "m_78d";
    static constexpr const char* WEAKEN_TIMES_USED_CURR = "w12k";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_STATE = "sq11a_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_IN_USE = "sq12b_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_TIMES_USED = "sq32b_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_ROTATION = "sq22l_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_SCALE = "sq23n_";
    static constexpr const char* MISSIONS_SEQUENCE_NEXT_AFTER_PACK = "sq3_";
    static constexpr const char* CHALLENGE_MISSION_NEXT_AFTER_PACK = "sq4_";
};

}  // namespace game

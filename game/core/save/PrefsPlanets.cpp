/*
 * Stores the planet map in PlayerPrefs: planet unlocks and looks, mission pointers with their
 * missions, the core-boosted mission and the mission sequences. Keys are built from the planet's
 * number and, where needed, a pointer or pattern id, so each combination has its own entry. A
 * mission is spread over four entries that are written together and put back together on reading,
 * with the main record deciding whether the mission exists at all. Many enum and range values pass
 * through ReadBounded, so a stored number outside the range gives the default. Setters with a
 * write or save flag let a caller group several changes under one save.
 */
#include "game/core/save/PrefsPlanets.h"

#include <limits>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

// ---------------------------------------------------------------- planet map and missions

bool PrefsPlanets::GetPlanetUnlockedByType(PlanetType planetType) {
    // The same key is written by SetPlanetUnlockedByType, which stores 1; nothing in this class
    // locks a planet again.
    return ReadFlag(Key(PLANET_UNLOCKED_BY_TYPE, I(planetType)));
}
void PrefsPlanets::SetPlanetUnlockedByType(PlanetType planetType) {
    WriteInt(Key(PLANET_UNLOCKED_BY_TYPE, I(planetType)), 1, true);
}
bool PrefsPlanets::CheckPlanetUnlockRewardReceived(PlanetType planetType) {
    // Receiving the reward is tracked apart from the unlock, so a planet can be unlocked with its
    // reward still to be collected.
    return ReadFlag(Key(PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE, I(planetType)));
}
void PrefsPlanets::SetPlanetUnlockRewardReceived(PlanetType planetType) {
    WriteInt(Key(PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE, I(planetType)), 1, true);
}
float PrefsPlanets::GetPlanetRotationByType(PlanetType planetType) {
    // A planet with no stored rotation gives -1, so a caller can tell it from one stored at 0.
    return PlayerPrefs::GetFloat(Key(PLANET_ROTATION_BY_TYPE, I(planetType)), -1.0f);
}
void PrefsPlanets::SetPlanetRotationByType(PlanetType planetType, float rotation) {
    PlayerPrefs::SetFloat(Key(PLANET_ROTATION_BY_TYPE, I(planetType)), rotation);
    PlayerPrefs::Save();
}
PlanetType PrefsPlanets::GetPlanetTypeSelected() {
    // ALIEN_3 is the highest planet accepted here. A planet type added after it would read back as
    // the one with value 0 until this bound is raised, and the same goes for GetPlanetBGselected.
    return static_cast<PlanetType>(ReadBounded(PLANET_TYPE_SELECTED, 0, 0, I(PlanetType::ALIEN_3)));
}
void PrefsPlanets::SetPlanetTypeSelected(PlanetType planetType) {
    WriteInt(PLANET_TYPE_SELECTED, I(planetType), true);
}
std::pair<PlanetType, int> PrefsPlanets::GetPlanetBGselected() {
    // Planet and background are checked separately, so a damaged planet number does not discard
    // the background id. For the id only negative numbers are refused.
    return {
        static_cast<PlanetType>(ReadBounded(PLANET_BG_SELECTED_PLANET_TYPE, 0, 0, I(PlanetType::ALIEN_3))),
        ReadBounded(PLANET_BG_SELECTED_BG_ID, 0, 0, std::numeric_limits<int>::max())};
}
void PrefsPlanets::SetPlanetBGselected(PlanetType planetType, int bgID) {
    // Set without saving, because the write of the background id that follows saves the pair
    // together.
    PlayerPrefs::SetInt(PLANET_BG_SELECTED_PLANET_TYPE, I(planetType));
    WriteInt(PLANET_BG_SELECTED_BG_ID, bgID, true);
}
MissionPointerState PrefsPlanets::GetMissionPointerState(PlanetType planetType, int pointerID) {
    // MISSION_COMPLETE is the last state accepted. A later enumerator would need this limit moved,
    // or pointers in that state would fall back to 0.
    return static_cast<MissionPointerState>(ReadBounded(Key(PLANET_MPOINTER_STATE, I(planetType), pointerID),
                                                        0, 0, I(MissionPointerState::MISSION_COMPLETE)));
}
void PrefsPlanets::SetMissionPointerState(PlanetType planetType, int pointerID, MissionPointerState state,
                                          bool write) {
    WriteInt(Key(PLANET_MPOINTER_STATE, I(planetType), pointerID), I(state), write);
}

void PrefsPlanets::SetDataForPlanetMission(PlanetType planetType, int pointer, const PlanetMissionData& m,
                                           bool write) {
    const int planet = I(planetType);
    // Seven numbers in a fixed order that GetDataForPlanetMission reads by index. Hard type 2,
    // level 15, enemy 7, altered, background 3, 500 coins and 40 planet points become
    // 2.15.7.1.3.500.40. Adding or moving a field means changing the reader too, and records
    // already saved would no longer fit.
    PlayerPrefs::SetString(
        Key(PLANET_MISSION_DATA, planet, pointer),
        fmt::format("{}.{}.{}.{}.{}.{}.{}", m.missionHardType, m.missionLevel, m.enemyID,
                    m.enemyAltered ? 1 : 0, m.backgroundID, m.coinsReward, m.planetPointsReward));
    // The challenge enemies vary in number, so they can't be part of the fixed record. Each id is
    // followed by a dot: 12 and 7 become 12.7. with the dot at the end.
    std::string challenge;
    for (const int id : m.challengeEnemyIDs)
        challenge += std::to_string(id) + ".";
    // Written even when there are no challenge enemies, so the list of an earlier mission on this
    // pointer does not carry over to the new one.
    PlayerPrefs::SetString(Key(CHALLENGE_MISSION_ENEMIES_DATA, planet, pointer), challenge);
    // Weakened is stored as 1 and not weakened as -1, to be read back through ReadFlag.
    PlayerPrefs::SetInt(Key(PLANET_MISSION_WEAKEN, planet, pointer), m.isWeaken ? 1 : -1);
    // Attempts come last because this call carries the write flag, so one save covers all four
    // entries. They have their own key so that AddPlanetMissionAttempts can raise them without
    // rewriting the mission.
    WriteInt(Key(PLANET_MISSION_ATTEMPTS, planet, pointer), m.attempts, write);
}

std::optional<PlanetMissionData> PrefsPlanets::GetDataForPlanetMission(PlanetType planetType, int pointer) {
    const int planet = I(planetType);
    // Only this record decides between a mission and none. The other three entries have fallbacks
    // of their own, so a problem there still returns a mission.
    const auto r = ParseRecord<7>(PlayerPrefs::GetString(Key(PLANET_MISSION_DATA, planet, pointer), ""));
    if (!r) return std::nullopt;
    PlanetMissionData m;
    m.missionHardType = (*r)[0];
    m.missionLevel = (*r)[1];
    m.enemyID = (*r)[2];
    // Any positive number counts as altered, though the writer stores just 1 or 0.
    m.enemyAltered = (*r)[3] > 0;
    m.backgroundID = (*r)[4];
    m.coinsReward = (*r)[5];
    m.planetPointsReward = (*r)[6];

    const std::string list = PlayerPrefs::GetString(Key(CHALLENGE_MISSION_ENEMIES_DATA, planet, pointer), "");
    // Walks the list piece by piece. For 12.7. the first piece runs from 0 to 2 and gives 12, the
    // next from 3 to 4 gives 7, and i then reaches 5, the length, which ends the loop.
    size_t i = 0;
    while (i < list.size()) {
        size_t end = list.find_first_of(std::string_view(splitSeparator.data(), splitSeparator.size()), i);
        // A last piece without a separator after it runs to the end of the text; i then moves past
        // the end and the loop stops.
        if (end == std::string::npos) end = list.size();
        int id = 0;
        // Empty pieces and pieces that aren't numbers are skipped, so one bad id costs only itself
        // and the rest of the list survives.
        if (end > i && ParseInt32(std::string_view(list).substr(i, end - i), id))
            m.challengeEnemyIDs.push_back(id);
        i = end + 1;
    }
    m.isWeaken = ReadFlag(Key(PLANET_MISSION_WEAKEN, planet, pointer));
    m.attempts = PlayerPrefs::GetInt(Key(PLANET_MISSION_ATTEMPTS, planet, pointer), 0);
    return m;
}

int PrefsPlanets::AddPlanetMissionAttempts(PlanetType planet, int pointer, int attempts) {
    // The count comes from the caller and not from the store, so an outdated number would
    // overwrite a higher one. Passing 4 stores and returns 5; at the largest int the count stays
    // where it is.
    const int raised = SaturatingAdd(attempts, 1);
    WriteInt(Key(PLANET_MISSION_ATTEMPTS, I(planet), pointer), raised, true);
    return raised;
}

void PrefsPlanets::SetLastCompleteMission_PPreward(PlanetType planet, int pointer, int planetPointsReward,
                                                   bool write) {
    // There is one such record for the whole map, so each completed mission replaces the one
    // before it, whatever its planet.
    PlayerPrefs::SetString(PLANET_LAST_COMPLETE_MISSION_PP_REWARD,
                           fmt::format("{}.{}.{}", I(planet), pointer, planetPointsReward));
    if (write) PlayerPrefs::Save();
}
std::tuple<int, int, int> PrefsPlanets::GetLastCompleteMission_PPreward() {
    const auto r = ParseRecord<3>(TakeRecord(PLANET_LAST_COMPLETE_MISSION_PP_REWARD));
    // Three times -1 stands for no record, which differs from a reward of 0 points.
    if (!r) return {-1, -1, -1};
    return {(*r)[0], (*r)[1], (*r)[2]};
}
void PrefsPlanets::ClearLastCompleteMission_PPreward() {
    PlayerPrefs::SetString(PLANET_LAST_COMPLETE_MISSION_PP_REWARD, "");
    PlayerPrefs::Save();
}
std::pair<PlanetType, int> PrefsPlanets::GetCoreBoostedMissionData() {
    const auto r = ParseRecord<2>(PlayerPrefs::GetString(PLANET_MISSION_CORE_BOOSTED, ""));
    // Callers should look at the pointer id to see whether a mission is set: -1 means none, while
    // EARTH is merely a filler.
    if (!r) return {PlanetType::EARTH, -1};
    return {static_cast<PlanetType>((*r)[0]), (*r)[1]};
}
void PrefsPlanets::SetCoreBoostedMissionData(std::optional<std::pair<PlanetType, int>> mission, bool save) {
    // Planet number first, then pointer id: planet number 2 with pointer 5 is stored as the text
    // 2.5, two whole numbers and not a fraction.
    PlayerPrefs::SetString(PLANET_MISSION_CORE_BOOSTED,
                           mission ? fmt::format("{}.{}", I(mission->first), mission->second) : "");
    if (save) PlayerPrefs::Save();
}
int PrefsPlanets::GetCoreBoostedMissionCooldownUntilLvl() {
    return PlayerPrefs::GetInt(CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL, -1);
}
void PrefsPlanets::SetCoreBoostedMissionCooldownUntilLvl(int lvl, bool write) {
    WriteInt(CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL, lvl, write);
}
CoreBoostedLvlControllerState PrefsPlanets::GetCoreBoostedLvlCurrState() {
    // STARTED is the highest state accepted, so a state placed after it would read back as the one
    // with value 0.
    return static_cast<CoreBoostedLvlControllerState>(
        ReadBounded(CORE_BOOSTED_MISSION_STATE, 0, 0, I(CoreBoostedLvlControllerState::STARTED)));
}
void PrefsPlanets::SetCoreBoostedLvlCurrState(CoreBoostedLvlControllerState state, bool write) {
    WriteInt(CORE_BOOSTED_MISSION_STATE, I(state), write);
}
int PrefsPlanets::GetWeakenTimesUsedCurr() {
    return PlayerPrefs::GetInt(WEAKEN_TIMES_USED_CURR, 0);
}
void PrefsPlanets::SetWeakenTimesUsedCurr(int val, bool write) {
    WriteInt(WEAKEN_TIMES_USED_CURR, val, write);
}
SequencesControllerState PrefsPlanets::GetMissionsSequenceState(PlanetType planet) {
    // COLLECTED closes the accepted range; anything beyond it restarts the planet's sequence at
    // state 0.
    return static_cast<SequencesControllerState>(ReadBounded(Key(MISSIONS_SEQUENCE_ONPLANET_STATE, I(planet)),
                                                             0, 0, I(SequencesControllerState::COLLECTED)));
}
void PrefsPlanets::SetMissionsSequenceState(PlanetType planet, SequencesControllerState state, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_STATE, I(planet)), I(state), write);
}
int PrefsPlanets::GetMissionsSequencePatternID_inUse(PlanetType planet) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_IN_USE, I(planet)), -1);
}
void PrefsPlanets::SetMissionsSequencePatternID_inUse(PlanetType planet, int patternID, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_IN_USE, I(planet)), patternID, write);
}
int PrefsPlanets::GetMissionsSequencePatternID_timesUsed(int patternID) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_TIMES_USED, patternID), 0);
}
void PrefsPlanets::SetMissionsSequencePatternID_timesUsed(int patternID, int timesUsed, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_TIMES_USED, patternID), timesUsed, write);
}
int PrefsPlanets::GetMissionsSequencePatternID_rotation(PlanetType planet, int patternID) {
    // Both ends are allowed, so 0 and 360 are returned as stored, while -90 or 361 reads as 0.
    return ReadBounded(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_ROTATION, I(planet), patternID), 0, 0, 360);
}
void PrefsPlanets::SetMissionsSequencePatternID_rotation(PlanetType planet, int patternID, int rotation,
                                                         bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_ROTATION, I(planet), patternID), rotation, write);
}
int PrefsPlanets::GetMissionsSequencePatternID_scale(PlanetType planet, int patternID) {
    // A mirror: 1 or -1, never a scale that folds the pattern flat.
    const std::string key = Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_SCALE, I(planet), patternID);
    const int scale = PlayerPrefs::GetInt(key, 1);
    // The two valid values have a gap between them, so a range from -1 to 1 would let 0 through.
    // -1 is therefore tested first, and the range of 1 to 1 turns all else into 1: a stored 0 or 3
    // reads as 1.
    return scale == -1 ? -1 : ReadBounded(key, 1, 1, 1);
}
void PrefsPlanets::SetMissionsSequencePatternID_scale(PlanetType planet, int patternID, int scale,
                                                      bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_SCALE, I(planet), patternID), scale, write);
}
int PrefsPlanets::GetMissionsSequence_nextAfterPack(PlanetType planet) {
    // -1 means that no pack number has been stored for this planet. The challenge mission keeps a
    // separate number under its own key, so the two can be scheduled independently.
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_NEXT_AFTER_PACK, I(planet)), -1);
}
void PrefsPlanets::SetMissionsSequence_nextAfterPack(PlanetType planet, int nextAfterPack, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_NEXT_AFTER_PACK, I(planet)), nextAfterPack, write);
}
int PrefsPlanets::GetChallengeMission_nextAfterPack(PlanetType planet) {
    return PlayerPrefs::GetInt(Key(CHALLENGE_MISSION_NEXT_AFTER_PACK, I(planet)), -1);
}
void PrefsPlanets::SetChallengeMission_nextAfterPack(PlanetType planet, int nextAfterPack, bool write) {
    WriteInt(Key(CHALLENGE_MISSION_NEXT_AFTER_PACK, I(planet)), nextAfterPack, write);
}

void PrefsPlanets::OnNewPlanetMissionsPackCreated() {
    // The new count is worked out from the field, not from the store, so the field must already
    // hold the saved count. Called while it is still 0, this would store 1 over whatever was
    // saved.
    planetMissionsPacksCount = SaturatingAdd(planetMissionsPacksCount, 1);
    WriteInt(PLANET_MISSIONS_PACKS_COUNT, planetMissionsPacksCount, true);
}

}  // namespace game

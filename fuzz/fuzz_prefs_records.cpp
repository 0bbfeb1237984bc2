// The save store's composite records and the player-name clean-up on any stored text. The
// first byte picks what reads the rest: the name at Init, one of the read-once records, or
// the record parser itself, whose result must read back the same once written out again.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzCheck.h"
#include "game/core/save/PlayerPrefsController.h"

namespace {
using P = game::PlayerPrefsController;
using engine::PlayerPrefs;

template <size_t N>
void RoundTrip(std::string_view text) {
    const auto parsed = P::ParseRecord<N>(text);
    if (!parsed) return;
    std::string written;
    for (size_t i = 0; i < N; ++i)
        written += (i ? "." : "") + std::to_string((*parsed)[i]);
    FUZZ_CHECK(P::ParseRecord<N>(written) == parsed);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::Log::StartCapture(true);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    PlayerPrefs::OpenInMemory();
    switch (data[0] % 6) {
        case 0: {
            PlayerPrefs::SetString("plr_03382", text);
            P::inited = false;
            P::Init();
            // Never empty; the stored text or its start, at most 35 units of up to 3 bytes.
            FUZZ_CHECK(!P::playerName.empty());
            FUZZ_CHECK(P::playerName.size() <= 3 * P::MAX_NAME_LENGTH);
            FUZZ_CHECK(text.empty() ? P::playerName == P::DEFAULT_PLAYER_NAME
                                    : text.compare(0, P::playerName.size(), P::playerName) == 0);
            FUZZ_CHECK(PlayerPrefs::GetString("plr_03382") == P::playerName);
            break;
        }
        case 1:
            PlayerPrefs::SetString(P::IN_MENU_UPCARDS_REWARD_TO_SHOW, text);
            (void)P::UpCardsRewardToShow_Get();
            FUZZ_CHECK(PlayerPrefs::GetString(P::IN_MENU_UPCARDS_REWARD_TO_SHOW).empty());
            break;
        case 2:
            PlayerPrefs::SetString(P::IN_MENU_LBOXES_REWARD_TO_SHOW, text);
            (void)P::LootBoxesRewardToShow_Get();
            FUZZ_CHECK(PlayerPrefs::GetString(P::IN_MENU_LBOXES_REWARD_TO_SHOW).empty());
            break;
        case 3:
            PlayerPrefs::SetString(P::TRACK_LAST_BATTLE_RESULT, text);
            (void)P::TrackLastBattleResult_get();
            FUZZ_CHECK(PlayerPrefs::GetString(P::TRACK_LAST_BATTLE_RESULT).empty());
            break;
        case 4:
            PlayerPrefs::SetString(P::PLANET_LAST_COMPLETE_MISSION_PP_REWARD, text);
            (void)P::GetLastCompleteMission_PPreward();
            FUZZ_CHECK(PlayerPrefs::GetString(P::PLANET_LAST_COMPLETE_MISSION_PP_REWARD).empty());
            break;
        default:
            RoundTrip<2>(text);
            RoundTrip<3>(text);
            RoundTrip<4>(text);
            RoundTrip<6>(text);
            RoundTrip<7>(text);
            break;
    }
    PlayerPrefs::Close();
    engine::Log::ClearCaptured();
    return 0;
}

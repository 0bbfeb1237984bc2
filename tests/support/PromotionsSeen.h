#pragma once
// A save in which the purchase promotions were seen long ago, so that none opens over the
// screens a test taps. Tests of the promotions themselves start without it.
#include "engine/prefs/PlayerPrefs.h"

inline void MarkPromotionsSeen() {
    engine::PlayerPrefs::SetInt("s_id884b", 1);
    engine::PlayerPrefs::SetInt("s_id885b", 1);
    engine::PlayerPrefs::SetInt("s_id883a", 1);
    engine::PlayerPrefs::SetInt("s_id893a", 1000000);
}

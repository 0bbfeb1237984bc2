#pragma once
// The one gateway between the game and the preference store: every lasting value of the
// game is read and written here, under keys that must never change so that stored progress
// carries over. Often-read values are loaded once by Init into the public static fields of
// the families; the game reads those fields directly and changes them only through the
// setters, which update the field and the store together. A setter saves before it returns;
// one with a trailing `write` (or `save`) flag saves only when asked, so a batch saves once.
//
// Each key family is a struct of its own (Prefs*.h beside this file: its keys, cached fields
// and setters), so a file that reads only the coins includes PrefsCurrencies.h and none of the
// league's keys. This class gathers them all: `PlayerPrefsController::X` names any family's
// member, and start-up (Init) and the reset of every cached field stay here, where the order
// of the reads is kept in one place.
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsDailyMissions.h"
#include "game/core/save/PrefsEnemies.h"
#include "game/core/save/PrefsInventory.h"
#include "game/core/save/PrefsLeague.h"
#include "game/core/save/PrefsLootBoxes.h"
#include "game/core/save/PrefsNotifications.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsSettings.h"
#include "game/core/save/PrefsShop.h"
#include "game/core/save/PrefsTracking.h"
#include "game/core/save/PrefsTutorials.h"

namespace game {

class PlayerPrefsController : public PrefsCurrencies,
                              public PrefsSettings,
                              public PrefsProgress,
                              public PrefsTutorials,
                              public PrefsNotifications,
                              public PrefsEnemies,
                              public PrefsShop,
                              public PrefsInventory,
                              public PrefsLootBoxes,
                              public PrefsTracking,
                              public PrefsPlanets,
                              public PrefsLeague,
                              public PrefsDailyMissions {
public:
    static void Init();

    // The cached fields as before the first Init, which then reads the store again. The store
    // itself is the engine's to reset.
    static void ResetStatics();

    static inline bool inited = false;
};

}  // namespace game

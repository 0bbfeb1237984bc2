#pragma once
// The save store's currencies: coins (golda), cores, skip-its and planet points, cached at
// start-up and changed only through the Add setters, which save and then announce.
#include "engine/scene/Signal.h"
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsCurrencies : PrefsFamily {
    // The store names no screen: a family of values announces its change and whoever shows
    // it listens (connect at set-up, keep the Subscription as a field). A change is announced
    // once it is saved, so a listener reads the cached field; an earning is announced before
    // the save, so what counts it is saved together with the earning.
    enum class Currency { GOLDA, CORES, SKIPITS, PLANET_POINTS };
    struct CurrencyChange {
        int amount = 0;
        bool updateTxt = true;
        bool checkNotifs = true;
    };
    static inline engine::Signal<Currency, int> OnCurrencyEarned;  // a positive amount only
    static inline engine::Signal<const CurrencyChange&> OnGoldaChanged;
    static inline engine::Signal<const CurrencyChange&> OnCoresChanged;
    static inline engine::Signal<const CurrencyChange&> OnSkipitsChanged;

    // A total stays within 0..2147483647: a spend past the balance leaves 0.
    static void AddGolda(int amount, bool updateTxt = true, bool checkNotifs = true);
    static void AddCores(int amount, bool updateTxt = true, bool checkNotifs = true);
    static void AddSkipits(int amount, bool updateTxt = true);
    static void AddPlanetPoints(int amount);

    static inline int golda = 0;
    static inline int cores = 0;
    static inline int skipits = 0;
    static inline int planetPoints = 0;

    static constexpr const char* GOLD_KEY = "s_id010";
    static constexpr const char* CORES_KEY = "s_id011cor";
    static constexpr const char* SKIPITS_KEY = "s_id7k";
    static constexpr const char* PLANET_POINTS_KEY = "s_id0114";
};

}  // namespace game

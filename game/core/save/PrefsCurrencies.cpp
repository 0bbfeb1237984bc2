/*
 * Each Add call clamps the new total into the cached field, emits the earning when the amount is
 * positive, saves the field, then emits the change. Skip-its emit no earning, and planet points
 * emit no change. A change carries the amount asked for, which differs from the real step when the
 * clamp cuts it.
 */
#include "game/core/save/PrefsCurrencies.h"

#include <cstdint>
#include <limits>

namespace game {
namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();

// A currency total stays within 0..2147483647: a spend past the balance leaves 0, an
// addition past the top leaves the top.
int ClampedCurrency(int field, int amount) {
    // Widened to 64 bits before the addition, since an int sum could overflow. Field 5 with amount
    // -8 gives -3, so the total becomes 0.
    const int64_t s = int64_t{field} + amount;
    return s < 0 ? 0 : s > kIntMax ? kIntMax : static_cast<int>(s);
}
}  // namespace

void PrefsCurrencies::AddGolda(int amount, bool updateTxt, bool checkNotifs) {
    golda = ClampedCurrency(golda, amount);
    if (amount > 0) OnCurrencyEarned.Emit(Currency::GOLDA, amount);
    WriteInt(GOLD_KEY, golda, true);
    OnGoldaChanged.Emit({amount, updateTxt, checkNotifs});
}

void PrefsCurrencies::AddCores(int amount, bool updateTxt, bool checkNotifs) {
    cores = ClampedCurrency(cores, amount);
    if (amount > 0) OnCurrencyEarned.Emit(Currency::CORES, amount);
    WriteInt(CORES_KEY, cores, true);
    OnCoresChanged.Emit({amount, updateTxt, checkNotifs});
}

void PrefsCurrencies::AddSkipits(int amount, bool updateTxt) {
    skipits = ClampedCurrency(skipits, amount);
    WriteInt(SKIPITS_KEY, skipits, true);
    OnSkipitsChanged.Emit({amount, updateTxt, true});
}

void PrefsCurrencies::AddPlanetPoints(int amount) {
    planetPoints = ClampedCurrency(planetPoints, amount);
    if (amount > 0) OnCurrencyEarned.Emit(Currency::PLANET_POINTS, amount);
    WriteInt(PLANET_POINTS_KEY, planetPoints, true);
}

}  // namespace game

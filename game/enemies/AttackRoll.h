#pragma once
// Where a monster's attack roll falls, as its entry authors it: the monster's attack kinds in
// its own order, each taken while the roll is below its bound (or at it, for a monster that
// counts the bound in), the last kind for the rest. `full` serves the monster's whole set of
// attacks, `reduced` the set it keeps without what it can lose (its weapon, its flowers). The
// pattern's roll by default: with the weapon below 0.3 a simple blow, below 0.5 a hard one,
// else a shot; without it below 0.6 a simple blow, else a hard one.
#include <array>
#include <cstddef>

namespace game {

struct AttackRoll {
    static constexpr int kMaxBounds = 3;
    struct Bounds {
        std::array<float, kMaxBounds> at{};
        int count = 0;
    };

    // The kind's place in the monster's order, for the roll r in [0, 1].
    int Pick(float r, bool useReduced, bool atOrBelow) const {
        const Bounds& b = useReduced ? reduced : full;
        int i = 0;
        while (i < b.count &&
               (atOrBelow ? r > b.at[static_cast<size_t>(i)] : r >= b.at[static_cast<size_t>(i)]))
            ++i;
        return i;
    }

    // The kind of `kinds` (the monster's order) the roll picks; past the last bound, the last.
    template <class Kind, size_t N>
    Kind PickFrom(float r, bool useReduced, bool atOrBelow, const std::array<Kind, N>& kinds) const {
        const size_t i = static_cast<size_t>(Pick(r, useReduced, atOrBelow));
        return kinds[i < N ? i : N - 1];
    }

    Bounds full{{0.3f, 0.5f}, 2};
    Bounds reduced{{0.6f}, 1};
};

}  // namespace game

#pragma once
// The two-hands integrity that several monsters keep in an enumeration of their own with the
// members BOTH_HANDS, NO_HANDS, LEFT_HAND_MISSING and RIGHT_HAND_MISSING (claws, hands): a hand
// knocked off moves the state one step toward NO_HANDS, one grown back one step toward
// BOTH_HANDS; any other combination leaves it.
namespace game {

class MonsterHands {
public:
    template <class S>
    static S Tossed(S state, bool left) {
        if (state == S::BOTH_HANDS) return left ? S::LEFT_HAND_MISSING : S::RIGHT_HAND_MISSING;
        if (state == (left ? S::RIGHT_HAND_MISSING : S::LEFT_HAND_MISSING)) return S::NO_HANDS;
        return state;
    }
    template <class S>
    static S Restored(S state, bool left) {
        if (state == S::NO_HANDS) return left ? S::RIGHT_HAND_MISSING : S::LEFT_HAND_MISSING;
        if (state == (left ? S::LEFT_HAND_MISSING : S::RIGHT_HAND_MISSING)) return S::BOTH_HANDS;
        return state;
    }
    template <class S>
    static bool Has(S state, bool left) {
        return state == S::BOTH_HANDS || state == (left ? S::RIGHT_HAND_MISSING : S::LEFT_HAND_MISSING);
    }
    template <class S>
    static int Count(S state) {
        return (Has(state, true) ? 1 : 0) + (Has(state, false) ? 1 : 0);
    }
};

}  // namespace game

#pragma once
// The anti-repeat rule of a monster with four attack kinds of its own (values 0 to 3): a kind
// used 3 or more times among the 6 latest is replaced by the least used one, ties falling
// toward the higher value (kind 0 wins only when it is below all three others). The history
// keeps the newest first, like the base's for DamageType, and is emptied at every Prepare.
#include "game/core/MyList.h"

namespace game {

template <class Kind>
class KindHistory {
public:
    static constexpr int COUNTED = 6;

    void Drop() { list.Drop(); }
    int Count(Kind kind) const {
        int n = 0;
        for (int i = 0; i < list.Count() && i < COUNTED; ++i)
            if (list[i] == kind) ++n;
        return n;
    }
    Kind LeastUsed() const {
        const int c0 = Count(static_cast<Kind>(0)), c1 = Count(static_cast<Kind>(1));
        const int c2 = Count(static_cast<Kind>(2)), c3 = Count(static_cast<Kind>(3));
        if (c0 < c1 && c0 < c2 && c0 < c3) return static_cast<Kind>(0);
        if (c1 < c2 && c1 < c3) return static_cast<Kind>(1);
        if (c2 < c3) return static_cast<Kind>(2);
        return static_cast<Kind>(3);
    }
    // The kind to strike; it goes to the front of the history.
    Kind Correct(Kind kind) {
        if (Count(kind) >= 3) kind = LeastUsed();
        list.SetLeaderPos(kind, 0);
        if (list.LastID() < COUNTED - 1) list.SetLastID(list.LastID() + 1);
        return kind;
    }

    MyList<Kind> list{10};
};

}  // namespace game

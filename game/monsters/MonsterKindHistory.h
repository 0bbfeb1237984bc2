#pragma once
// The history of attack kinds that monsters with kinds of their own keep for their anti-repeat
// rule: newest first, at most `keep` entries, the oldest falling off.
#include "game/core/MyList.h"

namespace game {

class MonsterKindHistory {
public:
    template <class T>
    static void PushNewest(MyList<T>& list, T kind, int keep = 6) {
        if (list.Count() < keep) list.Add(kind);
        for (int i = list.Count() - 1; i > 0; --i)
            list[i] = list[i - 1];
        list[0] = kind;
    }
    template <class T>
    static int CountOf(MyList<T>& list, T kind) {
        int n = 0;
        for (int i = 0; i < list.Count(); ++i)
            if (list[i] == kind) ++n;
        return n;
    }
};

}  // namespace game

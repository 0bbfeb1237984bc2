#pragma once
// Integer sums that stop at the ends of the int range instead of wrapping (which is undefined
// for signed ints): counts read from a store or a remote setting can sit at its very top.
#include <limits>

namespace engine {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine

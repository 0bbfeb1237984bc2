#pragma once
// The count kept by the counting allocation functions of CountingNew.h, readable from any
// source file of the program (only one of them may include CountingNew.h).
#include <atomic>

namespace countingnew {
inline std::atomic<long> allocations{0};
}

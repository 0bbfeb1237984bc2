/*
 * The tests connect listeners to a Signal, emit, and check who was called and in what order.
 * Connect returns a Subscription that owns the connection: ending, destroying or overwriting it
 * stops the listener. The cases cover changes made in the middle of an emit, a subscription that
 * outlives its signal, moving one, and the cost of emitting.
 */
#include "engine/scene/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/AllocationCount.h"

using engine::Signal;
using engine::Subscription;

TEST(Signal, CallsListenersInOrderUntilTheirSubscriptionEnds) {
    Signal<int> signal;
    std::string calls;
    Subscription a = signal.Connect([&](int v) { calls += "a" + std::to_string(v); });
    // The optional lets the test destroy this subscription at a chosen moment.
    std::optional<Subscription> b = signal.Connect([&](int v) { calls += "b" + std::to_string(v); });
    signal.Emit(1);
    b.reset();  // destroyed with its owner
    signal.Emit(2);
    a.Disconnect();
    signal.Emit(3);
    EXPECT_EQ(calls, "a1b1a2");
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(Signal, ListenersMayComeAndGoWhileItEmits) {
    Signal<> signal;
    std::string calls;
    Subscription self, later, victim;
    self = signal.Connect([&] {
        calls += "s";
        self.Disconnect();  // its own handler is running
        victim.Disconnect();
        later = signal.Connect([&] { calls += "l"; });
    });
    victim = signal.Connect([&] { calls += "v"; });
    signal.Emit();
    EXPECT_EQ(calls, "s");  // the victim left before its turn; the newcomer waits
    // Self and victim are both gone by now, so the newcomer is the one listener called.
    signal.Emit();
    EXPECT_EQ(calls, "sl");
}

TEST(Signal, ASubscriptionOutlivingItsSignalDoesNothing) {
    Subscription kept;
    {
        Signal<int> signal;
        kept = signal.Connect([](int) {});
    }
    kept.Disconnect();
    EXPECT_FALSE(kept.Connected());
}

TEST(Signal, MovedSubscriptionKeepsListeningAndTheOldOneDropsNothing) {
    Signal<> signal;
    int calls = 0;
    Subscription first = signal.Connect([&] { ++calls; });
    Subscription second = std::move(first);
    // The connection has moved to second, so disconnecting the emptied first must leave it alone.
    first.Disconnect();
    signal.Emit();
    EXPECT_EQ(calls, 1);
    second = Subscription();  // assigning over a live one disconnects it
    signal.Emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, EmitAllocatesNothing) {
    Signal<int, bool> signal;
    long sum = 0;
    Subscription a = signal.Connect([&](int v, bool) { sum += v; });
    Subscription b = signal.Connect([&](int v, bool add) { sum += add ? v : 0; });
    // Read after both connects, so that the difference covers the emits alone.
    const long before = countingnew::allocations.load();
    for (int i = 0; i < 100; ++i)
        signal.Emit(i, true);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    // The numbers 0 to 99 sum to 4950, and both listeners add them because the flag is true.
    EXPECT_EQ(sum, 2 * 4950);
}

#pragma once
// An announcement that a lower floor makes and higher floors listen to, so the one that
// announces never names its listeners. A listener connects once (at its set-up) and keeps the
// returned Subscription as a field: the subscription disconnects when it is destroyed, so a
// component that is destroyed (woken or not) stops listening with it.
//
// Contract:
// - Emit allocates nothing and calls the listeners in the order they connected.
// - A listener may connect or disconnect listeners (itself included) while an Emit runs: one
//   disconnected is not called again, one connected is first called by the next Emit.
// - A Subscription may outlive its Signal (static signals and scene objects end in no fixed
//   order); it then does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect = std::move(other.disconnect);
            other.disconnect = nullptr;
        }
        return *this;
    }
    ~Subscription() { Disconnect(); }

    void Disconnect() {
        if (disconnect) disconnect();
        disconnect = nullptr;
    }
    bool Connected() const { return static_cast<bool>(disconnect); }

private:
    template <class...>
    friend class Signal;
    explicit Subscription(std::function<void()> d) : disconnect(std::move(d)) {}
    std::function<void()> disconnect;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Handler handler) {
        const uint64_t id = ++state->lastId;
        (state->emitting > 0 ? state->pending : state->slots).push_back({id, std::move(handler)});
        std::weak_ptr<State> weak = state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Emit(Args... args) const {
        State& s = *state;
        ++s.emitting;
        // By index: a slot is only marked during an Emit, never moved.
        for (size_t i = 0; i < s.slots.size(); ++i)
            if (s.slots[i].id != 0) s.slots[i].handler(args...);
        if (--s.emitting == 0) s.Settle();
    }

    // Every listener leaves; their subscriptions then do nothing.
    void Clear() {
        state->pending.clear();
        if (state->emitting == 0) {
            state->slots.clear();
            return;
        }
        for (Slot& slot : state->slots)
            slot.id = 0;
    }
    size_t ListenerCount() const {
        size_t n = state->pending.size();
        for (const Slot& slot : state->slots)
            n += slot.id != 0 ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        uint64_t id = 0;  // 0: disconnected during an Emit, dropped when it ends
        Handler handler;
    };
    struct State {
        std::vector<Slot> slots;
        std::vector<Slot> pending;  // connected during an Emit
        uint64_t lastId = 0;
        int emitting = 0;

        void Remove(uint64_t id) {
            for (auto* list : {&slots, &pending})
                for (size_t i = 0; i < list->size(); ++i)
                    if ((*list)[i].id == id) {
                        if (emitting > 0 && list == &slots)
                            (*list)[i].id = 0;
                        else
                            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                        return;
                    }
        }
        void Settle() {
            std::erase_if(slots, [](const Slot& slot) { return slot.id == 0; });
            for (Slot& slot : pending)
                slots.push_back(std::move(slot));
            pending.clear();
        }
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine

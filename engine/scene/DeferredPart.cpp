/*
 * Builds scene parts on demand, using a state per part and one shared list of waiting parts.
 * SetBuilder lists a part; Ensure unlists it, builds it, then runs any set-up WhenBuilt kept. The
 * list holds bare pointers, so a dying part must leave it.
 */
#include "engine/scene/DeferredPart.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {
// In the order the parts were declared waiting; a part leaves it when its build starts. Never
// destroyed, so a part that outlives main's end can still leave it.
std::vector<DeferredPart*>& Waiting() {
    static auto* parts = new std::vector<DeferredPart*>();
    return *parts;
}
}  // namespace

DeferredPart::~DeferredPart() {
    if (state == State::WAITING) Unlist();
}

void DeferredPart::Unlist() {
    std::vector<DeferredPart*>& parts = Waiting();
    const auto it = std::find(parts.begin(), parts.end(), this);
    // After ResetStatics a part can be WAITING yet unlisted, so finding nothing is normal.
    if (it != parts.end()) parts.erase(it);
}

void DeferredPart::SetBuilder(std::function<void()> b) {
    // Leaving first prevents a double entry; a re-registered part moves to the back.
    if (state == State::WAITING) Unlist();
    if (!b) {
        Log::Error(name + ": no builder was registered for it; it stays unbuilt");
        builder = nullptr;
        state = State::NO_BUILDER;
        return;
    }
    builder = std::move(b);
    state = State::WAITING;
    Waiting().push_back(this);
}

void DeferredPart::WhenBuilt(std::function<void()> setUp) {
    if (state == State::BUILT) {
        if (setUp) setUp();
        return;
    }
    setUpLater = std::move(setUp);
}

bool DeferredPart::Ensure() {
    if (state != State::WAITING) return Built();
    Unlist();
    state = State::BUILDING;
    std::function<void()> build = std::move(builder);
    builder = nullptr;
    build();
    // Checked after the build, so a set-up the builder itself registers also runs.
    if (setUpLater) {
        std::function<void()> setUp = std::move(setUpLater);
        setUpLater = nullptr;
        state = State::SETTING_UP;
        setUp();
    }
    state = State::BUILT;
    return true;
}

void DeferredPart::EnsureAll() {
    std::vector<DeferredPart*>& parts = Waiting();
    // Ensure unlists the front before building: with A, B waiting and A's build adding C, the
    // order is A, B, C.
    while (!parts.empty())
        parts.front()->Ensure();
}

void DeferredPart::ResetStatics() {
    Waiting().clear();
}

}  // namespace engine

#pragma once
// A part of the scene built the first time it is needed instead of at start-up, so start-up pays
// only for what the player sees. Three hands meet here, each once:
// - the owner (a screen, a monster) declares the part as a field, named for the log, and says
//   from its Awake or Init what sets the part up once it exists (WhenBuilt);
// - content, in the builder's own file, hands over what builds it (SetBuilder); a part given no
//   builder is built with its owner;
// - every reader calls Ensure before it touches the part.
// The set-up runs once the owner is ready and the part exists, whichever comes last, so no owner
// keeps flags of its own. Parts still waiting are listed, so a survey of the whole scene (an
// input script's button names) builds them all in the order content declared them.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class DeferredPart {
public:
    explicit DeferredPart(std::string name) : name(std::move(name)) {}
    ~DeferredPart();
    DeferredPart(const DeferredPart&) = delete;
    DeferredPart& operator=(const DeferredPart&) = delete;

    // The part now waits for its first need. An empty builder is a builder that could not be
    // found: one line says so, and the part stays unbuilt (its set-up never runs).
    void SetBuilder(std::function<void()> b);
    // Runs setUp now when the part exists, else right after its build (a later call replaces an
    // earlier one still waiting).
    void WhenBuilt(std::function<void()> setUp);
    // Builds the part on its first need and runs the owner's set-up; true once the part exists.
    // A builder that asks for its own part again finds it under way (false) and is not run twice.
    bool Ensure();
    bool Built() const { return state == State::BUILT || state == State::SETTING_UP; }
    // Has a builder that has not run yet.
    bool Pending() const { return state == State::WAITING; }
    // Only while the set-up kept for the build runs: the owner's own start-up ran without it.
    bool SettingUpLate() const { return state == State::SETTING_UP; }

    // Every part still waiting, including those that building others declares.
    static void EnsureAll();
    // Forgets the waiting list; the parts themselves keep their builders.
    static void ResetStatics();

    const std::string name;

private:
    enum class State { BUILT, WAITING, BUILDING, SETTING_UP, NO_BUILDER };
    void Unlist();

    State state = State::BUILT;
    std::function<void()> builder;
    std::function<void()> setUpLater;
};

}  // namespace engine

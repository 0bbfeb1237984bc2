#pragma once
// A part of the scene built the first time it is needed instead of at start-up. The content
// layer hands the part's builder to the controller that owns it; the controller asks for the
// part before it first touches it, so start-up pays only for what the player sees.
#include <functional>
#include <utility>

namespace engine {

class DeferredPart {
public:
    void SetBuilder(std::function<void()> b) { builder = std::move(b); }

    // Builds the part unless it is built already (or has no builder). A builder that asks for
    // its own part again finds it under way and is not run twice.
    void Ensure() {
        if (!builder) return;
        std::function<void()> build = std::move(builder);
        builder = nullptr;
        build();
    }

    bool Pending() const { return static_cast<bool>(builder); }

private:
    std::function<void()> builder;
};

}  // namespace engine

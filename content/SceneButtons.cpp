/*
 * Indexes the scene's pointer targets under readable names, so that a caller can turn a name into
 * an id, then ask for its screen centre or whether it shows. The index is taken once, at
 * construction, so targets created later are missing from it. An id is a position in that list,
 * yet Centre and Shown answer for all entries sharing its name.
 */
#include "content/SceneButtons.h"

#include "engine/scene/World.h"
#include "engine/ui/PointerTarget.h"

namespace content {

namespace {
constexpr std::string_view kButtonWord = "Button";
// Objects that only hold a button in place take their name from the object they belong to.
bool IsPlainHolder(const std::string& name) {
    return name == kButtonWord || name == "Wrapper";
}
}  // namespace

SceneButtons::SceneButtons(engine::World& world) {
    std::vector<engine::PointerTarget*> targets;
    world.FindObjectsOfType(targets, true);
    for (engine::PointerTarget* target : targets) {
        engine::GameObject& go = target->GetGameObject();
        auto* rect = go.GetComponent<engine::RectTransform>();
        if (!rect || !rect->RootCanvas()) continue;
        std::string name = go.name;
        // Climbs until a telling name turns up: "Wrapper" under "Button" under "ButtonShop" is
        // indexed as "ButtonShop". Running out of parents leaves a plain name, and the target is
        // skipped.
        for (engine::Transform* up = go.GetTransform().Parent(); up && IsPlainHolder(name); up = up->Parent())
            name = up->GetGameObject().name;
        if (IsPlainHolder(name)) continue;
        entries.push_back({name, rect, rect->GetScreenRect().Center()});
    }
}

int SceneButtons::Find(std::string_view name) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string_view own = entries[i].name;
        // Lets "Shop" find "ButtonShop". The size test keeps a lone "Button" from matching an
        // empty name.
        const bool bare = own.size() > kButtonWord.size() && own.starts_with(kButtonWord) &&
                          own.substr(kButtonWord.size()) == name;
        if (own == name || bare) return static_cast<int>(i);
    }
    return -1;
}

// Prefers the first active namesake, then the first that still has its rect, then the centre
// stored at indexing. An id out of range gives a default vector.
engine::Vector2 SceneButtons::Centre(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= entries.size()) return {};
    const Entry& named = entries[static_cast<size_t>(id)];
    const Entry* best = nullptr;
    for (const Entry& e : entries) {
        if (e.name != named.name || !e.rect) continue;
        if (!best) best = &e;
        if (e.rect->GetGameObject().ActiveInHierarchy()) {
            best = &e;
            break;
        }
    }
    return best ? best->rect->GetScreenRect().Center() : named.indexedCentre;
}

bool SceneButtons::Shown(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= entries.size()) return false;
    const std::string& name = entries[static_cast<size_t>(id)].name;
    for (const Entry& e : entries)
        if (e.name == name && e.rect && e.rect->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

}  // namespace content

/*
 * Lets input scripts address buttons by name: the constructor walks the world once and stores
 * name, rectangle and centre, Find turns a name into an index into that list, and the other
 * methods take this index as their id. An id stands for a name rather than for one object: the
 * lookups go from the entry to its name and search the list again, so that the copy on show is
 * used. The list does not change after construction, which keeps ids valid.
 */
#include "content/run/SceneButtons.h"

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Rect.h"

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
        // Climbs while the name is a plain holder: a Button under a Wrapper under "Shop" ends as
        // "Shop". If the top is reached with a plain name still, the target is left out.
        for (engine::Transform* up = go.GetTransform().Parent(); up && IsPlainHolder(name); up = up->Parent())
            name = up->GetGameObject().name;
        if (IsPlainHolder(name)) continue;
        entries.push_back({name, rect, rect->GetScreenRect().Center()});
    }
}

int SceneButtons::Find(std::string_view name) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string_view own = entries[i].name;
        // A script may say "Play" for "ButtonPlay"; the first entry in list order that fits wins.
        const bool bare = own.size() > kButtonWord.size() && own.starts_with(kButtonWord) &&
                          own.substr(kButtonWord.size()) == name;
        if (own == name || bare) return static_cast<int>(i);
    }
    return -1;
}

engine::Vector2 SceneButtons::Centre(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= entries.size()) return {};
    const Entry& named = entries[static_cast<size_t>(id)];
    const Entry* best = nullptr;
    for (const Entry& e : entries) {
        if (e.name != named.name || !e.rect) continue;
        // The first live entry is the fallback; an active one replaces it and ends the search.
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

bool SceneButtons::ReachablePoint(int id, engine::Vector2& point) const {
    if (id < 0 || static_cast<size_t>(id) >= entries.size()) return false;
    const std::string& name = entries[static_cast<size_t>(id)].name;
    const engine::RectTransform* rect = nullptr;
    for (const Entry& e : entries)
        if (e.name == name && e.rect && e.rect->GetGameObject().ActiveInHierarchy()) {
            rect = e.rect.Get();
            break;
        }
    if (!rect) return false;
    const engine::Rect r = rect->GetScreenRect();
    // The centre first, then rings of points toward the edges.
    constexpr float kSteps[] = {0.0f, 0.25f, 0.4f};
    constexpr float kDirs[][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const float step : kSteps)
        for (const auto& d : kDirs) {
            // On a button 100 wide the rings lie 25 and 40 sideways from the centre, short of the
            // edge at 50; their diagonal points are 17.5 and 28 off.
            const engine::Vector2 p{r.Center().x + d[0] * step * r.width, r.Center().y + d[1] * step * r.height};
            const engine::EventSystem::Hit hit = engine::EventSystem::Raycast(p);
            // The hit may be a child of the button, so its parents are climbed until the button's
            // own transform is met.
            for (const engine::Transform* t = hit.target ? &hit.target->GetTransform() : nullptr; t; t = t->Parent())
                if (t == &rect->GetTransform()) {
                    point = p;
                    return true;
                }
            if (step == 0.0f) break;  // the centre is one point
        }
    return false;
}

}  // namespace content

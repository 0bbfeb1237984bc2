/*
 * Keeps the list of enabled canvases, works out the scale between screen pixels and canvas units,
 * and hands out the root canvases in drawing order. OnEnable and OnDisable maintain the list, and
 * RootCanvases filters and sorts it afresh on each call. Awake makes sure of a RectTransform and
 * of the event system.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
    EventSystem::Install();
}

void Canvas::OnEnable() {
    // Enabling a canvas again gives it a new, higher number, so it moves above others of equal
    // sortingOrder.
    order = ++serial;
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

void Canvas::ResetStatics() {
    enabledCanvases.clear();
    sortedRoots.clear();
    serial = 0;
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    const float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float lw = std::log2(sw / referenceResolution.x), lh = std::log2(sh / referenceResolution.y);
    // The blend is between logarithms: a 2160 x 1920 screen on a 1080 x 1920 reference has lw = 1
    // and lh = 0, so m = 0.5 gives 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::size() const {
    if (!IsScreenSpace()) {
        const auto* rt = GetGameObject().GetComponent<RectTransform>();
        return rt ? rt->sizeDelta : Vector2();
    }
    const float k = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / k, static_cast<float>(Screen::Height()) / k};
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

const std::vector<Canvas*>& Canvas::RootCanvases() {
    sortedRoots.clear();
    for (Canvas* c : enabledCanvases)
        if (c->IsRootCanvas()) sortedRoots.push_back(c);
    // Creation order breaks every tie, so a plain sort gives the stable order, and sorts in place
    // where a stable sort takes a buffer from the heap on every touch that is hit-tested.
    std::sort(sortedRoots.begin(), sortedRoots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->order < b->order;
    });
    // The next call refills this same vector, so a caller must not hold the reference across one.
    return sortedRoots;
}

}  // namespace engine

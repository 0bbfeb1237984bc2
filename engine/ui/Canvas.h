#pragma once
// The root of a user interface. Its rectangle fills the screen; its units are chosen so the
// reference resolution fits the screen (scaled by width, by height, or between, in log
// space as engines do). Root canvases are drawn in sortingOrder, then creation order, so
// a later one lies on top for touches too.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas size in its own units (width, height).
    Vector2 size() const;
    // True when no canvas lies above it; nested canvases are laid out as plain elements.
    bool IsRootCanvas() const;

    // The enabled root canvases, bottom first.
    static const std::vector<Canvas*>& RootCanvases();
    static void ResetStatics();

    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0: scale by width, 1: by height
    int sortingOrder = 0;

private:
    static inline std::vector<Canvas*> enabledCanvases;  // in enabling order
    static inline std::vector<Canvas*> sortedRoots;
    static inline unsigned serial = 0;
    unsigned order = 0;
};

}  // namespace engine

#pragma once
// The small end panel of the first levels: a Next button after a win, a Retry button after
// a loss (with its retry or its back caption).
#include "engine/scene/Behaviour.h"

namespace game {

class MenuGamover : public engine::Behaviour {
public:
    void Awake() override;

    // Ignored unless the panel is hidden.
    void Show(bool next, bool retryOrBack_txt);
    void OnNextPressed();
    void OnRetryPressed();

    static inline engine::Ref<MenuGamover> inst;
    bool shown = false;
    bool nextShown = false;
    bool retryCaption = false;
    int shows = 0;
};

}  // namespace game

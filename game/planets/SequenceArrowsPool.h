#pragma once
// The arrows of one planet's sequences: free ones and ones in use. A slot that keeps its own
// arrow between two shows claims it back from the free list, so no arrow serves two slots. A
// pool that runs out copies one arrow shared by every pool: the first arrow of the first pool.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"

namespace game {

class ArrowRenderer;

class SequenceArrowsPool : public engine::Behaviour {
public:
    // Every arrow among the descendants, inactive ones included, becomes free.
    void Init();
    // Every arrow in use goes off and back to the free list.
    void Prepare();
    // The last free arrow, or a new one when none is free; inactive, and in use.
    ArrowRenderer* GetArrow();
    // Takes the arrow out of the free list for the slot that holds it; false when it is not
    // free (another slot has it now).
    bool Reclaim(ArrowRenderer* arrow);

    MyList<ArrowRenderer*> freeArrows{10};
    MyList<ArrowRenderer*> arrowsInUse{10};
    static inline engine::Ref<ArrowRenderer> arrowTemplate;
    static void ResetStatics() { arrowTemplate = nullptr; }
};

}  // namespace game

#pragma once
// The black knight's horns: a standard body part that sounds like bone and never cancels the
// knight's attack (every hit, the breaking one too, answers 2). A composite horn part that
// falls apart shows no broken base, and when it breaks it stays counted as on.
#include "game/enemies/EnemyModule.h"

namespace game {

class BlackKnightHorns : public EnemyModule {
public:
    uint8_t HitHighlighted(float damage) override;
};

}  // namespace game

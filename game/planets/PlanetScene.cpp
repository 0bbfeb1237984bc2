#include "game/planets/PlanetScene.h"

#include "game/battle/Background.h"

namespace game {

Background* PlanetScene::GetBackgroundByID(int bgID) const {
    for (const engine::Ref<Background>& b : backgrounds)
        if (b && b->tupleID.second == bgID) return b.Get();
    for (const engine::Ref<Background>& b : backgrounds)
        if (b) return b.Get();
    return nullptr;
}

}  // namespace game

/*
 * Publishes the node through `inst` as soon as it awakes.
 */
#include "game/battle/SliderParent.h"

namespace game {

void SliderParent::Awake() {
    inst = this;
}

}  // namespace game

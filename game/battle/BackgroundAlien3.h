#pragma once
// An alien world with turning clouds and a flying saucer.
#include "game/battle/BackgroundAlienSky.h"

namespace game {

class BackgroundAlien3 : public BackgroundAlienSky {};

}  // namespace game

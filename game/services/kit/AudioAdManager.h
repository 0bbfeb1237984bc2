#pragma once
// The audio-advert service's manager. It registers its play operations on the facade, but
// nothing in the game asks for an audio advert, so none ever plays; alive, it still counts
// the interstitial gate (once a frame, with any other manager).
#include "game/services/kit/AdvertisementManager.h"

namespace game {

class AudioAdManager : public AdvertisementManager {
public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game

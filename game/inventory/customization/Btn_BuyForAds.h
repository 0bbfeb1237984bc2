#pragma once
// The advert unlock button of a cell: it shows the video icon, or the ticket icon while the
// player holds skip-it tickets, which pay for the view instead.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class Btn_BuyForAds : public engine::Behaviour {
public:
    void checkSkipits(bool hasSkipits);

    engine::Ref<engine::GameObject> go_adsIcon;
    engine::Ref<engine::GameObject> go_skipitsIcon;
    engine::Ref<engine::Button> button;
};

}  // namespace game

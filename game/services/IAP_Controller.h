#pragma once
// The shop. So far the texts of its watch-a-video combo offer and its skip-it icon.
#include <string>
#include "engine/scene/Behaviour.h"

namespace game {

class IAP_Controller : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // Writes the combo's coins and cores into its four texts.
    void UpdateRVcomboTxt();
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<IAP_Controller> inst;
    bool inited = false;
    bool showsSkipitsIcon = false;
    std::string comboCoinsText;
    std::string comboCoresText;
    std::string comboCoinsText_popup;
    std::string comboCoresText_popup;
};

}  // namespace game

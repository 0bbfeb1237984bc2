#pragma once
// The short toast through which failures reach the player. So far it keeps the text it was
// asked to show; it is not drawn.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class OopsMsg : public engine::Behaviour {
public:
    void Awake() override;

    // effectTime <= 0: the toast's own time; startY: the height it rises from.
    void ShowUp(const std::string& msg, float effectTime, float startY);

    static void ResetStatics();

    static inline engine::Ref<OopsMsg> inst;
    std::string shownMsg;
    float shownStartY = 0.0f;
};

}  // namespace game

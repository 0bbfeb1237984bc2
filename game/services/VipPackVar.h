#pragma once
// A VIP reward popup inside the VIP popup's reward frame. The goods are in the balance the
// moment it opens; it shows them with the time to the next daily reward, and its close hands
// them to the fly-in. The base runs the opening, closing and timing, shared with the VIP
// popup's state; the daily and weekly popups fill in their faces and pop-ins.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class VipPack;

class VipPackVar : public engine::Behaviour {
public:
    void Init();
    void HideDown();
    void Deact();

    engine::Ref<engine::Text> text_timer;
    // The header's animator (the popup's own) and the id of its first parameter, a trigger
    // fired once the popup has opened.
    engine::Ref<engine::Animator> animator_header;
    int animateShowCondition = 0;
    TweenValue tween_showHide;
    bool isCurrent = false;  // the popup the VIP popup shows

protected:
    virtual void InitFaces() = 0;
    // Showing has ended: the icons pop in.
    virtual void OnShown() = 0;
    virtual void StopFaces() = 0;
    // The opening shared by both popups, once the goods are in.
    void Open(VipPack& pack);

private:
    void OnShowHideFinished();
};

}  // namespace game

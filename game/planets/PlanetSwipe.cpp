/*
 * Turns a press and release on the area's button into one carousel step and then informs
 * PlanetsMenu. Init has to run first, as it records the image colours, wires the tween and the
 * button, and leaves the object hidden. ShowUp starts a fade, and input opens when that fade
 * completes and sets ON. OnTouchDown leaves the start position and the arrow for OnTouchUp to
 * judge.
 */
#include "game/planets/PlanetSwipe.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;
}

void PlanetSwipe::Init() {
    flowChecker = FlowChecker();
    colors.clear();
    for (const engine::Ref<engine::Image>& image : images)
        colors.push_back(image ? image->color : engine::Color::White());
    InitArrowsShake();
    tween_showHide = TweenValue(
        0.25f,
        [this](float v) {
            // Only alpha follows the tween; the recorded colours supply the rest.
            for (size_t i = 0; i < images.size() && i < colors.size(); ++i)
                if (images[i]) images[i]->color = {colors[i].r, colors[i].g, colors[i].b, v};
        },
        &Easing::InOutQuad::inst);
    tween_showHide.onPrepared = [this] {
        if (tween_showHide.direction != Tween::Direction::FORWARD) return;
        GetGameObject().SetActive(true);
        ArrowsAtRest();
    };
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::BACKWARD) {
            StopArrowsShake();
            GetGameObject().SetActive(false);
        } else {
            flowChecker.currState = FS::ON;
            StartArrowsShake();
        }
    };
    if (MyButton* b = button.Get()) {
        b->onDown = [this] {
            if (button) OnTouchDown(button->lastPos_down);
        };
        b->onUp = [this] {
            if (button) OnTouchUp(button->lastPos_up);
        };
    }
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

void PlanetSwipe::ShowUp() {
    if (flowChecker.currState != FS::OFF) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.startState = Tween::State::DELAY;
    tween_showHide.SetDelay(0.3f);
    tween_showHide.Start();
    lastPosX_touched = 0.0f;
    arrowTouched = -1;
}

void PlanetSwipe::HideDown() {
    if (flowChecker.currState == FS::OFF) return;
    // OFF is set before the fade runs, so touches are refused at once; the object is deactivated
    // when the fade completes.
    flowChecker.currState = FS::OFF;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.startState = Tween::State::INIT;
    tween_showHide.SetDelay(0.0f);
    tween_showHide.Start();
}

float PlanetSwipe::WorldX(engine::Vector2 p) const {
    return guiCamera ? guiCamera->ScreenToWorldPoint({p.x, p.y, 0.0f}).x : p.x;
}

bool PlanetSwipe::Accepts() const {
    const PlanetsMenu* menu = PlanetsMenu::inst.Get();
    return flowChecker.currState == FS::ON && menu && menu->CanClick();
}

void PlanetSwipe::OnTouchDown(engine::Vector2 p) {
    if (!Accepts()) return;
    lastPosX_touched = WorldX(p);
    if (rt_tapLeft && rt_tapLeft->GetScreenRect().Contains(p))
        arrowTouched = 1;
    else if (rt_tapRight && rt_tapRight->GetScreenRect().Contains(p))
        arrowTouched = 2;
    else
        arrowTouched = -1;
}

void PlanetSwipe::OnTouchUp(engine::Vector2 p) {
    // Checked again on release, since the screen may have become busy after the press.
    if (!Accepts()) return;
    PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    PlanetsMenu* menu = PlanetsMenu::inst.Get();
    const float x = WorldX(p);
    // A tap is a finger that came up where it went down: a plain distance, so a swipe across
    // the middle is no tap.
    if (std::fabs(x - lastPosX_touched) < SAME_X_OFFSET) {
        // A tap beside both arrows ends here, so the menu is not told and an open mission card
        // stays.
        if (arrowTouched == -1) return;
        if (planets) planets->TogglePlanet(arrowTouched == 2);
    } else if (planets) {
        // Pressed at 1.0 and released at 3.0, the finger moved right, which passes false, the same
        // as the left arrow.
        planets->TogglePlanet(!(x > lastPosX_touched));
    }
    if (menu) menu->OnScreenTapOrSwipe();
}

}  // namespace game

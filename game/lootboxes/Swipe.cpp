/*
 * Turns a finger's press and release into a move to the neighbouring shop. OnFingerDown remembers
 * where the touch began and which arrow it hit, OnFingerUp tells a tap from a swipe, and Select
 * passes the choice to the scene and then the menu. flowChecker gates both touch handlers through
 * CanAct, while one tween fades the images in and out. Init has to run first, since it records the
 * image colours and the arrows' positions.
 */
#include "game/lootboxes/Swipe.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void Swipe::Init() {
    colors.clear();
    // A missing image still gets an entry, so colors and images keep matching indices.
    for (const auto& img : images) colors.push_back(img ? img->color : engine::Color::White());
    tween_showHide = TweenValue(0.25f, [this](float v) {
        for (size_t i = 0; i < images.size() && i < colors.size(); ++i)
            if (engine::Image* img = images[i].Get()) img->color = {colors[i].r, colors[i].g, colors[i].b, v};
    }, &Easing::InOutQuad::inst);
    tween_showHide.onPrepared = [this] {
        if (tween_showHide.direction != Tween::Direction::FORWARD) return;
        GetGameObject().SetActive(true);
        ArrowsAtRest();
    };
    // The state becomes ON only when the fade-in ends, so touches during the fade are ignored.
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) {
            flowChecker.currState = FlowChecker::FlowState::ON;
            StartArrowsShake();
        } else {
            StopArrowsShake();
            GetGameObject().SetActive(false);
        }
    };
    InitArrowsShake();
    // The touch targets are read once here; an arrow moved later would need them read again.
    arrowLeftX = ArrowX(wrapper_leftArrow.Get());
    arrowRightX = ArrowX(wrapper_rightArrow.Get());
    flowChecker.currState = FlowChecker::FlowState::OFF;
    GetGameObject().SetActive(false);
}

void Swipe::ShowUp() {
    if (flowChecker.currState != FlowChecker::FlowState::OFF) return;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.Start(0.3f);
    lastPosX_touched = 0.0f;
    arrowTouched = -1;
}

void Swipe::HideDown() {
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    // OFF is set at the start of the fade-out, unlike in ShowUp's direction. Touches are refused
    // at once, and a new ShowUp can turn the fade around before it ends.
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.Start(0.0f);
}

float Swipe::ToWorldX(engine::Vector2 screenPos) const {
    const engine::Camera* cam = guiCamera.Get();
    return cam ? cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 10.0f}).x : screenPos.x / PIXELS_PER_UNIT;
}

// Follows the same choice as ToWorldX, so touches and arrows are measured in one space. Without a
// camera, a pivot at pixel 250 becomes 250 / 100 = 2.5.
float Swipe::ArrowX(const engine::Transform* arrow) const {
    if (!arrow) return 0.0f;
    if (guiCamera) return arrow->Position().x;
    const auto* rt = arrow->GetGameObject().GetComponent<engine::RectTransform>();
    return rt ? rt->PivotScreenPosition().x / PIXELS_PER_UNIT : arrow->Position().x;
}

bool Swipe::CanAct() const {
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    return flowChecker.currState == FlowChecker::FlowState::ON && menu && menu->CanChangeBoxType();
}

void Swipe::OnFingerDown(float worldX) {
    if (!CanAct()) return;
    lastPosX_touched = worldX;
    // 1 stands for the left arrow, 2 for the right and -1 for neither. With the left arrow at -3,
    // a touch at -2.5 is 0.5 away and hits it. The left one wins if both are in reach.
    if (std::fabs(worldX - arrowLeftX) < ARROWS_TOUCH_X_OFFSET)
        arrowTouched = 1;
    else if (std::fabs(worldX - arrowRightX) < ARROWS_TOUCH_X_OFFSET)
        arrowTouched = 2;
    else
        arrowTouched = -1;
}

void Swipe::OnFingerUp(float worldX) {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    // The menu hears of the release even when the switcher itself may not act.
    if (menu) menu->OnTapComplete();
    // CanAct is true only when the menu exists, which is why menu is used unchecked below.
    if (!CanAct()) return;
    const LootBoxSubMenu* curr = menu->currBuyModule.Get();
    if (!curr) return;
    // From 1.0 to 1.3 is a tap, which counts only on an arrow. From 1.0 to 1.5 is a swipe to the
    // right, which brings the left neighbour.
    if (std::fabs(worldX - lastPosX_touched) < SAME_X_OFFSET) {
        if (arrowTouched == 2) Select(curr->rightMenu.Get(), true);
        if (arrowTouched == 1) Select(curr->leftMenu.Get(), true);
        return;
    }
    Select(worldX > lastPosX_touched ? curr->leftMenu.Get() : curr->rightMenu.Get(), false);
}

void Swipe::Select(LootBoxSubMenu* neighbour, bool byArrowTap) {
    // A shop without that neighbour selects nothing.
    if (!neighbour) return;
    if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get())
        scene->SelectBox(neighbour->lootBoxType, byArrowTap);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->SwitchToSubMenu(neighbour);
}

}  // namespace game

/*
 * Plays the description's entry and exit with two tweens whose completion callbacks carry the flow
 * on. ShowUp starts the header at once and the chances 0.24 s later; the header's landing calls in
 * the banner and the chances' landing starts the ray. On the way out the chances' end, not the
 * header's, sets OFF and deactivates the object.
 */
#include "game/lootboxes/LootBoxDescription.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuarantee.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;
using Dir = Tween::Direction;

LootGuarantee* Banner() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    return menu ? menu->lootGuarantee.Get() : nullptr;
}
}  // namespace

void LootBoxDescription::Init() {
    if (engine::RectTransform* h = rt_header.Get()) {
        // Init has to find the header at its resting place. One resting at y = -40 gives an offset
        // of -250, so v = 0 puts it at 210 and v = 1 back at -40.
        headerX = h->anchoredPosition.x;
        headerOffsetY = h->anchoredPosition.y - HEADER_HIDDEN_POS_Y;
    }
    tween_showHide_header = TweenValue(TIME_IN, [this](float v) {
        if (engine::RectTransform* h = rt_header.Get())
            h->anchoredPosition = {headerX, HEADER_HIDDEN_POS_Y + headerOffsetY * v};
    }, &Easing::InOutQuad::inst);
    tween_showHide_header.onComplete = [this] {
        if (tween_showHide_header.direction != Dir::FORWARD) return;
        if (LootGuarantee* banner = Banner()) banner->ShowUp();
    };
    tween_showHide_chances = TweenValue(TIME_IN, [this](float v) {
        if (engine::RectTransform* c = rt_chances.Get()) c->GetTransform().localScale = {v, v, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_showHide_chances.onComplete = [this] {
        if (tween_showHide_chances.direction == Dir::FORWARD) {
            tween_bgRay.Start();
            return;
        }
        tween_bgRay.Break();
        flowChecker.currState = FS::OFF;
        GetGameObject().SetActive(false);
    };
    tween_bgRay = TweenValue(TIME_RAY, [this](float v) { PlaceRay(v); });
    tween_bgRay.looping = Tween::Looping::REPEAT;
    tween_bgRay.SetDelay(RAY_PAUSE);
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

void LootBoxDescription::PlaceRay(float v) {
    if (engine::RectTransform* ray = rt_chancesBgRay.Get())
        ray->anchoredPosition = {RAY_START_X + RAY_DELTA_X * v, ray->anchoredPosition.y};
}

void LootBoxDescription::ShowUp() {
    GetGameObject().SetActive(true);
    flowChecker.currState = FS::ON;
    // A ray left over from an earlier show would go on sweeping while the chances are still at
    // zero scale.
    tween_bgRay.Break();
    PlaceRay(0.0f);
    if (engine::RectTransform* c = rt_chances.Get()) c->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    tween_showHide_header.direction = Dir::FORWARD;
    tween_showHide_header.SetTime(TIME_IN);
    tween_showHide_header.Start();
    tween_showHide_chances.direction = Dir::FORWARD;
    tween_showHide_chances.SetTime(TIME_IN);
    tween_showHide_chances.Start(CHANCES_SHOW_UP_DELAY);
}

void LootBoxDescription::HideDown() {
    // ShowUp sets ON at once, so a hide during the entry is accepted, while a repeated hide is
    // refused and leaves the banner alone.
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    if (LootGuarantee* banner = Banner()) banner->HideDown();
    tween_showHide_header.direction = Dir::BACKWARD;
    tween_showHide_header.SetTime(TIME_OUT);
    tween_showHide_header.Start();
    tween_showHide_chances.direction = Dir::BACKWARD;
    tween_showHide_chances.SetTime(TIME_OUT);
    tween_showHide_chances.Start(0.0f);
}

}  // namespace game

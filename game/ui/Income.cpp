/*
 * Runs the popup through the states of flowChecker: Show sets FLOW_TO_ON and fades the panel in,
 * OnFadeComplete then starts the elements' pop-ins, and the last of these calls
 * OnLastElementShown, which sets ON and starts the stay timer. The timer, the close button or a
 * tap leads to HideDown, which plays the same fade backwards beside the elements' own fades, until
 * OnFadeComplete sets OFF and deactivates the object. Since the fade tweens serve both ways, their
 * callbacks look at the state to know which way they are going. Init must run before any show.
 */
#include "game/ui/Income.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/ui/Income_receivedElement.h"

namespace game {

using FS = FlowChecker::FlowState;

void Income::Init() {
    inst = this;
    flowChecker = FlowChecker{};
    rt = GetComponent<engine::RectTransform>();
    images_var1.clear();
    colors_var1.clear();
    if (go_var1) {
        for (engine::Image* img : go_var1->GetComponentsInChildren<engine::Image>(true)) {
            // Image and colour share an index. The list is taken here, so elements put into the
            // grid by a later show are not in it and fade by their own tweens.
            images_var1.emplace_back(img);
            colors_var1.push_back(img->color);
        }
        gridLayout_var1 = go_var1->GetComponentInChildren<engine::GridLayoutGroup>(true);
        if (gridLayout_var1) {
            trans_gridLayout_var1 = &gridLayout_var1->GetTransform();
            rt_gridLayout_var1 = gridLayout_var1->GetComponent<engine::RectTransform>();
        }
    }
    if (go_var2) {
        image_var2 = go_var2->GetComponentInChildren<engine::Image>(true);
        if (image_var2) color_var2 = image_var2->color;
        gridLayout_var2 = go_var2->GetComponentInChildren<engine::GridLayoutGroup>(true);
        if (gridLayout_var2) {
            trans_gridLayout_var2 = &gridLayout_var2->GetTransform();
            rt_gridLayout_var2 = gridLayout_var2->GetComponent<engine::RectTransform>();
        }
    }
    if (img_btn) {
        color_btn = img_btn->color;
        if (auto* btn = img_btn->GetGameObject().GetComponentInChildren<engine::Button>(true))
            btn->onClick = [this] { OnCloseClick(); };
    }

    tween_showHide_var1 = TweenValue(SHOW_HIDE_TIME, [this](float p) { FadeStep_var1(p); });
    tween_showHide_var2 = TweenValue(SHOW_HIDE_TIME, [this](float p) { FadeStep_var2(p); });
    for (TweenValue* t : {&tween_showHide_var1, &tween_showHide_var2}) {
        t->onStartDelayComplete = [this] {
            // The object stays inactive through the start delay; the check keeps a hide from
            // activating it.
            if (flowChecker.currState == FS::FLOW_TO_ON) GetGameObject().SetActive(true);
        };
        t->onComplete = [this] { OnFadeComplete(); };
    }
    // A bare timer without a step function; Show sets its length to the stay.
    tween_waitAndHide = TweenValue(1.0f, nullptr);
    tween_waitAndHide.startState = Tween::State::DELAY;
    tween_waitAndHide.onComplete = [this] { HideDown(false); };
    incomeElements = MyList<engine::Ref<Income_receivedElement>>(5);
    GetGameObject().SetActive(false);
}

void Income::PrepareAndShow_var1(const std::vector<Income_receivedElement*>& newIncomeElements, float posY,
                                 float spacing, float waitAndHideTime, float height, float startDelay) {
    Show(1, newIncomeElements, posY, spacing, waitAndHideTime, height, startDelay);
}

void Income::PrepareAndShow_var2(const std::vector<Income_receivedElement*>& newIncomeElements, float posY,
                                 float spacing, float waitAndHideTime, float height, float startDelay) {
    Show(2, newIncomeElements, posY, spacing, waitAndHideTime, height, startDelay);
}

void Income::PrepareAndShow_var2(Income_receivedElement* newIncomeElement, float posY, float spacing,
                                 float waitAndHideTime, float height, float startDelay) {
    Show(2, {newIncomeElement}, posY, spacing, waitAndHideTime, height, startDelay);
}

void Income::Show(int variant, const std::vector<Income_receivedElement*>& newIncomeElements, float posY,
                  float spacing, float waitAndHideTime, float height, float startDelay) {
    int n = 0;
    // Null entries don't count, so that the last real element is found below: {A, null, B} gives n
    // = 2, and B, at i = 1, gets the callback.
    for (Income_receivedElement* e : newIncomeElements)
        if (e) ++n;
    // ON and the stay hang on the last element's pop-in: without one the popup would never open.
    if (n == 0) {
        engine::Log::Info("Rewards popup: a show without reward elements was refused");
        return;
    }
    flowChecker.currState = FS::FLOW_TO_ON;
    // A callback left from the last show is dropped uncalled, so a caller must set OnHideDown
    // after the show, and likewise hideOnMasterTap if taps are to be ignored.
    OnHideDown = nullptr;
    tween_waitAndHide.Break();
    tween_waitAndHide.SetTime(waitAndHideTime);
    if (rt) {
        rt->anchoredPosition = {0.0f, posY};
        rt->sizeDelta = {0.0f, height};
    }
    // The old elements are put away before the new ones are placed; in the other order, an element
    // used in both shows would end up inactive.
    for (engine::Ref<Income_receivedElement> old : incomeElements) {
        if (!old) continue;
        if (junkyard) old->GetTransform().SetParent(junkyard.Get(), false);
        old->GetGameObject().SetActive(false);
    }
    incomeElements.Drop();

    engine::GridLayoutGroup* grid = variant == 1 ? gridLayout_var1.Get() : gridLayout_var2.Get();
    engine::Transform* gridTrans = variant == 1 ? trans_gridLayout_var1.Get() : trans_gridLayout_var2.Get();
    if (grid) grid->spacing = {spacing, spacing};
    int i = 0;
    for (Income_receivedElement* e : newIncomeElements) {
        if (!e) continue;
        e->GetGameObject().SetActive(true);
        if (gridTrans) e->GetTransform().SetParent(gridTrans, false);
        engine::Vector3 pos = e->GetTransform().localPosition;
        pos.z = 0.0f;
        e->GetTransform().localPosition = pos;
        const bool last = i == n - 1;
        e->Prepare(i, last ? std::function<void()>([this] { OnLastElementShown(); }) : nullptr);
        incomeElements.Add(engine::Ref<Income_receivedElement>(e));
        ++i;
    }

    if (go_var1) go_var1->SetActive(variant == 1);
    if (go_var2) go_var2->SetActive(variant == 2);
    ToggleCloseBtn(variant == 1);
    if (engine::RectTransform* gridRt = variant == 1 ? rt_gridLayout_var1.Get() : rt_gridLayout_var2.Get())
        gridRt->anchoredPosition = {0.0f, 0.0f};

    tween_showHide_curr = variant == 1 ? &tween_showHide_var1 : &tween_showHide_var2;
    tween_showHide_curr->direction = Tween::Direction::FORWARD;
    // Draws the transparent first step now, as the fade itself may start only after startDelay.
    if (tween_showHide_curr->onUpdate) tween_showHide_curr->onUpdate(0.0f);
    tween_showHide_curr->Start(startDelay);
    hideOnMasterTap = true;
}

void Income::ToggleCloseBtn(bool toggleOn) {
    if (img_btn) img_btn->GetGameObject().SetActive(toggleOn);
}

bool Income::HideDown(bool masterTap) {
    if (masterTap && !hideOnMasterTap) return false;
    if (flowChecker.currState == FS::ON) {
        flowChecker.currState = FS::FLOW_TO_OFF;
        if (tween_showHide_curr) {
            tween_showHide_curr->direction = Tween::Direction::BACKWARD;
            tween_showHide_curr->Start();
        }
        for (engine::Ref<Income_receivedElement> e : incomeElements)
            if (e) e->HideDown();
        tween_waitAndHide.Break();
        if (OnHideDown) {
            // Runs as the fade-out begins, not at its end. The member is emptied first and the
            // callback called last, so it may start a new show or set a new OnHideDown without
            // this method undoing it.
            auto action = std::move(OnHideDown);
            OnHideDown = nullptr;
            action();
        }
        return true;
    }
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        // The timer isn't running yet; it starts with this length once the last element is in.
        tween_waitAndHide.SetTime(0.2f);
        return true;
    }
    return false;
}

void Income::FadeStep_var1(float p) {
    for (size_t i = 0; i < images_var1.size(); ++i)
        if (images_var1[i]) images_var1[i]->color = Tween::GetColorWithAlphaMultiplied(colors_var1[i], p);
    // Turns the ray from -8 degrees at p = 0 through 0 at p = 0.5 to 8 at p = 1, and back again
    // during the hide.
    if (rt_waves_var1)
        rt_waves_var1->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, Easing::InOutQuad::inst.Evaluate(p) * 16.0f - 8.0f});
    if (img_btn) img_btn->color = Tween::GetColorWithAlphaMultiplied(color_btn, p);
}

void Income::FadeStep_var2(float p) {
    if (image_var2) image_var2->color = Tween::GetColorWithAlphaMultiplied(color_var2, p);
    // Show switches the button off for this layout, but ToggleCloseBtn can bring it back, so it
    // fades along.
    if (img_btn) img_btn->color = Tween::GetColorWithAlphaMultiplied(color_btn, p);
}

void Income::OnFadeComplete() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        // All are started together; the delays given in Prepare space them out.
        for (engine::Ref<Income_receivedElement> e : incomeElements)
            if (e) e->tweenShowHide.Start();
    } else if (flowChecker.currState == FS::FLOW_TO_OFF) {
        flowChecker.currState = FS::OFF;
        GetGameObject().SetActive(false);
    }
}

void Income::OnLastElementShown() {
    flowChecker.currState = FS::ON;
    tween_waitAndHide.Start();
}

void Income::OnCloseClick() {
    // No click sound when HideDown refuses, as it does during the fade-out.
    if (HideDown(false) && SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game

/*
 * Animates one reward with a single tween used both ways: forward it scales the element up,
 * backward it fades the images and texts out without shrinking them. Prepare only sets the tween
 * up and leaves the start to the owner, while HideDown swaps the step function and starts it
 * itself.
 */
#include "game/ui/Income_receivedElement.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"

namespace game {

void Income_receivedElement::Prepare(int delayID, std::function<void()> onShowUpComplete) {
    if (oneShot || !prepared) {
        ReadParts();
        tweenShowHide = TweenValue(
            SHOW_TIME, [this](float p) { PopInStep(p); }, &Easing::OutBack::inst);
        tweenShowHide.tweenEvent = Tween::Event(
            [this] {
                // The fade-out uses the same tween and must not repeat the sound.
                if (tweenShowHide.direction != Tween::Direction::FORWARD) return;
                if (playSoundAction)
                    playSoundAction();
                else if (SoundPlayer::inst)
                    SoundPlayer::inst->PlayPaSound(1.6f, 1.0f);
            },
            0.3f);
        tweenShowHide.startState = Tween::State::DELAY;
        prepared = true;
    } else if (tweenShowHide.direction == Tween::Direction::BACKWARD) {
        // A tween left backward means the last use was a fade, which took the alpha down; the
        // saved colours and the scaling step are put back before the next pop-in.
        RestoreColors();
        tweenShowHide.onUpdate = [this](float p) { PopInStep(p); };
    }
    tweenShowHide.onComplete = std::move(onShowUpComplete);
    tweenShowHide.direction = Tween::Direction::FORWARD;
    // Index 0 gets no delay, index 2 twice SHOW_DELAY_TIME.
    tweenShowHide.SetDelay(static_cast<float>(delayID) * SHOW_DELAY_TIME);
    // Zero size hides the element while it waits for its turn.
    GetTransform().localScale = {0.0f, 0.0f, 0.0f};
}

void Income_receivedElement::HideDown() {
    tweenShowHide.onUpdate = [this](float p) { FadeStep(p); };
    // Without this, the end of the last element's fade would call the show callback and set the
    // popup back to ON.
    tweenShowHide.onComplete = nullptr;
    tweenShowHide.direction = Tween::Direction::BACKWARD;
    tweenShowHide.SetDelay(0.0f);
    tweenShowHide.Start();
}

void Income_receivedElement::ReadParts() {
    rt = GetComponent<engine::RectTransform>();
    images.clear();
    colors_images.clear();
    texts.clear();
    colors_texts.clear();
    for (engine::Image* img : GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        images.emplace_back(img);
        colors_images.push_back(img->color);
    }
    for (engine::Text* txt : GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
        texts.emplace_back(txt);
        colors_texts.push_back(txt->color);
    }
}

void Income_receivedElement::PopInStep(float p) {
    // OutBack takes p past 1, so the element briefly grows beyond scale.
    const float s = scale * p;
    GetTransform().localScale = {s, s, s};
}

void Income_receivedElement::FadeStep(float p) {
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->color = Tween::GetColorWithAlphaMultiplied(colors_images[i], p);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->color = Tween::GetColorWithAlphaMultiplied(colors_texts[i], p);
}

void Income_receivedElement::RestoreColors() {
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->color = colors_images[i];
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->color = colors_texts[i];
}

}  // namespace game

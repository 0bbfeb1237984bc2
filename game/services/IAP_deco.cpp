/*
 * One tween fades the band's pictures, run forward over 0.25 seconds by Show and backward over
 * 0.15 by Hide, while its callbacks switch the game object on and off.
 */
#include "game/services/IAP_deco.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void IAP_deco::Init() {
    rt = GetComponent<engine::RectTransform>();
    CollectImages();
    tween_showHide = TweenValue(1.0f, [this](float p) {
        for (int i = 0; i < quantity; ++i)
            if (engine::Image* img = images[i].Get()) img->color = Tween::GetColorWithAlphaMultiplied(colors[i], p);
    });
    tween_showHide.unscaledDeltaTime = true;
    // The object is switched on only after the start delay, so a band shown late stays off until
    // its fade begins.
    tween_showHide.onStartDelayComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) GetGameObject().SetActive(true);
    };
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::BACKWARD) GetGameObject().SetActive(false);
    };
    GetGameObject().SetActive(false);
}

// Whatever alpha a picture has now becomes its full strength, because the tween multiplies that
// stored alpha; call this while the pictures have their own colours, not mid-fade.
void IAP_deco::CollectImages() {
    images.clear();
    colors.clear();
    for (engine::Image* img : GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        images.emplace_back(img);
        colors.push_back(img->color);
    }
    quantity = static_cast<int>(images.size());
}

void IAP_deco::Show(float delay) {
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.25f);
    tween_showHide.Start(delay);
}

void IAP_deco::Hide() {
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.15f);
    tween_showHide.Start();
}

}  // namespace game

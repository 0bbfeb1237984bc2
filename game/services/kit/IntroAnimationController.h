#pragma once
// The studio intro: the cards slide up one after another, then the game's logo rises and
// fades in, and the studio logo with it when the settings show one. Counts game time, so a
// headless run steps through it as quickly as through any other seconds.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class IntroAnimationController : public engine::Behaviour {
public:
    void Start() override;

    // p in 0..1 through smoothstep applied twice.
    static float Ease(float p);

    std::vector<engine::Ref<engine::RectTransform>> cards;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> studioLogo;
    float cardMoveDuration = 0.3f;
    float cardMoveDelay = 0.25f;
    float logoAppearenceDuration = 0.6f;
    engine::Ref<engine::GameObject> eyeBlink;

private:
    engine::Routine Play();
    engine::Routine Move(engine::Ref<engine::RectTransform> rt, engine::Vector2 to, float duration);
    engine::Routine Fade(engine::Ref<engine::Image> image);
};

}  // namespace game

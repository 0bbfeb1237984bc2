/*
 * Plays the whole effect on one tween: Fire runs it forward, and OnTweenComplete turns it round at
 * full brightness, then settles the payment when it has faded out. The playing flag covers both
 * halves.
 */
#include "game/services/SkipitFX.h"

#include <utility>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsCurrencies.h"

namespace game {

void SkipitFX::Awake() {
    inst = this;
    if (engine::Image* bg = img_bg.Get()) {
        // Kept because the tween overwrites the image's colour at each step; multiplying the
        // current colour instead would lose the original alpha.
        color_stdBg = bg->color;
        bg->SetEnabled(false);
    }
    tween_modulateBgAlpha = TweenValue(
        1.0f,
        [this](float p) {
            if (engine::Image* bg = img_bg.Get()) bg->color = Tween::GetColorWithAlphaMultiplied(color_stdBg, p);
        },
        &Easing::InOutQuad::inst);
    tween_modulateBgAlpha.unscaledDeltaTime = true;
    tween_modulateBgAlpha.onComplete = [this] { OnTweenComplete(); };
}

bool SkipitFX::Fire(std::function<void()> complete) {
    if (playing) return false;
    playing = true;
    onComplete = std::move(complete);
    if (engine::Image* bg = img_bg.Get()) bg->SetEnabled(true);
    tween_modulateBgAlpha.direction = Tween::Direction::FORWARD;
    tween_modulateBgAlpha.SetTime(time_in);
    tween_modulateBgAlpha.Start();
    if (engine::ParticleSystem* p = particles.Get()) p->Play(true);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySkipIt();
    return true;
}

void SkipitFX::OnTweenComplete() {
    if (tween_modulateBgAlpha.direction == Tween::Direction::FORWARD) {
        tween_modulateBgAlpha.direction = Tween::Direction::BACKWARD;
        tween_modulateBgAlpha.SetTime(time_out);
        tween_modulateBgAlpha.Start();
        return;
    }
    if (engine::Image* bg = img_bg.Get()) bg->SetEnabled(false);
    // The flag is cleared and the callback moved out before it runs, so a callback that fires the
    // effect again is accepted and its own callback is not wiped.
    playing = false;
    const std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    // The reward and the ticket that paid for it land together.
    const engine::PlayerPrefs::SaveBatch batch;
    if (done) done();
    // The ticket is taken even when the caller passed an empty callback.
    PrefsCurrencies::AddSkipits(-1, true);
}

}  // namespace game

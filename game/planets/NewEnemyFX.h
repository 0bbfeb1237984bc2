#pragma once
// The banner that greets a new pack of missions on the planet map, part-way through the
// planet's turn: a light ray sweeping behind a text strip that widens, stays and shrinks; or,
// when every open mission of the pack is a boss, a boss alert with border bars opening and
// their line patterns sliding, a white flash, camera noise, a vibration and an alarm. A new
// Play restarts whatever still runs. It only animates; the planet decides which form.
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class NewEnemyFX : public engine::Behaviour {
public:
    // From the planets menu's set-up: sizes, colours and start positions read; all off.
    void Init();
    void Play(bool isBoss);

    float duration_enemy = 1.7f;  // seconds; the text stays for 0.7 of it
    float duration_boss = 2.3f;
    float timeTxtStay = 0.0f;
    engine::Ref<engine::ParticleSystem> pe_triangleEnemy;
    engine::Ref<engine::ParticleSystem> pe_triangleBoss;
    engine::Ref<engine::RectTransform> rt_bgRay;
    engine::Ref<engine::Image> img_bgRay;
    engine::Color color_bgRay;
    float rayStartX = 0.0f;
    float rayDeltaX = 0.0f;
    float rayTxtTime = 0.6f;
    float rayTxtDelay = 0.3f;
    engine::Ref<engine::RectTransform> rt_txtPosWrapper;
    float posY_enemy = 0.0f;
    float posY_boss = 0.0f;
    engine::Ref<engine::RectTransform> rt_txtParent;
    engine::Vector2 txtParentSizeStd;
    engine::Ref<engine::Text> text_newEnemy;
    engine::Ref<engine::Text> text_bossAlert;
    engine::Ref<engine::Text> text_curr;
    engine::Color textColrStd = engine::Color::White();
    engine::Ref<engine::RectTransform> rt_bossAlert;
    engine::Ref<engine::RectTransform> rt_bossBorder_top;
    engine::Ref<engine::RectTransform> rt_bossBorder_bottom;
    engine::Ref<engine::RectTransform> rt_bossBorder_top_lines;
    engine::Ref<engine::RectTransform> rt_bossBorder_bottom_lines;
    engine::Vector2 bossBorderSize;
    float bossBorderLines_top_startX = 0.0f;
    float bossBorderLines_top_deltaX = 0.0f;
    float bossBorderLines_bottom_startX = 0.0f;
    float bossBorderLines_bottom_deltaX = 0.0f;
    engine::AudioClipRef sound_enemyDetected;
    engine::AudioClipRef sound_bossAlert;
    TweenValue tween_showHideTxt;
    TweenValue tween_rayTxtFX;
    TweenValue tween_showHideBossBorders;
    TweenValue tween_moveBossBorderLines;

private:
    void SetBordersActive(bool on);
    void SetStripActive(bool on);
};

}  // namespace game

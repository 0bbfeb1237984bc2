/*
 * Fades the smile in by tweening its alpha, and each frame puts currTexture back if the screen's
 * texture differs.
 */
#include "game/monsters/AngryRidodev/TvManScreen.h"

#include "engine/render/Material.h"

namespace game {

namespace {
constexpr const char* kMainTex = "_MainTex";
}  // namespace

void TvManScreen::Awake() {
    tweenSmileShow = TweenValue(smileShowTime, [this](float v) {
        colorSmileStd.a = v;
        if (smileMaterial) smileMaterial->color = colorSmileStd;
    });
}

void TvManScreen::OnEnable() {
    tweenSmileShow.Start(smileShowDelay);
    // Hides the smile left by an earlier activation, which would otherwise show through the delay
    // before the fade.
    if (smileMaterial) smileMaterial->color = {0.0f, 0.0f, 0.0f, 0.0f};
}

void TvManScreen::Update() {
    if (!screenMaterial) return;
    if (screenMaterial->GetTexture(kMainTex) != currTexture) screenMaterial->SetTexture(kMainTex, currTexture);
}

}  // namespace game

/*
 * Shows and hides the bar, keeps it near its target and on the screen, and plays the hit effects
 * with four tweens that Awake builds once. ShowUp stores the target, switches the parts on and
 * starts the grow-in; from then on LateUpdate moves the holder, until HideDown clears active and
 * runs the same tween backwards. SetVal places the fill at once and, for a hit, also starts the
 * trailing fill, the jolt and the damage text. ShowStep and JoltStep write the same anchored
 * position, so the later one in a frame decides it.
 */
#include "game/battle/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Billboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCamera.h"
#include "game/core/Easing.h"
#include "game/meta/FakeNames.h"

namespace game {

namespace {

template <class T>
void Switch(const engine::Ref<T>& part, bool on) {
    if (T* p = part.Get()) p->SetEnabled(on);
}

// Overload resolution prefers this one for game objects, which have SetActive. In both an empty
// reference is skipped.
void Switch(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// Reads the authored scale, text position and text colour before the animations overwrite them:
// ShowUp sets the scale to zero and DamageEffectStep changes the alpha.
void HealthBar::Awake() {
    inst = this;
    posDiff = -posHidden;
    if (const engine::RectTransform* bar = rt.Get()) scaleStd = bar->GetTransform().localScale;
    fillXpos_Diff = -fillXpos_Start;
    if (const engine::Transform* t = txtDmgTransform.Get()) posX = t->localPosition.x;
    startY = startYDefault;
    if (const engine::Text* text = tmpDamage.Get()) txtColor = text->color;

    tweenDmgEffect = TweenValue(
        1.0f, [this](float t) { DamageEffectStep(t); }, &Easing::Linear::inst);
    tweenDmgEffect.onComplete = [this] { Switch(tmpDamage, false); };
    tweenShow = TweenValue(
        0.37f, [this](float v) { ShowStep(v); }, &Easing::InOutQuad::inst);
    tweenReduceHealth = TweenValue(
        0.5f,
        [this](float v) {
            if (engine::RectTransform* add = transformFillAdd.Get()) {
                const engine::Vector3 p = fillAddPosFrom + fillAddPosDiff * v;
                add->anchoredPosition = {p.x, p.y};
            }
        },
        &Easing::OutQuad::inst);
    tweenReduceHealth.onStart = [this] { Switch(spriteFillAdd, true); };
    tweenReduceHealth.onComplete = [this] { Switch(spriteFillAdd, false); };
    tweenOnHit = TweenValue(
        0.0f, 1.0f, 0.73f, [this](float t) { JoltStep(t); }, &Easing::Linear::inst);
    tweenOnHit.onStart = [this] { dir = Tween::RandomBoolean(); };
}

void HealthBar::Start() {
    SetUnvisible();
}

// After the routines, so it follows the camera's pose of this frame, shake and aim included.
void HealthBar::LateUpdate() {
    // HideDown clears this first, so a bar that is shrinking away no longer follows anything.
    if (!active) return;
    engine::Transform* holder = parentTransform.Get();
    if (!holder) return;
    const engine::Transform* target = targetTransform.Get();
    if (target) {
        // Closes a share of the gap per frame: 4 percent at a 0.02 second frame. The clamp makes a
        // frame longer than half a second land on the goal instead of passing it.
        const float k = engine::Mathf::Clamp01(2.0f * engine::Time::DeltaTime());
        const engine::Vector3 goal = target->Position() + targetOffset;
        engine::Vector3 p = holder->Position();
        p = p + (goal - p) * k;
        p.y = std::max(p.y, minHeight);
        float fit = 1.0f;
        // The corrected position is also where the next frame's blend starts. KeptInView fills
        // fit, so it has to run before the scale is set.
        holder->SetPosition(KeptInView(p, fit));
        holder->localScale = {fit, fit, fit};
    }  // else the enemy went away; the bar stays where it was
    // The view the bar is read in: the camera that draws the scene, which the aim and the
    // shakes turn away from the rig; the rig where no camera draws.
    if (engine::Billboard* face = billboard.Get()) {
        const engine::Camera* camera = engine::Camera::Main();
        engine::Transform* view = camera ? &camera->GetGameObject().GetTransform()
                                         : MainCamera::inst ? &MainCamera::inst->GetTransform() : nullptr;
        if (face->target.Get() != view) face->target = view;
        face->Face();
    }
}

// Moved across the view only, at its own depth; `fit` shrinks a bar so near the camera that it
// would be wider than the screen.
engine::Vector3 HealthBar::KeptInView(engine::Vector3 p, float& fit) const {
    fit = 1.0f;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return p;
    const engine::Camera::View view = camera->CurrentView();
    engine::Vector3 v = view.WorldToViewportPoint(p);
    // At or behind the near plane the projected x and y give no usable place on the screen, so the
    // bar is left as it is, at full size.
    if (v.z <= camera->nearClipPlane) return p;
    float halfWidth = std::fabs(view.WorldToViewportPoint(p + view.Right() * viewHalfWidth).x - v.x);
    const float room = 0.5f - viewMargin;
    if (halfWidth > room && halfWidth > 0.0f) {
        // With a margin of 0.02 the room is 0.48, so a half width of 0.6 gives a fit of 0.8 and
        // leaves the bar centred.
        fit = room / halfWidth;
        halfWidth = room;
    }
    const float reachUp = fit * std::fabs(view.WorldToViewportPoint(p + view.Up() * viewReachUp).y - v.y);
    const float x = std::clamp(v.x, viewMargin + halfWidth, 1.0f - viewMargin - halfWidth);
    const float y = std::min(v.y, viewTop - reachUp);
    // A point already inside is returned as it came, without rounding from a trip through the
    // projection.
    if (x == v.x && y == v.y) return p;
    v.x = x;
    v.y = y;
    return view.ViewportToWorldPoint(v);
}

void HealthBar::ShowUp(bool pvp, engine::Transform* target, engine::Vector3 offset, float maxHp, float val,
                       bool vip, bool boss) {
    active = true;
    targetTransform = target;
    targetOffset = offset;
    // Placed at once, so the bar does not glide over from the last target's position.
    if (engine::Transform* holder = parentTransform.Get(); holder && target)
        holder->SetPosition(target->Position() + offset);
    hpMax = maxHp;
    Switch(spriteBG, true);
    Switch(spriteFill, true);
    Switch(spriteFillAdd, true);
    Switch(tmpMain, true);
    SetVal(val, false, 0.0f, 0);
    if (engine::RectTransform* bar = rt.Get()) {
        bar->GetTransform().localScale = engine::Vector3::Zero();
        bar->anchoredPosition = {posHidden.x, posHidden.y};
    }
    tweenShow.SetTime(0.3f);
    tweenShow.direction = Tween::Direction::FORWARD;
    // HideDown leaves SetUnvisible here; if it stayed, it would switch the bar off at the end of
    // the grow-in.
    tweenShow.onComplete = nullptr;
    tweenShow.Start();
    if (pvp) {
        Switch(nicknameGo, true);
        if (engine::Text* nick = nicknameTMP.Get()) nick->text = GetNickname();
        if (engine::SpriteRenderer* flag = flagRenderer.Get(); flag && !flags.empty())
            flag->sprite =
                flags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(flags.size())))];
        startY = startYPvP;
    } else {
        Switch(nicknameGo, false);
        startY = startYDefault;
    }
    Switch(crown_go, vip);
    Switch(skull_go, boss);
}

void HealthBar::ShowStep(float v) {
    engine::RectTransform* bar = rt.Get();
    if (!bar) return;
    const engine::Vector3 p = posHidden + posDiff * v;
    bar->anchoredPosition = {p.x, p.y};
    bar->GetTransform().localScale = scaleStd * v;
}

void HealthBar::SetVal(float percent, bool fillAddDragging, float damage, int dmgType) {
    percent = engine::Mathf::Clamp01(percent);
    if (engine::SpriteRenderer* fill = spriteFill.Get()) fill->color = fillGradient.Evaluate(percent);
    engine::RectTransform* fill = transformFill.Get();
    // A full bar stands at x 0 and an empty one at -206; a quarter gives -206 + 0.25 * 206 =
    // -154.5.
    if (fill) fill->anchoredPosition.x = fillXpos_Start + percent * fillXpos_Diff;
    engine::RectTransform* add = transformFillAdd.Get();

    if (!fillAddDragging) {
        if (fill && add) add->anchoredPosition = fill->anchoredPosition;
    } else {
        if (fill && add) {
            // Starts from where the trailing fill stands now, so a hit during an earlier slide
            // goes on from there without a jump.
            fillAddPosFrom = {add->anchoredPosition.x, add->anchoredPosition.y, 0.0f};
            fillAddPosDiff = {fill->anchoredPosition.x - add->anchoredPosition.x,
                              fill->anchoredPosition.y - add->anchoredPosition.y, 0.0f};
            tweenReduceHealth.Start();
        }
        tweenOnHit.Start();
        const char* suffix = dmgType == 0 ? "" : (dmgType == 1 ? critLabel : stunnedLabel);
        // Quick hits add up in the running text, which keeps rising from the first hit.
        if (tweenDmgEffect.IsActive()) {
            // A hit of 120 followed by one of 80 while the text still runs reads -120, then -200,
            // with the suffix of the latest hit.
            damageSummed += damage;
            WriteDamageText(suffix);
        } else {
            damageSummed = damage;
            Switch(tmpDamage, true);
            WriteDamageText(suffix);
            tweenDmgEffect.Start();
        }
    }

    if (engine::Text* number = tmpMain.Get()) {
        int shown = engine::Mathf::RoundToInt(percent * hpMax);
        if (shown == 0 && percent > 0.0f) shown = 1;  // never 0 while any health is left
        number->text.clear();
        fmt::format_to(std::back_inserter(number->text), "{}", shown);
    }
}

void HealthBar::WriteDamageText(const char* suffix) {
    engine::Text* text = tmpDamage.Get();
    if (!text) return;
    // Written into the text's own storage, so a hit builds no new string.
    text->text.clear();
    fmt::format_to(std::back_inserter(text->text), "-{}{}", engine::Mathf::RoundToInt(damageSummed), suffix);
}

// The tween itself is linear; the alpha curve and the ease-out each shape their own part. By
// default the text climbs from 29.6 to 64.6, in a pvp fight from 60 to 95.
void HealthBar::DamageEffectStep(float t) {
    if (engine::Text* text = tmpDamage.Get())
        text->color = {txtColor.r, txtColor.g, txtColor.b, curve_alpha.Evaluate(t)};
    if (engine::Transform* tr = txtDmgTransform.Get())
        tr->localPosition = {posX, startY + deltaY * Easing::OutQuad::inst.Evaluate(t), 0.0f};
}

// x and y get opposite signs, so the bar swings along one diagonal. The offset is set outright,
// not added to the present position, so it cannot pile up over the frames.
void HealthBar::JoltStep(float t) {
    engine::RectTransform* bar = rt.Get();
    if (!bar) return;
    const float c = curveOnHit.Evaluate(t);
    const float s = dir ? -1.0f : 1.0f;
    bar->anchoredPosition = {c * shakingForceOnHit * s, -c * shakingForceOnHit * s};
}

// Picks a random start and steps on past recently used names. New names enter the history at the
// front, which is why the fallback searches it from the back.
std::string HealthBar::GetNickname() {
    const MyList<std::string>& names = FakeNames::nicknames;
    const int count = names.Count();
    if (count == 0) {
        engine::Log::Warning("HealthBar: the nickname table is empty");
        return {};
    }
    int id = engine::Random::Range(0, count);
    // Stepping at most once round the table: with no more names than the history holds,
    // every candidate can be among the recent ones.
    int stepped = 0;
    while (stepped < count && nicknamesUsed.Contains(names[id])) {
        id = id + 1 < count ? id + 1 : 0;
        ++stepped;
    }
    std::string chosen = names[id];
    if (stepped == count) {
        // Every name was shown lately: take the one shown longest ago and move it to the front.
        for (int k = nicknamesUsed.LastID(); k >= 0; --k) {
            if (!names.Contains(nicknamesUsed[k])) continue;
            chosen = nicknamesUsed[k];
            // Removing it makes room, so AddAt below puts it back at the front: with a table of
            // three names, all in the history, the one at index 2 returns as index 0.
            nicknamesUsed.RemoveAt(k, true);
            break;
        }
    }
    if (nicknamesUsed.Count() < maxNicknamesUsed)
        nicknamesUsed.AddAt(chosen, 0);
    else
        nicknamesUsed.SetLeaderPos(chosen, 0);
    return chosen;
}

// ShowUp undoes all of this: it sets the duration, direction and callback anew.
void HealthBar::HideDown(float time) {
    active = false;
    tweenShow.SetTime(time);
    tweenShow.direction = Tween::Direction::BACKWARD;
    tweenShow.onComplete = [this] { SetUnvisible(); };
    tweenShow.Start();
}

// Includes the damage text, so the number of a last hit does not outlast the bar.
void HealthBar::SetUnvisible() {
    Switch(spriteBG, false);
    Switch(spriteFill, false);
    Switch(spriteFillAdd, false);
    Switch(tmpMain, false);
    Switch(tmpDamage, false);
    Switch(nicknameGo, false);
}

}  // namespace game

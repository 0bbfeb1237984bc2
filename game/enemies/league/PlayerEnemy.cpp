/*
 * Sets up the league robot once and then re-rolls it for a fight. Init builds the tweens, binds
 * the animator's parameters and puts the weapons away. Prepare turns hardness, player level and
 * random draws into skill, look, armour, weapons, damage, shield and health, in an order where
 * later steps read what earlier ones chose. The remaining methods drive the animator and keep the
 * arm bone scales that worn weapons ask for, which LateUpdate writes again after they are set.
 * Disable must run between two Prepare calls, because it works on the weapons, shield and back
 * module of the last fight.
 */
#include "game/enemies/league/PlayerEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/PlayerEnemyBackModule.h"
#include "game/enemies/league/PlayerEnemyShield.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/ColorChanger.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/FaceChanger.h"
#include "game/services/VipPack.h"

namespace game {

namespace {

constexpr const char* kEmissionColor = "_EmissionColor";

// The weight is clamped, so a hardness or skill outside 0..1 never carries a tuned value beyond
// its two ends.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
// Ties to the even integer, on the value as a double.
int Nearest(float x) {
    // With the default rounding mode 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. For the quantity
    // rolls, which pass 2 * q, a q of 0.25 therefore means none and 0.75 means two.
    return static_cast<int>(std::nearbyint(static_cast<double>(x)));
}
bool IsBigSword(const EnemyWeaponAbstract* w) {
    return w && w->weaponType == PlayerEnemyWeaponType::BIG_SWORD;
}
// The outfit id of the cell at `index` of a tab; the index itself without the menu.
int OutfitIdAt(CustomizationType type, int index) {
    // The index also comes back unchanged when the tab has no cell list, the index is out of range
    // or the cell is empty.
    if (const CustomizationMenu* menu = CustomizationMenu::inst.Get()) {
        const auto* cells = menu->GetCellsOfType(type);
        if (cells && index >= 0 && index < static_cast<int>(cells->size()) && (*cells)[static_cast<size_t>(index)])
            return (*cells)[static_cast<size_t>(index)]->outfitID;
    }
    return index;
}
// Takes a pointer to a VipPack member, so one function serves the colour, face and addon cells.
// The cells are resolved before the read; -1 means there is no pack or no cell.
int VipOutfitId(engine::Ref<CustomizationCell> VipPack::*cell) {
    VipPack* pack = VipPack::inst.Get();
    if (!pack) return -1;
    pack->ResolveCells();
    const CustomizationCell* c = (pack->*cell).Get();
    return c ? c->outfitID : -1;
}
// The result points into the customizer's own list, so it is for immediate use and must not be
// kept. Null means the customizer or its changer is absent, which ApplyTexture accepts.
const std::vector<std::string>* CustomizerTextures(bool face) {
    const PlayerCustomizer* customizer = PlayerCustomizer::inst.Get();
    if (!customizer) return nullptr;
    if (face) return customizer->_faceChanger ? &customizer->_faceChanger->faceTextures : nullptr;
    return customizer->_colorChanger ? &customizer->_colorChanger->robotTextures : nullptr;
}
// The same texture goes into the main and the emission map, so the glow follows the skin's
// pattern. An id outside the list leaves the material with the texture it had.
void ApplyTexture(engine::Material* material, const std::vector<std::string>* textures, int id) {
    if (!material || !textures || id < 0 || id >= static_cast<int>(textures->size())) return;
    material->SetTexture("_MainTex", (*textures)[static_cast<size_t>(id)]);
    material->SetTexture("_EmissionMap", (*textures)[static_cast<size_t>(id)]);
}

}  // namespace

// Statics outlive the robot object, so the instance pointer and the shared blink colour have to be
// put back explicitly.
void PlayerEnemy::ResetStatics() {
    inst = nullptr;
    colorWhiteBlink = {1.5f, 1.5f, 1.5f, 1.5f};
}

void PlayerEnemy::OnDestroy() {
    // The check keeps a robot that is destroyed late from clearing the pointer to a newer one.
    if (inst.Get() == this) inst = nullptr;
}

// The curve is owned here and must exist before Init hands its raw pointer to tweenAppear.
// Replacing it later would leave that tween with a dangling pointer.
void PlayerEnemy::InitShared() {
    inst = this;
    teleportEasing = std::make_unique<Easing::Curve>(appearCurve);
}

void PlayerEnemy::Init() {
    // The base takes the transform, animator and shaker, builds the 1 s REPEAT behaviour loop
    // and the parts' set-up, and runs InitShared; the blink below replaces its own.
    Enemy::Init();
    dmgSoundKnockOut = {0.6f, 2, 0.875f};
    dmgSoundPunch = dmgSoundShot = {0.5f, 2, 1.1f};

    // The aim decision is taken when the tween is prepared and again at each repeat, ahead of the
    // delay, so the choice is already made while the robot waits. Completion gives the aim bone
    // back to the animation by stopping LateUpdate's override.
    tweenAiming = TweenValue(aimTimeMin, aimTimeMax, [this](float v) { AimStep(v); });
    tweenAiming.delayMin = aimDelayMin;
    tweenAiming.delayMax = aimDelayMax;
    tweenAiming.onRepeatBeforeDelay = true;
    tweenAiming.onPrepared = [this] { AimDecision(); };
    tweenAiming.onRepeat = [this] { AimDecision(); };
    tweenAiming.onComplete = [this] { needToSetAimBoneRot = false; };

    // The two sides have separate cooldowns, so a dodge to the right leaves the left one
    // available. The tweens have no step function; they serve purely as timers that raise the
    // ready flag.
    tweenReloadDodgeRight = TweenValue(dodgeReloadTime, nullptr);
    tweenReloadDodgeRight.onComplete = [this] { dodgeRightReady = true; };
    tweenReloadDodgeLeft = TweenValue(dodgeReloadTime, nullptr);
    tweenReloadDodgeLeft.onComplete = [this] { dodgeLeftReady = true; };

    // The two lists are parallel: entry i of the colours is the rest colour of entry i of the
    // materials. They are emptied first so that what was there before does not stay in front of
    // these pairs.
    materialsToTweenWhiteBlink.Drop();
    colorsToTweenWhiteBlink.Drop();
    materialsToTweenWhiteBlink.Add(material.get());
    materialsToTweenWhiteBlink.Add(faceMaterial.get());
    colorsToTweenWhiteBlink.Add(emissionColorStd);
    colorsToTweenWhiteBlink.Add(emissionColorStd);
    const Easing* blinkEasing =
        EnemyController::inst ? EnemyController::inst->tweenModuleBlinkEasing : nullptr;
    tweenWhiteBlink = TweenValue(0.3f, [this](float v) { WhiteBlinkStep(v); }, blinkEasing);
    if (material) material->SetColor(kEmissionColor, emissionColorStd);
    if (faceMaterial) faceMaterial->SetColor(kEmissionColor, emissionColorStd);

    // The whole list is put away here because the robot's own Disable reaches only the weapons it
    // currently holds.
    for (const engine::Ref<EnemyWeaponAbstract>& w : weaponsList)
        if (w) {
            w->Init(this);
            w->Disable();
        }
    if (weaponFist) {
        weaponFist->Init(this);
        weaponFist->Disable();
    }
    for (const engine::Ref<PlayerEnemyShield>& s : shields)
        if (s) s->Init();

    // Polls every 0.2 s while it runs and lowers the guard once the player is neither preparing
    // nor performing an attack. A missing player counts as not attacking.
    tweenBlockChecker = TweenValue(0.2f, nullptr);
    tweenBlockChecker.looping = Tween::Looping::REPEAT;
    tweenBlockChecker.onRepeat = [this] {
        const PlayerController* player = PlayerController::inst.Get();
        if (!player || !(player->attackIsPreparing() || player->attackIsPerforming())) EndBlocking(false);
    };

    // Bound by position: the content refuses a controller with fewer parameters, so a short one
    // here binds what it has and leaves the rest at 0 (no parameter).
    int* conditions[kConditionCount] = {
        &meleePrepareCondition,   &meleeAttackCondition,      &rightCondition,
        &blockedCondition,        &blockingCondition,         &dodgeCondition,
        &meleeModeCondition,      &damagedCondition,          &knockoutCondition,
        &idleCondition,           &teasingCondition,          &firePrepareCondition,
        &fireAttackCondition,     &bigSwordPrepareCondition,  &bigSwordKnockoutCondition,
        &bigSwordDamagedCondition, &bigSwordDodgeCondition,   &bigSwordBlockedCondition,
        &bigSwordBlockingCondition, &bigSwordTeaseCondition};
    // Without an animator the count is 0 and nothing is bound. The array above must keep the order
    // of the controller's parameters: swapping two entries would silently trigger the wrong
    // animations.
    const int count = animator ? animator->ParameterCount() : 0;
    for (int i = 0; i < kConditionCount && i < count; ++i) *conditions[i] = animator->GetParameter(i).nameHash;

    for (const engine::Ref<PlayerEnemyBackModule>& back : backAccessories)
        if (back && !back->emptyModule) back->Deactivate();

    // The rest scale is read before the appear tween can change it.
    scaleStd = GetTransform().localScale;
    tweenAppear = TweenValue(0.5f, [this](float v) {
        GetTransform().localScale = scaleFrom + scaleDiff * v;
    }, teleportEasing.get());

    Disable();
}

// Fades from the blink colour at 0 to the rest colour at 1: with a blink channel of 1.5 and a rest
// value of 0.5, v = 0.5 gives 1.0. The clamp stops an overshooting easing from going past the rest
// colour, and the shorter list sets the count.
void PlayerEnemy::WhiteBlinkStep(float v) {
    v = Clamp01(v);
    const int n = std::min(materialsToTweenWhiteBlink.Count(), colorsToTweenWhiteBlink.Count());
    for (int i = 0; i < n; ++i)
        if (engine::Material* m = materialsToTweenWhiteBlink[i])
            m->SetColor(kEmissionColor, colorWhiteBlink + (colorsToTweenWhiteBlink[i] - colorWhiteBlink) * v);
}

// ---------------------------------------------------------------- preparation

void PlayerEnemy::Prepare(float hardnessPercentArg, int& colorID, int& faceID, int& attachID) {
    // From level 250 to 300 the given hardness is blended towards its high-level curve. The
    // blended value is stored as it is, while the rolls below use H, its copy clamped to 0..1.
    const int L = PrefsProgress::level;
    const float lf = static_cast<float>(L);
    const float hardness = Lerp(hardnessPercentArg, hardnessPercentLvlHighCurve.Evaluate(hardnessPercentArg),
                                Tween::GetValuePercent(250.0f, 300.0f, lf, true));
    hardnessPercent = hardness;
    const float H = Clamp01(hardness);
    GetGameObject().SetActive(false);

    // One draw feeds both curves, so hardness shifts the result between two readings of the same
    // luck. Hardness 0.75 gives t = 0.5, halfway from the normal to the hard curve; 0.25 gives
    // halfway from easy to normal. At 0.5 both branches meet on the normal curve, so there is no
    // jump.
    const float r = engine::Random::Value();
    float skill = 0.0f;
    if (L > 25) {
        float f, g, t;
        if (hardness > 0.5f) {
            f = skillCoefCurve.Evaluate(r);
            g = skillCoefCurveHard.Evaluate(r);
            t = (hardness - 0.5f) * 2.0f;
        } else {
            f = skillCoefCurveEasy.Evaluate(r);
            g = skillCoefCurve.Evaluate(r);
            t = hardness * 2.0f;
        }
        skill = f + (g - f) * Clamp01(t);
    } else {
        skill = skillCoefCurveStarter.Evaluate(r);
    }
    skillPercent = Clamp01(skill);
    const float S = skillPercent;

    // Reaction and pause times follow skill, which is partly luck, while the total aim time
    // follows hardness directly. A skill of 0.5 gives a dodging time of 0.525 and a punched
    // restriction of 0.5.
    playerPrepareAttackTimeToBlock = Lerp(playerPrepareAttackTimeToBlockFrom, playerPrepareAttackTimeToBlockTo, S);
    delayBetweenActionsMin = Lerp(delayBetweenActionsMinFrom, delayBetweenActionsMinTo, S);
    delayBetweenActionsMax = Lerp(delayBetweenActionsMaxFrom, delayBetweenActionsMaxTo, S);
    delayAfterAttackMin = Lerp(delayAfterAttackMinFrom, delayAfterAttackMinTo, S);
    delayAfterAttackMax = Lerp(delayAfterAttackMaxFrom, delayAfterAttackMaxTo, S);
    aimTimeTotalMin = Lerp(aimTimeTotalMinFrom, aimTimeTotalMinTo, H);
    aimTimeTotalMax = Lerp(aimTimeTotalMaxFrom, aimTimeTotalMaxTo, H);
    dodgingTime = Lerp(0.55f, 0.5f, S);
    punchedRestrictTime = Lerp(0.7f, 0.3f, S);

    // The same object is reused between fights, so flags left from the last one would otherwise
    // start this one in the middle of an attack, a block or a knockout.
    knockedOut = attackStarted = attackPreparing = blocking = dodging = dodgingDefense = false;
    trappedOnRestricted = false;
    dodgeRightReady = dodgeLeftReady = true;
    if (animator) animator->SetEnabled(false);
    damageTypeList.Drop();

    // Armour is chosen before health, which reads the armour count and part range. Weapons are
    // chosen before the damage split, which needs both hands filled in.
    ChooseLook(H, colorID, faceID, attachID);
    ChooseArmour(H);
    const int w = ChooseWeapons(H);

    damageCoef = engine::Random::Range(Lerp(damageCoefMinFrom, damageCoefMinTo, H),
                                       Lerp(damageCoefMaxFrom, damageCoefMaxTo, H));
    const PlayerController* player = PlayerController::inst.Get();
    const float one = player ? player->GetOneStrikeDamage() : 0.25f;
    // Adds up the authored damage of both hands, a fist included, to share the robot's damage
    // between them in that proportion.
    float sum = 0.0f;
    if (weaponCurrRight) sum += weaponCurrRight->damage;
    if (weaponCurrLeft) sum += weaponCurrLeft->damage;

    ChooseShield(H);

    const float T = player ? player->healthMax + player->armorDefense : 1.0f;
    // The damage is held between 23% and 50% of the player's health plus armour. With T = 1, a
    // strike of 0.2 and a coefficient of 1.2, it is 0.25 * 1.2 = 0.3. Bare fists are halved after
    // the clamp, so they can end below the 23%: here 0.15.
    float d = std::clamp(std::max(one, 0.25f) * damageCoef, 0.23f * T, 0.5f * T);
    if (w == 0) d *= 0.5f;
    // The range rises with hardness: 0 to 0.2 at H = 0, 0.25 to 0.6 at 0.5 and 0.5 to 1 at 1.
    const float reloadPercent = engine::Random::Range(0.5f * H, 0.8f * H + 0.2f);
    // Damage per authored unit: d = 0.3 over hands of 2 and 1 gives 0.1. A sum of 0 gives 0
    // instead of a division by zero.
    const float perUnit = sum > 0.0f ? d / sum : 0.0f;
    if (weaponCurrRight) weaponCurrRight->SetDamageReload(perUnit, reloadPercent);
    if (weaponCurrLeft) weaponCurrLeft->SetDamageReload(perUnit, reloadPercent);

    ChooseHealth(H);
}

void PlayerEnemy::ChooseLook(float H, int& colorID, int& faceID, int& attachID) {
    const int vipColor = VipOutfitId(&VipPack::cell_color_subscription);
    const int vipFace = VipOutfitId(&VipPack::cell_face_subscription);
    const int vipAttach = VipOutfitId(&VipPack::cell_addon_subscription);
    const std::vector<std::string>* bodyTextures = CustomizerTextures(false);
    const std::vector<std::string>* faceTextures = CustomizerTextures(true);
    const int lastBack = std::max(static_cast<int>(backAccessories.size()) - 1, 0);
    int attachIndex = 0;

    // About 7 robots in 100 wear the whole subscription set. A missing cell's -1 is raised to 0,
    // the first entry.
    const float r = engine::Random::Value();
    if (r <= 0.07f) {
        vip = true;
        colorID = std::max(vipColor, 0);
        faceID = std::max(vipFace, 0);
        attachIndex = std::max(vipAttach, 0);
    } else {
        // The chance of a custom item depends on the player's level and is rolled separately for
        // colour, face and back module. A failed roll leaves that item at 0.
        const float m = curveFirstLevelsCustomSkinPercent.Evaluate(Tween::GetValuePercent(
            STARTER_LEVEL_FROM, STARTER_LEVEL_TO, static_cast<float>(PrefsProgress::level), true));
        colorID = faceID = 0;
        // A single draw is read from both curves and blended by hardness, then scaled to the last
        // index. Readings of 0.2 and 0.8 at H = 0.5 give 0.5, which is index 5 when the last index
        // is 10.
        auto pick = [&](const engine::AnimationCurve& pro, int last) {
            const float a = engine::Random::Value();
            const float noob = curveOutfitNoobProbabilities.Evaluate(a);
            return Nearest((noob + (pro.Evaluate(a) - noob) * H) * static_cast<float>(last));
        };
        const int lastColor = bodyTextures ? std::max(static_cast<int>(bodyTextures->size()) - 1, 0) : 0;
        const int lastFace = faceTextures ? std::max(static_cast<int>(faceTextures->size()) - 1, 0) : 0;
        if (engine::Random::Value() <= m)
            colorID = OutfitIdAt(CustomizationType::COLOR, pick(curveOutfitProProbabilities, lastColor));
        if (engine::Random::Value() <= m)
            faceID = OutfitIdAt(CustomizationType::FACE, pick(curveOutfitProProbabilities, lastFace));
        if (engine::Random::Value() <= m) attachIndex = pick(curveBackAccessotyProProbabilities, lastBack);
        vip = colorID == vipColor || faceID == vipFace || attachIndex == vipAttach;
    }

    ApplyTexture(material.get(), bodyTextures, colorID);
    ApplyTexture(faceMaterial.get(), faceTextures, faceID);

    backAccessoryCurr = nullptr;
    // Modules other than the chosen one are deactivated, so none stays visible from before. If the
    // index matches no module, backAccessoryCurr stays null and the body mesh below is left alone.
    for (size_t i = 0; i < backAccessories.size(); ++i) {
        PlayerEnemyBackModule* back = backAccessories[i].Get();
        if (!back) continue;
        if (static_cast<int>(i) == attachIndex) {
            backAccessoryCurr = back;
            back->Activate();
        } else {
            back->Deactivate();
        }
    }
    attachID = OutfitIdAt(CustomizationType::ATTACH, attachIndex);

    // The back module decides the body mesh, and for bodies 0 and 1 also what material slot 1
    // shows. The slots are edited in a local list, so they take effect only when set back on the
    // renderer.
    if (const PlayerEnemyBackModule* back = backAccessoryCurr.Get(); back && bodySMR) {
        const int body = back->robotBodyID;
        if (body >= 0 && body < static_cast<int>(bodyMeshes.size())) bodySMR->sharedMesh = bodyMeshes[static_cast<size_t>(body)];
        std::vector<std::shared_ptr<engine::Material>> slots = bodySMR->GetSharedMaterials();
        if (slots.size() > 1 && (body == 0 || body == 1)) {
            slots[1] = body == 1 ? material : faceMaterial;
            bodySMR->SetSharedMaterials(std::move(slots));
        }
    }
}

// The roll becomes a count of armoured groups: q = 0.4 gives 0.8, which rounds to 1. From level 25
// on, hardness blends between two curves; below that a starter curve is used alone.
void PlayerEnemy::ChooseArmour(float H) {
    const float r = engine::Random::Value();
    float q;
    if (PrefsProgress::level > 24) {
        const float noob = curveArmorQuantityNoobProbabilities.Evaluate(r);
        q = noob + (curveArmorQuantityProProbabilities.Evaluate(r) - noob) * H;
    } else {
        q = curveArmorQuantityStarterProbabilities.Evaluate(r);
    }
    const int n = Nearest(2.0f * q);
    auto randomColour = [this] {
        return armourColors.empty()
                   ? engine::Color::White()
                   : armourColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(armourColors.size())))];
    };
    // The part range is half open: 0 to 3 is the top group and 3 to 5 the bottom one. With one
    // group a coin toss picks which, and just that group's material is recoloured.
    if (n == 2) {
        armorModuleIdFrom = 0;
        armorModuleIdTo = 5;
        if (armorTopMaterial) armorTopMaterial->color = randomColour();
        if (armorBottomMaterial) armorBottomMaterial->color = randomColour();
    } else if (n == 1) {
        const bool top = engine::Random::Range(0, 2) == 0;
        armorModuleIdFrom = top ? 0 : 3;
        armorModuleIdTo = top ? 3 : 5;
        engine::Material* m = top ? armorTopMaterial.get() : armorBottomMaterial.get();
        const engine::Color c = randomColour();
        if (m) m->color = c;
    } else if (n == 0) {
        armorModuleIdFrom = armorModuleIdTo = 0;
    } else {
        return;
    }
    armorQuantity = static_cast<uint8_t>(n);
    // The range is trimmed to the parts that exist, because ChooseHealth indexes them without a
    // check. With only 2 parts the bottom range 3..5 becomes 2..2, which is empty, and
    // hasBodyParts turns false.
    armorModuleIdTo = static_cast<uint8_t>(std::min<size_t>(armorModuleIdTo, bodyParts.size()));
    armorModuleIdFrom = std::min(armorModuleIdFrom, armorModuleIdTo);
    hasBodyParts = n > 0 && armorModuleIdTo > armorModuleIdFrom;
}

// Starts at a random entry and walks round the list once, so an unusable entry leads to the next
// one instead of a failed pick. A big sword is accepted only for the first hand, when notAs is
// null. From a sword, a big sword and an axe, with the sword as notAs and a start at the big
// sword, the axe is returned.
EnemyWeaponAbstract* PlayerEnemy::GetWeapon(const EnemyWeaponAbstract* notAs) const {
    const int count = static_cast<int>(weaponsList.size());
    if (count == 0) return nullptr;
    int k = engine::Random::Range(0, count);
    for (int step = 0; step < count; ++step, k = (k + 1) % count) {
        EnemyWeaponAbstract* w = weaponsList[static_cast<size_t>(k)].Get();
        if (!w || w == notAs) continue;
        if (!IsBigSword(w) || !notAs) return w;
    }
    return nullptr;
}

// Returns the rolled weapon count, not the number of hands filled; Prepare uses 0 to halve the
// damage of bare fists.
int PlayerEnemy::ChooseWeapons(float H) {
    const float r = engine::Random::Value();
    float q;
    if (PrefsProgress::level > 23) {
        const float noob = curveWeaponQuantityNoobProbabilities.Evaluate(r);
        q = noob + (curveArmorQuantityProProbabilities.Evaluate(r) - noob) * H;
    } else {
        q = curveWeaponQuantityStarterProbabilities.Evaluate(r);
    }
    const int w = Nearest(2.0f * q);
    // Weapon types below 3 and the big sword go to the melee socket, the rest to the firing socket
    // of the same side.
    auto socket = [this](const EnemyWeaponAbstract& x, bool right) {
        const bool melee = static_cast<int>(x.weaponType) < 3 || IsBigSword(&x);
        if (right) return melee ? meleeWeaponParentRight.Get() : fireWeaponParentRight.Get();
        return melee ? meleeWeaponParentLeft.Get() : fireWeaponParentLeft.Get();
    };
    if (w == 0) {
        weaponCurrRight = weaponFist;
        weaponCurrLeft = nullptr;
    } else if (w == 1) {
        EnemyWeaponAbstract* x = GetWeapon(nullptr);
        weapon = x;
        if (!x) {
            // No eligible entry: the hand stays empty, as beside a big sword.
            weaponCurrRight = weaponFist;
            weaponCurrLeft = nullptr;
        } else if (IsBigSword(x)) {
            weaponCurrRight = x;
            weaponCurrLeft = nullptr;
            x->ParentTo(meleeWeaponParentRight.Get());
        } else {
            // A coin toss picks the armed hand and the fist takes the other, so both hands have a
            // weapon and both count in the damage sum.
            const bool left = engine::Random::Range(0, 2) == 0;
            weaponCurrRight = left ? weaponFist.Get() : x;
            weaponCurrLeft = left ? x : weaponFist.Get();
            x->ParentTo(socket(*x, !left));
        }
    } else if (w == 2) {
        EnemyWeaponAbstract* right = GetWeapon(nullptr);
        weaponCurrRight = right;
        // The left hand is cleared first: it has to stay empty beside a big sword, and must not
        // keep the last fight's weapon when GetWeapon finds no second one.
        weaponCurrLeft = nullptr;
        if (right) {
            right->ParentTo(socket(*right, true));
            if (!IsBigSword(right)) {
                EnemyWeaponAbstract* left = GetWeapon(right);
                weaponCurrLeft = left;
                if (left) left->ParentTo(socket(*left, false));
            }
        }
    }
    return w;
}

void PlayerEnemy::ChooseShield(float H) {
    shieldCurr = nullptr;
    if (!shields.empty()) {
        shieldCurr = shields[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shields.size())))];
        if (shieldCurr) shieldCurr->Enable();
    }
    // Rolls from 0 to 0.4 at H = 0 and from 0.5 to 1 at H = 1.
    const float a = engine::Random::Range(0.5f * H, 0.6f * H + 0.4f);
    const float coef = Lerp(shieldEnergyCoefMin, shieldEnergyCoefMax, a);
    const PlayerController* player = PlayerController::inst.Get();
    // A negative energy, also used for a missing player, selects a fallback of 0.5 to 1 by
    // hardness. The full charge is never below 0.5: a coefficient of 1 on an energy of 0.3 is
    // raised to it.
    float e = player ? player->getShieldEnergy() : -1.0f;
    if (e < 0.0f) e = 0.5f * H + 0.5f;
    shieldEnergyFull = std::max(coef * e, 0.5f);
    shieldEnergyHalf = shieldEnergyFull * 0.5f;
    shieldEnergyCurr = shieldEnergyFull;
    shieldRegenerationSpeed = player ? player->getShieldRegenerationSpeed() : 0.0f;
    shieldReduceDamagePercent = Lerp(shieldReduceDamagePercentFrom, shieldReduceDamagePercentTo,
                                     engine::Random::Range(0.6f * H, 0.6f * H + 0.4f));
    blockedDamageMultiplier = Lerp(blockedDamageMultiplierFrom, blockedDamageMultiplierTo, H);
}

void PlayerEnemy::ChooseHealth(float H) {
    MissionDescription::CheckAccountMissionRangesForCurrLevel();
    const float m0 = static_cast<float>(MissionDescription::missionEasyLevelDiffRangeMin);
    // Two armour groups raise the lower end, fewer lower the upper end. At H = 0 the range is 0.3
    // to 0.7 with full armour and 0.25 to 0.56 otherwise. t is where the draw fell inside its own
    // range, and later sets the cap in player strikes.
    float lo = 0.25f + 0.15f * H;
    if (armorQuantity == 2) lo *= 1.2f;
    float hi = 0.7f + 0.1f * H;
    if (armorQuantity == 0 || armorQuantity == 1) hi *= 0.8f;
    const float v = Clamp01(engine::Random::Range(lo, hi));
    const float t = Tween::GetValuePercent(lo, hi, v, false);

    // The draw shifts the level used for health: with m0 = -4, v = 0.5 adds nothing and v = 0.3
    // gives -1.6, rounded to 2 levels lower.
    const int lvl = PrefsProgress::level + Nearest(Lerp(m0, -m0, v));
    const int k = lvl - 1;
    // The integer division takes two levels off for every full five. An lvl of 11 gives k = 10 and
    // n = 10 - 4 = 6, so health is 1 + 4.8 times the remote increase.
    const int n = k - 2 * (k / 5);
    healthTotal = 1.0f + 0.8f * static_cast<float>(n) * MyFirebaseRemoteConfig::enemyLifeIncrease_every_level;
    // Keeps the level's own figure, before the limits below tie the total to the player's strike.
    currLevelHealthMultiplier = healthTotal;

    const PlayerController* player = PlayerController::inst.Get();
    const float one = player ? player->GetOneStrikeDamage() : 0.25f;
    engine::Log::Infof("ONE STRIKE {} HEALTH {}", one, healthTotal);
    // A total under 1.3 player strikes is re-rolled to between 1.3 and 1.5, so one plain strike
    // does not use it up. Otherwise it is capped at a number of strikes. The armour floors come
    // last and win over the cap: a strike of 0.25 capped at 2.8 gives 0.7, which full armour lifts
    // to 1.2.
    if (healthTotal < 1.3f * one) {
        healthTotal = one * engine::Random::Range(1.3f, 1.5f);
    } else {
        const float most = GetPlayerOneStrikeMultiplierMaxForHardness(t);
        if (healthTotal > one * most) healthTotal = one * most;
    }
    engine::Log::Infof(" HEALTH {}", healthTotal);
    // Floors by armour; an armourless robot keeps its level-scaled total, at least 1.
    if (armorQuantity == 2 && healthTotal < 1.2f)
        healthTotal = 1.2f;
    else if (armorQuantity == 1 && healthTotal < 1.1f)
        healthTotal = 1.1f;
    else if (armorQuantity == 0 && healthTotal < 1.0f)
        healthTotal = 1.0f;

    // Has to follow the limits, since the robot's health and the armoured parts both start from
    // the final total.
    health = getHealthTotal();
    for (int i = armorModuleIdFrom; i < armorModuleIdTo; ++i)
        if (EnemyModule* part = bodyParts[static_cast<size_t>(i)].Get()) part->Prepare(getHealthTotal(), false, false);
}

// The cap runs from 2.8 strikes at h = 0 to 4 at h = 1. A weaken bonus of 1 takes off a quarter: h
// = 0.5 gives 3.4, and a bonus of 0.4 brings it to 3.06 before the win rate factor.
float PlayerEnemy::GetPlayerOneStrikeMultiplierMaxForHardness(float h) const {
    const float b = h < 0.0f ? 2.8f : 2.8f + 1.2f * std::min(h, 1.0f);
    const float w = EnemyController::upgradeWeakenBonus();
    const float f = EnemyController::inst ? EnemyController::inst->getWinRateMultiplier_health() : 1.0f;
    return (b - 0.25f * b * w) * f;
}

// ---------------------------------------------------------------- animation and body

void PlayerEnemy::Animate(int condition) {
    // A condition of 0 was never bound in Init, so it is skipped rather than sent to the animator.
    if (animator && condition != 0) animator->SetTrigger(condition);
}

// Layer 1 holds the big sword's animations, which have triggers of their own; callers pass both
// and the current layer decides.
void PlayerEnemy::SetConditionFromLayer(int normal, int bigSword) {
    Animate(animationLayer == 1 ? bigSword : normal);
}

void PlayerEnemy::AnimateRight(bool right) {
    if (animator && rightCondition != 0) animator->SetBool(rightCondition, right);
}

void PlayerEnemy::AnimateMeleeMode(int mode) {
    if (animator && meleeModeCondition != 0) animator->SetInteger(meleeModeCondition, mode);
}

// Requests that come too soon are dropped, not queued, and do not restart the wait. With a limit
// of 0.3 and the last trigger at 10.0, a call at 10.2 is ignored and one at 10.4 plays. The clock
// is real time, so slow motion does not stretch the limit.
void PlayerEnemy::AnimateFire(float limitDelay) {
    if (knockedOut) return;
    const float now = engine::Time::RealtimeSinceStartup();
    if (now - lastTimeAnimatedLimitedFire < limitDelay) return;
    lastTimeAnimatedLimitedFire = now;
    Animate(fireAttackCondition);
}

// The number is kept even without an animator, because SetConditionFromLayer reads it. The loop
// starts at 1, leaving the base layer's weight alone, so passing 0 simply turns the extra layers
// off.
void PlayerEnemy::SetAnimationLayer(int layer) {
    animationLayer = layer;
    if (!animator) return;
    for (int i = 1; i < animator->LayerCount(); ++i) animator->SetLayerWeight(i, i == layer ? 1.0f : 0.0f);
}

// Stores the scale for LateUpdate and also applies it at once. Switching the override off must
// reset the bone here, because LateUpdate then no longer touches it.
void PlayerEnemy::OverrideForearmScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale) {
    (handRight ? overrideRightForearmScale : overrideLeftForearmScale) = overrideScale;
    (handRight ? overriddenRightForearmScale : overriddenLeftForearmScale) = overriddenScale;
    if (engine::Transform* bone = (handRight ? rightForearmBone : leftForearmBone).Get())
        bone->localScale = overrideScale ? overriddenScale : engine::Vector3::One();
}

void PlayerEnemy::OverrideHandScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale) {
    (handRight ? overrideRightHandScale : overrideLeftHandScale) = overrideScale;
    (handRight ? overriddenRightHandScale : overriddenLeftHandScale) = overriddenScale;
    // Unlike the forearm, a released hand bone is not reset to one; it keeps its scale until
    // something else writes it.
    if (!overrideScale) return;
    if (engine::Transform* bone = (handRight ? rightHandBone : leftHandBone).Get()) bone->localScale = overriddenScale;
}

void PlayerEnemy::SetHandVisible(bool right, bool visible) {
    if (engine::GameObject* hand = (right ? rightHand_smr : leftHand_smr).Get()) hand->SetActive(visible);
}

void PlayerEnemy::SetArmLowerVisible(bool right, bool visible) {
    if (engine::GameObject* arm = (right ? rightArmLowerDef_smr : leftArmLowerDef_smr).Get()) arm->SetActive(visible);
}

// The overrides are written again each frame, so a pose the animator set earlier in the frame does
// not undo them.
void PlayerEnemy::LateUpdate() {
    if (needToSetAimBoneRot && aimBoneTransform) aimBoneTransform->SetLocalEulerAngles(newAimBoneRot);
    if (overrideRightHandScale && rightHandBone) rightHandBone->localScale = overriddenRightHandScale;
    if (overrideLeftHandScale && leftHandBone) leftHandBone->localScale = overriddenLeftHandScale;
    if (overrideRightForearmScale && rightForearmBone) rightForearmBone->localScale = overriddenRightForearmScale;
    if (overrideLeftForearmScale && leftForearmBone) leftForearmBone->localScale = overriddenLeftForearmScale;
}

// The shield and back module are let go, so a second call does nothing more to them. The weapon
// pointers stay until ChooseWeapons replaces them, which is why a held weapon has to be put away
// here first.
void PlayerEnemy::Disable() {
    GetGameObject().SetActive(false);
    if (animator) animator->SetEnabled(false);
    allowBehaviour(true);
    behave = false;
    if (weaponCurrRight) weaponCurrRight->Disable();
    if (weaponCurrLeft) weaponCurrLeft->Disable();
    if (shieldCurr) shieldCurr->Disable();
    shieldCurr = nullptr;
    if (backAccessoryCurr) backAccessoryCurr->Deactivate();
    backAccessoryCurr = nullptr;
    DisableBodyParts();
    // Prepare clears knockedOut, so the stars can be stopped here only while the flag of the
    // finished fight still stands.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

}  // namespace game

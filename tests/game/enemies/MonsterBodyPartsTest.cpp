// The monsters' own body parts on a tiny test enemy: the hit codes of each kind, the dino's
// teeth that go one by one, the black knight's bone-sounding horns, and the eyeball's soft mask
// and eyes that slide off flat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/core/SoundContent.h"
#include "engine/audio/AudioJournal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/AngryDinoModuleTeeth.h"
#include "game/enemies/BlackKnightHorns.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/EyeballCovidMask.h"
#include "game/enemies/EyeballEye.h"
#include "game/enemies/Outline.h"
#include "game/meta/DailyMissionsController.h"
#include "game/monsters/EyeLaserBeam.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using engine::AudioJournal;
using game::AngryDinoModuleTeeth;
using game::EnemyModule;

namespace {

// One 60 Hz step, used for the set-up and for letting blinks and thrown copies move on.
constexpr float kFrame = 1.0f / 60.0f;

// A tiny enemy with the director, the core drop and the sound player around it; its parts are
// built on demand, each with a trigger and, where it throws one, a physics copy.
struct MonsterScene {
    // Builds the surroundings a breaking part reports to before any part exists: the core drop,
    // the mission that counts it, the director with its condition colours, and the sound player.
    // One step then settles the scene and the journal is emptied, so a test hears only its own
    // hits.
    MonsterScene() {
        scene.Add<game::TweenController>("tweens").Init();
        cores = &scene.Add<game::CoreItemsController>("cores");
        auto& missions = scene.Add<game::DailyMissionsController>("missions");
        missions.Init();
        brokenParts = &missions.dm_breakEnmParts;  // every core drop asked for counts here
        brokenParts->currState = game::DailyMission::State::ACTIVE;
        // Far more than a test breaks, so the mission stays active and goes on counting instead of
        // being completed by the first part.
        brokenParts->amountNeeded = 100;
        brokenParts->amountHas = 0;
        auto& director = scene.Add<game::EnemyController>("director");
        // Runs from red at no health to green at full health, so a part at half its health should
        // show about 0.5 of red in its outline.
        director.bodyPartConditionGradient.SetKeys(
            {{engine::Color::Red(), 0.0f}, {engine::Color::Green(), 1.0f}}, {});
        director.Init();
        game::PlayerPrefsController::sound = true;
        content::BuildSoundPlayer(scene.world);
        enemy = &scene.Add<TestEnemy>("monster");
        scene.Step(kFrame);
        AudioJournal::Clear();
    }

    // Hangs a child with a collider and a trigger on the part. Tests later look at
    // triggers[0]->colliders[0] to see that a broken part can no longer be hit.
    void AddTrigger(EnemyModule& part) {
        engine::GameObject& t = scene.Object("trigger", &part.GetTransform());
        t.AddComponent<engine::BoxCollider>();
        part.triggers.emplace_back(&t.AddComponent<game::EnemyModuleTrigger>());
    }

    // A visible part whose renderer's centre lies outward along x, with its physics copy.
    template <class T>
    T& Part(float share = 0.5f) {
        engine::GameObject& o = scene.Object("part", &enemy->GetTransform());
        o.GetTransform().localPosition = {1.0f, 2.0f, 0.0f};
        auto& r = o.AddComponent<engine::MeshRenderer>();
        // The part sits at x = 1 and its bounds are centred another 0.5 along x, which gives the
        // break a clear outward direction: a thrown copy has to leave towards +x.
        r.localBounds = engine::Bounds({0.5f, 0.0f, 0.0f}, engine::Vector3::One());
        o.AddComponent<game::Outline>();
        auto& part = o.AddComponent<T>();
        part.maxHealthPercent = share;
        AddTrigger(part);
        engine::GameObject& c = scene.Object("copy", &enemy->GetTransform());
        c.AddComponent<engine::MeshRenderer>();
        c.AddComponent<engine::Rigidbody>();
        c.AddComponent<engine::MeshCollider>();
        auto& copy = c.AddComponent<game::EnemyModuleTossed>();
        // Ties the physics copy to the part it replaces, so that it can take over from the part's
        // own transform when the part breaks.
        copy.rootBoneTransform = &o.GetTransform();
        part.partTossed = copy;
        bodyParts.push_back(&part);
        return part;
    }

    // A visible composite part of `pieces` plain pieces, with a broken base to show.
    template <class T>
    T& Composite(int pieces) {
        // A share of 1 gives the composite the enemy's whole health, so damage in the composite
        // tests reads directly as a fraction: a hit of 0.6 leaves 0.4.
        T& frame = Part<T>(1.0f);
        brokenBase = &scene.Object("broken base", &enemy->GetTransform());
        // Starts switched off, so a test that finds it active knows the part itself turned it on.
        brokenBase->SetActive(false);
        frame.notIntactBaseObject = *brokenBase;
        engine::Transform* frameTransform = &frame.GetTransform();
        for (int k = 0; k < pieces; ++k) {
            auto& piece = scene.Object("piece", frameTransform).AddComponent<EnemyModule>();
            piece.GetGameObject().AddComponent<engine::MeshRenderer>();
            frame.componentModules.push_back(&piece);
        }
        return frame;
    }

    // Builds a jaw with its own renderer and the given number of teeth as children, each with a
    // renderer too, since teeth are hidden one by one and blink along with the jaw.
    AngryDinoModuleTeeth& Teeth(int count, float share = 0.5f) {
        engine::GameObject& jaw = scene.Object("teeth", &enemy->GetTransform());
        jaw.AddComponent<engine::SkinnedMeshRenderer>();
        auto& teeth = jaw.AddComponent<AngryDinoModuleTeeth>();
        teeth.maxHealthPercent = share;
        AddTrigger(teeth);
        for (int k = 0; k < count; ++k) {
            engine::GameObject& tooth = scene.Object("tooth" + std::to_string(k), &jaw.GetTransform());
            tooth.AddComponent<engine::SkinnedMeshRenderer>();
            teeth.teethParts.emplace_back(tooth);
        }
        for (engine::Ref<engine::ParticleSystem>* pe : {&teeth.peTeethUpper, &teeth.peTeethLower}) {
            auto& fx = scene.Object("teeth fx", &jaw.GetTransform()).AddComponent<engine::ParticleSystem>();
            // Stopped and cleared at once, so AnyFxPlays reports only an effect that the teeth
            // started themselves.
            fx.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            *pe = fx;
        }
        // A place of its own away from the origin, by which the core's spawn position can be
        // recognised as the mouth.
        teeth.peTeethUpper->GetTransform().SetPosition({0.0f, 3.5f, 7.0f});
        teeth.breakSound = engine::AudioClip::Create("dino_teeth_break", 0.5f);
        bodyParts.push_back(&teeth);
        return teeth;
    }

    // Set up and prepared as the owner does for a fight.
    void Ready(EnemyModule& part, bool weaken = false, bool coreBoosted = false) {
        // Init comes first and leaves the teeth hidden; Prepare then sets the health and shows
        // them. The callback counts how often the part reports itself broken and holds a pointer
        // to this scene, so the scene has to outlive the part.
        part.Init(
            enemy->healthTotal, [this] { ++tossedCalls; }, nullptr);
        part.Prepare(enemy->healthTotal, weaken, coreBoosted);
    }

    // Counts in authored order, but the shuffled list holds the same teeth, so the number is valid
    // for both.
    static int Shown(const AngryDinoModuleTeeth& teeth) {
        int n = 0;
        for (const auto& t : teeth.teethParts)
            n += t->ActiveSelf() ? 1 : 0;
        return n;
    }
    static bool AnyFxPlays(const AngryDinoModuleTeeth& teeth) {
        return teeth.peTeethUpper->IsEmitting() || teeth.peTeethLower->IsEmitting();
    }
    // Reads the renderer's own property block, where the blink is written for each renderer, and
    // not the colour of a material.
    static engine::Color Emission(const engine::Renderer& r) {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block);
        return block.GetColor("_EmissionColor");
    }
    // The last sound played, with its source's number in the sound player.
    static const engine::AudioEvent& LastSound(int& source) {
        // With nothing played it returns an empty event and leaves source at -1, which is also the
        // result when the event's source isn't one of the sound player's.
        const engine::AudioEvent* e = AudioJournal::LastPlay();
        static const engine::AudioEvent none;
        source = -1;
        if (!e) return none;
        const auto& sources = game::SoundPlayer::inst->audioSources;
        for (size_t k = 0; k < sources.size(); ++k)
            if (sources[k].Get() == e->source) source = static_cast<int>(k);
        return *e;
    }

    TestScene scene;
    game::CoreItemsController* cores = nullptr;
    game::DailyMission* brokenParts = nullptr;
    TestEnemy* enemy = nullptr;
    std::vector<EnemyModule*> bodyParts;
    engine::GameObject* brokenBase = nullptr;
    int tossedCalls = 0;
};

}  // namespace

// Walks one part of each kind through three hits: one while not aimed at, one that leaves it on
// and one that takes the rest. Each case has its own scene, so the callback and mission counts
// start from 0.
TEST(MonsterBodyParts, SoftPartsAnswerOneAndThreeAndTheHornsAlwaysTwo) {
    struct Case {
        const char* kind;
        std::function<EnemyModule&(MonsterScene&)> build;
        uint8_t hit, broke;
    };
    const Case cases[] = {
        {"teeth", [](MonsterScene& s) -> EnemyModule& { return s.Teeth(10); }, 1, 3},
        {"horns", [](MonsterScene& s) -> EnemyModule& { return s.Part<game::BlackKnightHorns>(); }, 2, 2},
        {"mask", [](MonsterScene& s) -> EnemyModule& { return s.Part<game::EyeballCovidMask>(); }, 1, 3},
        {"eye", [](MonsterScene& s) -> EnemyModule& { return s.Part<game::EyeballEye>(); }, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MonsterScene s;
        EnemyModule& part = c.build(s);
        s.Ready(part);
        EXPECT_TRUE(part.goodForCoreBoosting);
        // A hit without a highlight must cost nothing. The health check after the next hit proves
        // it: 0.5 - 0.2 = 0.3, where a counted first hit would have left 0.1.
        EXPECT_EQ(part.HitHighlighted(0.2f), EnemyModule::HIT_NONE) << "not aimed at";
        part.Highlight(1.0f);
        EXPECT_EQ(part.HitHighlighted(0.2f), c.hit);
        EXPECT_NEAR(part.health(), 0.3f, 1e-6f);
        EXPECT_EQ(s.tossedCalls, 0);
        EXPECT_EQ(part.HitHighlighted(0.3f), c.broke) << "exactly 0 health breaks it";
        EXPECT_EQ(part.health(), 0.0f);
        EXPECT_TRUE(part.tossed);
        EXPECT_EQ(s.tossedCalls, 1);
        EXPECT_EQ(s.brokenParts->amountHas, 1);
    }
}

TEST(AngryDinoModuleTeeth, TeethGoWithTheHealthShareAndTheLastOfTheListStays) {
    struct Case {
        float left;  // share of the teeth's health after the hit
        int shown;
        uint8_t code;
    };
    // With 0.45 of the health left, 0.45 * 10 is rounded down to 4 and positions 0 to 3 stay; the
    // last tooth is kept as well, which makes 5. At full health all 10 stay, and at 0 just the
    // last one does. The first case deals no damage, yet still answers with the code of a hit.
    for (const Case c : {Case{1.0f, 10, 1}, Case{0.45f, 5, 1}, Case{0.0f, 1, 3}}) {
        SCOPED_TRACE(c.left);
        MonsterScene s;
        AngryDinoModuleTeeth& teeth = s.Teeth(10);
        // Both callbacks are left empty, also for the case that breaks the teeth, so a part has to
        // work without a listener.
        teeth.Init(1.0f, nullptr, nullptr);
        EXPECT_EQ(MonsterScene::Shown(teeth), 0) << "set up hidden";
        EXPECT_TRUE(teeth.GetGameObject().ActiveSelf()) << "the jaw itself stays";
        EXPECT_TRUE(teeth.triggers[0]->ignoredBySplashDamage);
        teeth.Prepare(1.0f, false, false);
        EXPECT_EQ(MonsterScene::Shown(teeth), 10);
        teeth.Highlight(1.0f);
        // The teeth own 0.5 of a total of 1, so the hit is the lost share times 0.5: for 0.45 left
        // it is 0.275, leaving 0.225.
        EXPECT_EQ(teeth.HitHighlighted((1.0f - c.left) * 0.5f), c.code);
        EXPECT_NEAR(teeth.health(), c.left * 0.5f, 1e-6f);
        EXPECT_EQ(MonsterScene::Shown(teeth), c.shown);
        EXPECT_EQ(MonsterScene::AnyFxPlays(teeth), c.shown < 10) << "teeth fly only when some go";
        // The list's front keeps its teeth and its last tooth stays to the end.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(teeth.teethPartsList[k]->ActiveSelf(), k < c.shown - 1 || k == 9) << k;
    }
}

TEST(AngryDinoModuleTeeth, AWeakenedDinoStartsWithHalfItsTeethAndLaterHitsCountOnlyThoseLeft) {
    MonsterScene s;
    AngryDinoModuleTeeth& teeth = s.Teeth(10);
    // Weakening halves the current health to 0.25 but not the maximum, which stays 0.5. Later
    // shares are still measured against 0.5.
    s.Ready(teeth, true);
    EXPECT_NEAR(teeth.health(), 0.25f, 1e-6f);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(teeth.teethParts[static_cast<size_t>(k)]->ActiveSelf(), k < 4 || k == 9)
            << "hidden in authored order, before the shuffle: " << k;
    EXPECT_FALSE(MonsterScene::AnyFxPlays(teeth)) << "a weakened start flies no teeth";

    // Remembers the teeth by their place in the shuffled list before the hit. The weakened start
    // hid teeth in authored order, so the gaps are scattered over this list and can't be predicted
    // by position.
    std::vector<bool> before;
    for (int k = 0; k < 10; ++k)
        before.push_back(teeth.teethPartsList[k]->ActiveSelf());
    teeth.Highlight(1.0f);
    // 0.25 - 0.025 = 0.225, which is 0.45 of the 0.5 maximum. A tooth at positions 4 to 8 may have
    // been hidden from the start and isn't brought back or replaced by another.
    teeth.HitHighlighted(0.025f);  // to 0.45 of its health: positions 4 to 8 go
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(teeth.teethPartsList[k]->ActiveSelf(), before[static_cast<size_t>(k)] && (k < 4 || k == 9))
            << k;
    // Four front places and the last one can still show a tooth, but some of them may already have
    // been empty, so 5 is a limit and not an exact count.
    EXPECT_LE(MonsterScene::Shown(teeth), 5);
}

TEST(AngryDinoModuleTeeth, ACoreBoostedJawDoublesItsShareUpTo80Percent) {
    struct Case {
        float share;
        bool boosted;
        float maxHealth;
    };
    // 0.3 doubles to 0.6 and 0.4 lands exactly on the cap, while 0.5 would reach 1.0 and is held
    // at 0.8. Without the boost the share stays as authored.
    for (const Case c :
         {Case{0.3f, true, 0.6f}, Case{0.5f, true, 0.8f}, Case{0.4f, true, 0.8f}, Case{0.3f, false, 0.3f}}) {
        SCOPED_TRACE(c.share);
        MonsterScene s;
        AngryDinoModuleTeeth& teeth = s.Teeth(6, c.share);
        s.Ready(teeth, false, c.boosted);
        EXPECT_NEAR(teeth.maxHealth, c.maxHealth, 1e-6f);
        EXPECT_NEAR(teeth.health(), c.maxHealth, 1e-6f);
    }
}

TEST(AngryDinoModuleTeeth, AHitBlinksEveryToothAndTheBreakSoundsAndDropsCoresFromTheMouth) {
    MonsterScene s;
    AngryDinoModuleTeeth& teeth = s.Teeth(4);
    s.Ready(teeth);
    teeth.Highlight(1.0f);
    teeth.HitHighlighted(0.1f);
    // Red at the start of the blink (its first step has already run).
    EXPECT_NEAR(MonsterScene::Emission(*teeth.smr).r, EnemyModule::colorBlinkRed.r, 0.1f);
    // The teeth have renderers of their own, so a blink set on the jaw alone would leave them
    // unlit. Each must show the same colour as the jaw in the same frame.
    for (const auto& r : teeth.smrs)
        EXPECT_EQ(MonsterScene::Emission(*r), MonsterScene::Emission(*teeth.smr))
            << "every tooth with the jaw";
    int source = -1;
    // A hit and the break use the same clip here. Pitch and source tell them apart: 1.1 on source
    // 2 for a hit, 1.0 on source 0 for the break.
    const engine::AudioEvent& hit = MonsterScene::LastSound(source);
    EXPECT_EQ(hit.ClipName(), "dino_teeth_break");
    EXPECT_FLOAT_EQ(hit.volumeScale, 1.5f);
    EXPECT_FLOAT_EQ(hit.pitch, 1.1f);
    EXPECT_EQ(source, 2);
    // Long enough for the blink to run out, after which the emission has to be back at its
    // standard value.
    s.scene.StepSeconds(0.85f, kFrame);
    EXPECT_NEAR(MonsterScene::Emission(*teeth.smrs[0]).r, teeth.emissionColorStd.r, 1e-4f) << "back at rest";

    const engine::Vector3 mouth = teeth.peTeethUpper->GetTransform().Position();
    EXPECT_EQ(teeth.GetCoreSpawnPos(), mouth);
    // Only 0.4 health is left, so a hit of 1.0 overshoots and still counts as an ordinary break.
    EXPECT_EQ(teeth.HitHighlighted(1.0f), EnemyModule::HIT_SOFT_BROKE);
    const engine::AudioEvent& broke = MonsterScene::LastSound(source);
    EXPECT_EQ(broke.ClipName(), "dino_teeth_break");
    EXPECT_FLOAT_EQ(broke.pitch, 1.0f);
    EXPECT_EQ(source, 0);
    EXPECT_FALSE(teeth.triggers[0]->colliders[0]->Enabled());
    EXPECT_TRUE(teeth.GetGameObject().ActiveSelf()) << "the jaw never leaves the model";
    // A broken jaw stays in the model, so it has to refuse the highlight itself or it could be
    // aimed at again.
    teeth.Highlight(1.0f);
    EXPECT_FALSE(teeth.isHighlighted());

    // Breaking leaves the last tooth showing; Disable takes that one away too.
    teeth.Disable();
    EXPECT_EQ(MonsterScene::Shown(teeth), 0);
}

// Hits each part once lightly and once past its remaining health, then follows the physics copy
// that takes its place. Neither kind blinks, so the emission is compared with the standard colour
// on the part and again on the copy.
TEST(MonsterBodyParts, TheMaskAndAnEyeSlideOffFlatWithTheirOwnSound) {
    struct Case {
        const char* kind;
        std::function<EnemyModule&(MonsterScene&)> build;
        bool hitSound;  // a hit that leaves it on: the mask's clip at 0.8, the eye silent
        float breakVolume, breakPitch;
        int breakSource;
    };
    const Case cases[] = {
        {"mask",
         [](MonsterScene& s) -> EnemyModule& {
             auto& m = s.Part<game::EyeballCovidMask>();
             m.dmgClip = engine::AudioClip::Create("mask_dmg", 0.4f);
             return m;
         },
         true, 1.7f, 1.0f, 0},
        {"eye",
         [](MonsterScene& s) -> EnemyModule& {
             auto& e = s.Part<game::EyeballEye>();
             e.dmgClip = engine::AudioClip::Create("eye_dmg", 0.4f);
             return e;
         },
         false, 3.3f, 0.85f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MonsterScene s;
        EnemyModule& part = c.build(s);
        s.Ready(part);
        auto* copy = part.partTossed.Get();
        part.Highlight(1.0f);
        part.HitHighlighted(0.1f);
        int source = -1;
        if (c.hitSound) {
            const engine::AudioEvent& hit = MonsterScene::LastSound(source);
            EXPECT_FLOAT_EQ(hit.volumeScale, 0.8f);
            EXPECT_EQ(source, 0);
        } else {
            // The journal has been empty since the scene was built, so finding no play at all
            // means the hit was silent.
            EXPECT_EQ(AudioJournal::LastPlay(), nullptr);
        }
        EXPECT_EQ(MonsterScene::Emission(*part.meshRenderer), part.emissionColorStd) << "no blink";

        part.HitHighlighted(1.0f);
        const engine::AudioEvent& broke = MonsterScene::LastSound(source);
        EXPECT_FLOAT_EQ(broke.volumeScale, c.breakVolume);
        EXPECT_FLOAT_EQ(broke.pitch, c.breakPitch);
        EXPECT_EQ(source, c.breakSource);
        EXPECT_FALSE(part.GetGameObject().ActiveSelf());
        ASSERT_TRUE(copy->GetGameObject().ActiveSelf());
        // The push shows in the body's velocity once physics has stepped. By then gravity may have
        // pulled y below 0, hence the check that it isn't above 0 instead of an exact value.
        s.scene.StepFrames(2, kFrame);
        const engine::Vector3 v = copy->rigidbody->Velocity();
        EXPECT_GT(v.x, 1.0f) << "pushed outward";
        EXPECT_LE(v.y, 0.0f) << "with no upward push";
        EXPECT_EQ(MonsterScene::Emission(*copy->meshRenderer), part.emissionColorStd)
            << "the copy does not blink";
    }
}

TEST(MonsterBodyParts, TheMaskShowsNoOutlineWhileTheEyeKeepsTheStandardOne) {
    MonsterScene s;
    auto& mask = s.Part<game::EyeballCovidMask>();
    auto& eye = s.Part<game::EyeballEye>();
    // Prepared as core-boosted, so the mask's outline has to stay untouched in that state as well,
    // while the eye is prepared plainly.
    s.Ready(mask, false, true);
    s.Ready(eye);
    // Taken after the set-up, as the baseline for highlight, hit and toss. What matters is that
    // none of them changes the outline, whatever its values are.
    const float maskWidth = mask.outline->OutlineWidth;
    const engine::Color maskColor = mask.outline->OutlineColor;
    mask.Highlight(1.0f);
    mask.HitHighlighted(0.2f);
    EXPECT_EQ(mask.outline->OutlineWidth, maskWidth);
    EXPECT_EQ(mask.outline->OutlineColor, maskColor);
    mask.TossAway(true);
    EXPECT_EQ(mask.outline->OutlineWidth, maskWidth) << "its unhighlight leaves the outline alone";

    eye.Highlight(1.0f);
    EXPECT_EQ(eye.outline->OutlineWidth, EnemyModule::HIGHLIGHT_OUTLINE_WIDTH);
    // Half of the eye's 0.5 health goes, which puts its condition at the middle of the director's
    // red-to-green gradient.
    eye.HitHighlighted(0.25f);
    EXPECT_NEAR(eye.outline->OutlineColor.r, 0.5f, 0.05f) << "its condition: half way from green to red";
    eye.TossAway(true);
    EXPECT_EQ(eye.outline->OutlineWidth, 0.0f);
}

TEST(MonsterBodyParts, TheEyeFindsItsLaserAmongItsChildrenEvenSwitchedOff) {
    MonsterScene s;
    auto& eye = s.Part<game::EyeballEye>();
    engine::GameObject& holder = s.scene.Object("laser holder", &eye.GetTransform());
    engine::GameObject& beam = s.scene.Object("laser", &holder.GetTransform());
    auto& laser = beam.AddComponent<game::EyeLaserBeam>();
    // The laser is two levels below the eye and inactive through its holder before the eye is set
    // up. A search limited to direct children or active objects would miss it.
    holder.SetActive(false);
    s.Ready(eye);
    EXPECT_EQ(eye.laserBeam.Get(), &laser);
}

// Follows a set of two horns from losing one to having no health left. A composite set stays
// untossed at 0 health, yet it still reports the break once and drops its core, so tossed alone
// doesn't tell whether the horns are gone.
TEST(BlackKnightHorns, HornsSoundLikeBoneAndAFallenApartSetBreaksWithoutEndingTheAttack) {
    MonsterScene s;
    auto& horns = s.Composite<game::BlackKnightHorns>(2);
    s.Ready(horns);
    horns.Highlight(1.0f);
    // 0.6 of the full health of 1 leaves 0.4, under half, so one of the two pieces has come off
    // and the set is no longer intact.
    EXPECT_EQ(horns.HitHighlighted(0.6f), EnemyModule::HIT_ON);
    EXPECT_FALSE(horns.intact) << "one of two horns left";
    EXPECT_FALSE(s.brokenBase->ActiveSelf()) << "horns have no broken base to show";
    int source = -1;
    const engine::AudioEvent& hit = MonsterScene::LastSound(source);
    EXPECT_EQ(hit.ClipName(), "bone_break");
    EXPECT_EQ(source, 0);

    EXPECT_EQ(horns.HitHighlighted(1.0f), EnemyModule::HIT_ON) << "at 0 health the knight's attack goes on";
    EXPECT_EQ(horns.health(), 0.0f);
    EXPECT_FALSE(horns.tossed);
    EXPECT_EQ(s.tossedCalls, 1);
    EXPECT_EQ(s.brokenParts->amountHas, 1);
    const engine::AudioEvent& broke = MonsterScene::LastSound(source);
    EXPECT_EQ(broke.ClipName(), "bone_break");
    EXPECT_FLOAT_EQ(broke.pitch, 1.1f);
    EXPECT_EQ(source, 2);
    // The frame isn't tossed, so its trigger would go on catching hits if the collider weren't
    // switched off.
    EXPECT_FALSE(horns.triggers[0]->colliders[0]->Enabled());
}

TEST(EyeballCovidMask, AFallenApartMaskBreaksSoftWithNoCoreAndStaysCountedOn) {
    MonsterScene s;
    auto& mask = s.Composite<game::EyeballCovidMask>(3);
    s.Ready(mask);
    mask.Highlight(1.0f);
    // Half the health goes and some pieces with it, but the mask, like the horns, leaves the
    // broken base hidden.
    EXPECT_EQ(mask.HitHighlighted(0.5f), EnemyModule::HIT_SOFT);
    EXPECT_FALSE(s.brokenBase->ActiveSelf());
    // The hit is larger than the 0.5 left and answers with the soft break code, where the horns in
    // the same state answer HIT_ON.
    EXPECT_EQ(mask.HitHighlighted(1.0f), EnemyModule::HIT_SOFT_BROKE);
    EXPECT_FALSE(mask.tossed);
    EXPECT_EQ(s.tossedCalls, 1);
    // The break is reported through the callback, but no core drop is asked for, unlike for a
    // composite set of horns or a mask in one piece, which each count 1 here.
    EXPECT_EQ(s.brokenParts->amountHas, 0);
    EXPECT_FALSE(mask.triggers[0]->colliders[0]->Enabled());
}

// The cost of starting the game: building the scene and running its start-up and first frame
// up to PREPARE on a fresh in-memory store; the cost of one frame of the menu in PREPARE; and
// the first show of the planet map, of its mission card and medal panel and of the shop, the first
// reward flights, the first preparations of a boss, herd or league fight, the fight's first buttons,
// the first outfit worn and the first end screens after such a start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "content/core/ContentStatics.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameState.h"
#include "game/battle/MissionDescription.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/inventory/ModuleEquipper.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IncomeVIP.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/Menu_Gamover_Fail.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// VELKARON_BENCH_STARTUPS fixes the number of start-ups (one round), so that an instruction
// count divides by a known figure.
void StartupsFromEnvironment(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("VELKARON_BENCH_STARTUPS")) b->Iterations(std::atoi(n));
}

// What a new process would start from.
void FreshRun() {
    content::ResetContentStatics();
    engine::PlayerPrefs::OpenInMemory();
}

// A new process's start-up up to its first frame's end.
std::unique_ptr<engine::World> StartUp() {
    FreshRun();
    auto world = std::make_unique<engine::World>();
    engine::Input::Install(*world);
    content::BuildGameScene(*world);
    world->Step(kFrame);
    return world;
}

void BM_StartupToPrepare(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<engine::World> world = StartUp();
        if (game::GameManager::inst->GetGameState() != game::GameStateType::PREPARE) {
            state.SkipWithError("the first frame did not reach PREPARE");
            break;
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToPrepare)->Unit(benchmark::kMicrosecond)->Apply(StartupsFromEnvironment);

void BM_FrameInPrepare(benchmark::State& state) {
    FreshRun();
    engine::World world;
    engine::Input::Install(world);
    content::BuildGameScene(world);
    for (int i = 0; i < 120; ++i)
        world.Step(kFrame);  // past the remote fetch and the menu's tweens
    for (auto _ : state)
        world.Step(kFrame);
}
BENCHMARK(BM_FrameInPrepare)->Unit(benchmark::kMicrosecond);

// The map's first show: the front planet's first pack, and whatever of the map start-up left
// to be built.
void BM_FirstPlanetsMapShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = StartUp();
        game::PlanetsSceneController* map = game::PlanetsSceneController::inst.Get();
        if (!map) {
            state.SkipWithError("the scene has no planet map");
            break;
        }
        state.ResumeTiming();
        map->ShowPlanets(true);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPlanetsMapShow)->Unit(benchmark::kMicrosecond);

// A reward flight's Play after a start-up: the coins (/0/*) or the medals (/1/*), the first
// Play of the process's scene (*/0), which makes the pool's copies, or a later one (*/1).
void BM_RewardFlightPlay(benchmark::State& state) {
    const bool medals = state.range(0) == 1;
    const bool later = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = StartUp();
        game::EarnedCoinsEffect* coins = game::EarnedCoinsEffect::inst.Get();
        game::EarnedMedalsEffect* medalsFx = game::EarnedMedalsEffect::inst.Get();
        if (!coins || !medalsFx) {
            state.SkipWithError("the scene has no reward flights");
            break;
        }
        if (later) {
            coins->pool.Ensure();
            medalsFx->pool.Ensure();
        }
        state.ResumeTiming();
        if (medals)
            medalsFx->Play(0, 100, nullptr);
        else
            coins->Play(nullptr, 0, 100, true);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RewardFlightPlay)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply(StartupsFromEnvironment)
    ->Unit(benchmark::kMicrosecond);

// The director's preparation of a fight after a start-up: against the first boss (/0/*), the
// second (/1/*), the herd (/2/*) as a planet mission, or the league robot (/3/*) as a match;
// the first of the process's scene (*/0), which builds the enemy's body, or a later one (*/1).
void BM_FightPreparation(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const bool later = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = StartUp();
        game::EnemyController* director = game::EnemyController::inst.Get();
        game::Enemy* enemy = nullptr;
        if (director) {
            if (which < 2 && which < static_cast<int>(director->bosses.size())) enemy = director->bosses[which].Get();
            if (which == 2 && !director->herds.empty()) enemy = director->herds.front().Get();
            if (which == 3) enemy = director->enemyPlayer.Get();
        }
        if (!enemy) {
            state.SkipWithError("the scene has no such enemy");
            break;
        }
        if (later) enemy->body.Ensure();
        game::MissionDescription mission;
        mission.enemy = enemy;
        mission.SetMissionHardTypeAndLevel(game::MissionHardType::MEDIUM, game::PrefsProgress::level);
        state.ResumeTiming();
        if (which == 3)
            director->PreparePvP(0.25f, nullptr);
        else
            director->PrepareForPlanetMission(mission);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FightPreparation)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Apply(StartupsFromEnvironment)
    ->Unit(benchmark::kMicrosecond);
// An end screen's show after a start-up: the win screen of later levels (/0/*) or the revive
// offer (/1/*), the first show of the process's scene (*/0), which builds the screen's parts,
// or one with the parts already built (*/1).
void BM_EndScreenShowUp(benchmark::State& state) {
    const bool revive = state.range(0) == 1;
    const bool built = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = StartUp();
        game::MenuGamover_Win_New* win = game::MenuGamover_Win_New::inst.Get();
        game::Menu_Gamover_Fail* offer = game::Menu_Gamover_Fail::inst.Get();
        if (!win || !offer) {
            state.SkipWithError("the scene has no end screens");
            break;
        }
        if (built) {
            win->parts.Ensure();
            offer->countdown.Ensure();
        }
        state.ResumeTiming();
        if (revive)
            offer->ShowUp();
        else
            win->ShowUp(100);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EndScreenShowUp)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply(StartupsFromEnvironment)
    ->Unit(benchmark::kMicrosecond);

// The daily missions' window opened (/0/*) or a VIP reward's fly-in fired (/1/*) after a
// start-up: the first of the process's scene (*/0), which builds the cards (and the window's
// frame and weekly strip), or one with them already built (*/1).
void BM_CardsFirstShow(benchmark::State& state) {
    const bool flyIn = state.range(0) == 1;
    const bool built = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = StartUp();
        game::DailyMissionsController* daily = game::DailyMissionsController::inst.Get();
        game::IncomeVIP* vip = game::IncomeVIP::inst.Get();
        if (!daily || !vip) {
            state.SkipWithError("the scene has no daily missions or VIP fly-in");
            break;
        }
        if (built) {
            daily->frame.Ensure();
            daily->cards.Ensure();
            if (daily->weeklyMsRewards) daily->weeklyMsRewards->pieces.Ensure();
            vip->cards.Ensure();
        }
        state.ResumeTiming();
        if (flyIn) {
            vip->PREPARE_1(nullptr, false);
            vip->Prepare_Golda(100, -1);
            vip->Fire(0.0f, false);
        } else {
            daily->ShowUp();
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CardsFirstShow)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply(StartupsFromEnvironment)
    ->Unit(benchmark::kMicrosecond);

// A hidden part's first show after a start-up: the first of the process's scene (/0), which
// builds the part, or one with it already built (/1). `prepare` finds the part's owner in the new
// scene, builds the part when told, and hands back the show (none when the scene lacks the owner,
// which fails the bench with `missing`); the show is false when nothing showed.
using Show = std::function<bool()>;
void FirstShow(benchmark::State& state, const char* missing, const std::function<Show(bool built)>& prepare) {
    const bool built = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = StartUp();
        const Show show = prepare(built);
        if (!show) {
            state.SkipWithError(missing);
            break;
        }
        state.ResumeTiming();
        const bool shown = show();
        state.PauseTiming();
        if (!shown) {
            state.SkipWithError("nothing showed");
            break;
        }
        world.reset();
        state.ResumeTiming();
    }
}
void FirstShows(benchmark::internal::Benchmark* b) {
    b->DenseRange(0, 1)->Apply(StartupsFromEnvironment)->Unit(benchmark::kMicrosecond);
}

// The planet mission card's show, for the first roster enemy.
void BM_MissionCardFirstShow(benchmark::State& state) {
    FirstShow(state, "the scene has no mission card or no roster", [](bool built) -> Show {
        game::PlanetMissionScreen* card = game::PlanetMissionScreen::inst.Get();
        const game::EnemyController* director = game::EnemyController::inst.Get();
        if (!card || !director || director->enemies.empty()) return {};
        if (built) card->panel.Ensure();
        auto mission = std::make_shared<game::MissionDescription>();
        mission->enemy = director->enemies.front();
        mission->SetMissionHardTypeAndLevel(game::MissionHardType::MEDIUM, game::PrefsProgress::level);
        return [card, mission] { return card->PrepareAndShow(mission.get(), nullptr); };
    });
}
BENCHMARK(BM_MissionCardFirstShow)->Apply(FirstShows);

// The combat buttons' show at a fight's entrance.
void BM_ControlButtonsFirstShow(benchmark::State& state) {
    FirstShow(state, "the scene has no combat buttons", [](bool built) -> Show {
        game::ControlButtonsController* panel = game::ControlButtonsController::inst.Get();
        if (!panel) return {};
        if (built) panel->holders.Ensure();
        return [panel] {
            panel->OnGoActive();
            return true;
        };
    });
}
BENCHMARK(BM_ControlButtonsFirstShow)->Apply(FirstShows);

// The shop opened from its tab.
void BM_ShopFirstShow(benchmark::State& state) {
    FirstShow(state, "the scene has no shop", [](bool built) -> Show {
        game::IAP_Controller* shop = game::IAP_Controller::inst.Get();
        if (!shop) return {};
        if (built) shop->faces.Ensure();
        return [shop] { return shop->ShowUp(false, nullptr, nullptr, nullptr); };
    });
}
BENCHMARK(BM_ShopFirstShow)->Apply(FirstShows);

// The medal panel's show for the next planet to unlock.
void BM_NextWorldHintFirstShow(benchmark::State& state) {
    FirstShow(state, "the scene has no medal panel or no planet map", [](bool built) -> Show {
        game::NextWorldHintPP* hint = game::NextWorldHintPP::inst.Get();
        game::PlanetsSceneController* map = game::PlanetsSceneController::inst.Get();
        if (!hint || !map) return {};
        if (built) hint->panelPart.Ensure();
        game::PlanetScene* next = map->FindNextPlanetToUnlock();
        return [hint, next] {
            hint->ShowUp(next, false, -1);
            return hint->flowChecker.currState != game::FlowChecker::FlowState::OFF;
        };
    });
}
BENCHMARK(BM_NextWorldHintFirstShow)->Apply(FirstShows);

// The first outfit attachment worn after a fresh save's start-up, which wears none.
void BM_OutfitFirstWear(benchmark::State& state) {
    FirstShow(state, "the scene has no outfit attachment", [](bool built) -> Show {
        const game::PlayerCustomizer* customizer = game::PlayerCustomizer::inst.Get();
        game::ModuleEquipper* equipper = customizer ? customizer->_equipper.Get() : nullptr;
        if (!equipper) return {};
        int outfit = 0;
        while (static_cast<size_t>(outfit) < equipper->_modules.size() && !equipper->HasModule(outfit))
            ++outfit;
        if (!equipper->HasModule(outfit)) return {};
        if (built) equipper->Module(outfit);
        return [equipper, outfit] { return equipper->EquipModule(outfit, true); };
    });
}
BENCHMARK(BM_OutfitFirstWear)->Apply(FirstShows);
}  // namespace

BENCHMARK_MAIN();

#include "playtest/driver.hpp"
#include "support/temporary_folder.hpp"

#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/level_files.hpp"
#include "game/level/levels_manager.hpp"
#include "game/sponge/sponge.hpp"
#include "game/sponge/squeezer.hpp"

#include "engine/deform/bulge.hpp"
#include "engine/scene/scene.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using Playtest::Percentile;

/// A new player's game with all features on, at its first level.
struct Game {
    explicit Game(bool render)
        : driver({{{.dataFolder = data.Path(), .language = "en"}}, 1, render, true}, std::cout) {
        driver.player.Settle();
        driver.session.TakeStats();
    }

    void Win(std::size_t levels) {
        for (std::size_t level = 0; level < levels; ++level) {
            driver.player.Win();
        }
    }

    TemporaryFolder data;
    Playtest::Driver driver;
};

void LogicOfAllLevels(benchmark::State& state) {
    Game game(false);
    for (auto _ : state) {
        game.Win(Gameplay::LevelFiles::LoadCatalog().size());
    }
    const Playtest::FrameStats stats = game.driver.session.TakeStats();
    state.counters["frames"] = static_cast<double>(stats.logic.size());
    state.counters["p50_ms"] = Percentile(stats.logic, 0.5);
    state.counters["p99_ms"] = Percentile(stats.logic, 0.99);
    state.counters["max_ms"] = Percentile(stats.logic, 1);
}

/// Far enough to meet a theme change and the first cards.
void DrawingOfFirstLevels(benchmark::State& state) {
    Game game(true);
    for (auto _ : state) {
        game.Win(8);
    }
    const Playtest::FrameStats stats = game.driver.session.TakeStats();
    std::vector<double> wholeFrames(stats.render.size());
    std::ranges::transform(stats.logic, stats.render, wholeFrames.begin(), std::plus());
    state.counters["p50_ms"] = Percentile(stats.render, 0.5);
    state.counters["p99_ms"] = Percentile(stats.render, 0.99);
    state.counters["longest_frame_ms"] = Percentile(wholeFrames, 1);
    state.counters["rss_mb"] = stats.Report()["rss_mb"].get<double>();
}

/// Opens the cut level with the most bands, and times `work` while one of its dents keeps moving.
void TimeMovingSponge(benchmark::State& state, const std::function<void(Game&)>& work) {
    Game game(false);
    const std::vector<std::string> catalog = Gameplay::LevelFiles::LoadCatalog();
    const auto busiest = std::ranges::max_element(catalog, {}, [](const std::string& folder) {
        const Level::Parameters level = Gameplay::LevelFiles::Load(folder);
        return level.gameMode == Gameplay::GameMode::Cut ? level.nodesPairs.size() : 0;
    });
    Gameplay::LevelsManager::Instance().SetPlayerLevelID(static_cast<int>(busiest - catalog.begin()));
    game.Win(1);

    const auto& bands = Gameplay::BandController::Instance().PreviousBands();
    Engine::Bulge& dent = *bands.front()->Bulge();
    const Vec3 fullDent = dent.Amount();
    float phase = 0;
    for (auto _ : state) {
        dent.SetAmount(fullDent * (0.75f + 0.25f * std::sin(phase += 0.1f)));
        work(game);
    }
    state.counters["bands"] = static_cast<double>(bands.size());
}

void HeaviestFrame(benchmark::State& state) {
    Ref<Squeezer> squeezer;
    TimeMovingSponge(state, [&](Game& game) {
        squeezer = squeezer ? squeezer.Get() : Engine::Scene::Current().Find<Squeezer>();
        squeezer->SetMeshDirty();
        game.driver.session.Step();
    });
}

/// What that frame can't do without: the deformation, the collider's refit and the bands' rays.
void HeaviestFrameBare(benchmark::State& state) {
    Ref<Gameplay::Sponge> sponge;
    TimeMovingSponge(state, [&](Game&) {
        sponge = sponge ? sponge.Get() : Engine::Scene::Current().Find<Gameplay::Sponge>();
        sponge->UpdateMesh();
        for (const auto& pair :
             Gameplay::GameplayController::Instance().Level().LevelParameters().nodesPairs) {
            benchmark::DoNotOptimize(Band::MeasureSponge(pair.firstPosition, pair.secondPosition));
        }
    });
}

} // namespace

BENCHMARK(LogicOfAllLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeaviestFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestFrameBare)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawingOfFirstLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();

/*
 * Measures the game's launch, memory, logic and drawing with Google Benchmark. Most benchmarks
 * build a Game, which starts on an empty data folder and gets past the consent window, and then
 * drive it through Playtest's driver and read its frame statistics. The launch benchmark instead
 * starts this same program again as a child process, and main recognises that child by its first
 * argument. The moving-sponge pair shares TimeMovingSponge, which sets the scene and leaves the
 * timed work to a callback.
 */
#include "playtest/driver.hpp"
#include "support/temporary_folder.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/level_files.hpp"
#include "game/level/levels_manager.hpp"
#include "game/sponge/sponge.hpp"
#include "game/sponge/squeezer.hpp"
#include "engine/assets/resources.hpp"
#include "engine/deform/bulge.hpp"
#include "engine/scene/scene.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using Playtest::Percentile;

constexpr const char* FirstFrameOption = "--first-frame";
constexpr double LateFrameMilliseconds = 50;

/// Every window, ad and change of theme comes within the first few levels of this.
constexpr const char* EverythingOn = "tests/playtests/soak/everything_on.json";
constexpr const char* Tour = "bench/tour.txt";

// Scripts are looked up beside the shipped assets folder: with assets in /p/assets, the tour is
// /p/assets/../bench/tour.txt.
std::filesystem::path ProjectFile(const char* name) {
    return Engine::Resources::FindShippedAssets() / ".." / name;
}

struct GameSetUp {
    /// One frame in this many is drawn; 0 for none.
    int renderInterval = 0;
    /// Otherwise the features come at their shipped levels.
    bool everythingOn = false;
};

/// A new player's game, whose first level has just been built.
struct Game {
    explicit Game(GameSetUp setUp = {}) : driver(OptionsFor(setUp), std::cout) {
        // A new data folder holds no answer about consent, so the start waits for the accept
        // button and taps it before any level is expected.
        std::istringstream consent("until accept\nwait 0.5\ntap accept");
        driver.Run(consent);
        driver.session.WaitUntil(
            [] { return bool(Engine::Scene::Current().Find<Gameplay::GameplayController>()); }, 10,
            "the game did not start");
        // Taken as soon as the controller is found, so the last frame in here is the one that
        // DrawingOfTour reports as the scene load.
        startUp = driver.session.TakeStats();
    }

    // Runs while `driver` is still being constructed, so it may use `data`, which is declared
    // earlier, but not `driver` or `startUp`.
    Playtest::Options OptionsFor(GameSetUp setUp) const {
        if (setUp.everythingOn) {
            // The file must be in place before the driver starts, and it is, as this runs to work
            // out the driver's argument.
            std::filesystem::copy_file(ProjectFile(EverythingOn), data.Path() / "remote.json");
        }
        // The interval also decides whether anything is drawn: 30 gives true and 30, the default 0
        // gives false and 0.
        return {{{.dataFolder = data.Path(), .language = "en"}},
                1,
                setUp.renderInterval > 0,
                true,
                setUp.renderInterval};
    }

    void Win(std::size_t levels) {
        for (std::size_t level = 0; level < levels; ++level) {
            driver.player.Win();
        }
    }

    // Declared before the driver, so the folder is there first and is destroyed last, after the
    // game that uses it.
    TemporaryFolder data;
    Playtest::Driver driver;
    Playtest::FrameStats startUp;
};

/// Runs in a process of its own, which it ends as soon as the frame is drawn.
[[noreturn]] void DrawFirstFrame(const char* dataFolder) {
    Playtest::Session session({{{.dataFolder = dataFolder}}, 1, true, true});
    session.Step();
    // Skips destructors and exit handlers, so that the time of closing down isn't added to the
    // launch; 0 is the status that the parent checks for.
    std::_Exit(0);
}

void LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        // A new folder for each launch, so that no run starts from what the one before it saved.
        const TemporaryFolder data;
        const char* arguments[] = {"cinch-bench", FirstFrameOption, data.Path().c_str(), nullptr};
        pid_t child = 0;
        int status = 1;
        // The tests run from left to right: a failed spawn returns non-zero and waitpid is never
        // reached without a child. A crash or an error in the child leaves a non-zero status.
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) ||
            waitpid(child, &status, 0) < 0 || status != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
    }
}

/// The peak is the whole process's, so this runs before the others that play.
void MemoryOverAllLevels(benchmark::State& state) {
    // Drawing one frame in 30 brings the pictures into memory without the cost of drawing them
    // all.
    Game game({.renderInterval = 30});
    for (auto _ : state) {
        game.Win(Gameplay::LevelFiles::LoadCatalog().size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so a value of 307200 is reported as 300 MB.
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["rss_mb"] = game.driver.session.TakeStats().Report()["rss_mb"].get<double>();
}

void LogicOfAllLevels(benchmark::State& state) {
    // Without a render interval nothing is drawn, and building the game outside the loop keeps the
    // start out of the benchmark's time.
    Game game;
    for (auto _ : state) {
        game.Win(Gameplay::LevelFiles::LoadCatalog().size());
    }
    const Playtest::FrameStats stats = game.driver.session.TakeStats();
    state.counters["frames"] = static_cast<double>(stats.logic.size());
    state.counters["p50_ms"] = Percentile(stats.logic, 0.5);
    state.counters["p99_ms"] = Percentile(stats.logic, 0.99);
    state.counters["max_ms"] = Percentile(stats.logic, 1);
}

// Adds the entries of both lists by position, 4 ms of logic and 9 ms of drawing making 13. That
// pairs the right ones only if every frame is drawn, as with the interval of 1 in DrawingOfTour.
std::vector<double> WholeFrames(const Playtest::FrameStats& stats) {
    std::vector<double> frames(stats.render.size());
    std::ranges::transform(stats.logic, stats.render, frames.begin(), std::plus());
    return frames;
}

void DrawingOfTour(benchmark::State& state) {
    Game game({.renderInterval = 1, .everythingOn = true});
    for (auto _ : state) {
        std::ifstream script(ProjectFile(Tour));
        game.driver.Run(script);
    }
    const Playtest::FrameStats stats = game.driver.session.TakeStats();
    const std::vector<double> frames = WholeFrames(stats);
    const auto isLate = [](double milliseconds) { return milliseconds > LateFrameMilliseconds; };
    const std::size_t listedVariants = Engine::Resources::LoadJson(Engine::DrawVariant::Asset).Items().size();
    state.counters["frames"] = static_cast<double>(frames.size());
    // The percentiles cover drawing alone, while the longest and the late frames count logic and
    // drawing together, which is what a player would notice.
    state.counters["p50_ms"] = Percentile(stats.render, 0.5);
    state.counters["p99_ms"] = Percentile(stats.render, 0.99);
    state.counters["longest_frame_ms"] = Percentile(frames, 1);
    state.counters["late_frames"] = static_cast<double>(std::ranges::count_if(frames, isLate));
    state.counters["scene_load_ms"] = WholeFrames(game.startUp).back();
    state.counters["unlisted_variants"] =
        static_cast<double>(game.driver.session.DrawVariants().size() - listedVariants);
}

/// Opens the cut level with the most bands, and times `work` while one of its dents keeps moving.
void TimeMovingSponge(benchmark::State& state, const std::function<void(Game&)>& work) {
    Game game;
    game.driver.player.Settle();
    const std::vector<std::string> catalog = Gameplay::LevelFiles::LoadCatalog();
    // Levels of other modes count as 0 bands, so they lose to any cut level that has one; among
    // equals the first in the catalogue wins.
    const auto busiest = std::ranges::max_element(catalog, {}, [](const std::string& folder) {
        const Level::Parameters level = Gameplay::LevelFiles::Load(folder);
        return level.gameMode == Gameplay::GameMode::Cut ? level.nodesPairs.size() : 0;
    });
    // The distance from the start of the catalogue is the level's position, counted from 0.
    Gameplay::LevelsManager::Instance().SetPlayerLevelID(static_cast<int>(busiest - catalog.begin()));
    game.Win(1);

    const auto& bands = Gameplay::BandController::Instance().PreviousBands();
    Engine::Bulge& dent = *bands.front()->Bulge();
    // Each pass scales this saved amount; scaling the current one would shrink the dent further
    // every time.
    const Vec3 fullDent = dent.Amount();
    float phase = 0;
    for (auto _ : state) {
        // The factor swings between 0.5 and 1, and the first pass gives about 0.775. A full swing
        // takes some 63 passes, so 2000 iterations hold about 32 of them.
        dent.SetAmount(fullDent * (0.75f + 0.25f * std::sin(phase += 0.1f)));
        work(game);
    }
    state.counters["bands"] = static_cast<double>(bands.size());
}

void HeaviestFrame(benchmark::State& state) {
    Ref<Squeezer> squeezer;
    TimeMovingSponge(state, [&](Game& game) {
        // The game is built inside TimeMovingSponge, so the squeezer can't be looked up earlier.
        // The first pass finds it, and later passes reuse the reference while it holds.
        squeezer = squeezer ? squeezer.Get() : Engine::Scene::Current().Find<Squeezer>();
        // Marked again before every step, so that no timed frame can skip the work on the mesh.
        squeezer->SetMeshDirty();
        game.driver.session.Step();
    });
}

/// What that frame can't do without: the deformation, the collider's refit and the bands' rays.
void HeaviestFrameBare(benchmark::State& state) {
    Ref<Gameplay::Sponge> sponge;
    // No frame is stepped here, so the gap to HeaviestFrame shows what the rest of a frame costs.
    TimeMovingSponge(state, [&](Game&) {
        sponge = sponge ? sponge.Get() : Engine::Scene::Current().Find<Gameplay::Sponge>();
        sponge->UpdateMesh();
        for (const auto& pair :
             Gameplay::GameplayController::Instance().Level().LevelParameters().nodesPairs) {
            // Nobody reads the measurement, so without this the compiler could drop the call.
            benchmark::DoNotOptimize(Band::MeasureSponge(pair.firstPosition, pair.secondPosition));
        }
    });
}

} // namespace

// Benchmarks run in the order they are registered. This one may go before the memory benchmark,
// because its games live in child processes, which RUSAGE_SELF leaves out. Fixed iteration counts
// keep the library from repeating a whole playthrough to reach its minimum time.
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverAllLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LogicOfAllLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeaviestFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestFrameBare)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawingOfTour)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // Must come before the library reads the arguments, as it would report this option as
    // unrecognised. The count of 3 is the program, the option and the data folder.
    if (argc == 3 && std::string_view(argv[1]) == FirstFrameOption) {
        DrawFirstFrame(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
}

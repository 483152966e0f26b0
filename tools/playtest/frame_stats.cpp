/*
 * Sums up the measured frame times and the app's present load as JSON. Report takes percentiles of
 * the two lists and adds counts read from the engine and the process at the moment of the call.
 */
#include "playtest/frame_stats.hpp"

#include "engine/core/store.hpp"
#include "engine/routines/routine_scheduler.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_player.hpp"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

namespace Playtest {
namespace {

// The first two numbers of statm are the total and the resident size in pages; the total is read
// just to get past it. With pages of 4096 bytes, 25600 resident pages make 100. If the file can't
// be read the result is 0.
double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

} // namespace

// Picks the value at the rounded index share * (count - 1) of the sorted order: of five values,
// 0.5 takes the third smallest and 1 the largest. `share` must lie between 0 and 1 to stay inside
// the list. The vector is taken by value because nth_element reorders it.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto nth = values.begin() + std::lround(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

Json FrameStats::Report() const {
    return {
        {"frames", logic.size()},
        {"logic_ms_p50", Rounded(Percentile(logic, 0.5))},
        {"logic_ms_p99", Rounded(Percentile(logic, 0.99))},
        {"logic_ms_max", Rounded(Percentile(logic, 1))},
        {"render_ms_p50", Rounded(Percentile(render, 0.5))},
        {"render_ms_max", Rounded(Percentile(render, 1))},
        {"objects", Engine::Scene::Current().ObjectCount()},
        {"routines", Engine::Static<Engine::RoutineScheduler>().Count()},
        {"tweens", Engine::Static<Engine::TweenPlayer>().Count()},
        {"subscriptions", Engine::SubscriptionCount()},
        {"rss_mb", Rounded(ResidentMegabytes())},
    };
}

} // namespace Playtest

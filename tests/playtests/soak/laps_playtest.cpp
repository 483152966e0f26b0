#include "framework/logging/log.hpp"
#include "playtests/soak/soak_playtest.hpp"

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

/// What lists and tables may keep after a busy moment.
constexpr int SpareCapacityKilobytes = 128;

/// Unlike resident memory, this does not depend on what the allocator keeps for later.
std::int64_t AllocatedBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::int64_t CapturedLogBytes() {
    const std::int64_t without = AllocatedBytes();
    const auto copy = Log::Logs();
    return AllocatedBytes() - without + (Log::Logs().capacity() - copy.capacity()) * sizeof(copy[0]);
}

class LapsSoakPlaytest : public SoakPlaytest {
protected:
    /// Only the host without a window keeps these.
    std::int64_t NotedSoundsBytes() {
        return Game().session.Host().sounds.capacity() * sizeof(Engine::NullHost::PlayedSound);
    }

    /// What the game holds after each lap of the level order, as a list for each measure.
    std::map<std::string, std::vector<std::int64_t>> PlayLaps(int laps, int levelsInALap) {
        std::map<std::string, std::vector<std::int64_t>> held;
        for (int lap = 0; lap < laps; ++lap) {
            const Json stats = Json::parse(Run(fmt::format("lose\nplay {}\nwait 10\nstats", levelsInALap)));
            for (const char* measure : {"objects", "routines", "tweens", "subscriptions"}) {
                held[measure].push_back(stats[measure]);
            }
            ForgetLog();
            held["kilobytes"].push_back((AllocatedBytes() - CapturedLogBytes() - NotedSoundsBytes()) / 1024);
        }
        return held;
    }
};

TEST_P(LapsSoakPlaytest, HoldNoMoreThanTheLapsBefore) {
    const Json everythingOn = EverythingOn();
    remote = GetParam().index == 0 ? everythingOn : Json::object();
    if (!GetParam().isLong) {
        UseLevels({"fish", "bow", "sweet"});
    }
    const int levelsInALap = remote.value("game_levels_order", everythingOn["game_levels_order"]).size();
    const int laps = ByForm(10, 500 / levelsInALap + 1);

    // The first half fills what is made on first use. After it, a leak shows in every lap, while a dialog
    // or an ad that happens to be about shows only in some.
    for (const auto& [measure, values] : PlayLaps(laps, levelsInALap)) {
        fmt::print("{}: {}\n", measure, fmt::join(values, " "));
        const auto mostInFirstHalf = *std::max_element(values.begin(), values.begin() + laps / 2);
        const int slack = measure == "kilobytes" ? SpareCapacityKilobytes : 0;
        EXPECT_LE(std::min(values[laps - 1], values[laps - 2]), mostInFirstHalf + slack) << measure;
    }
}

INSTANTIATE_SOAK(LapsSoakPlaytest, 1, 2);

} // namespace

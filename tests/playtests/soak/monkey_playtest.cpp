#include "playtests/soak/soak_playtest.hpp"

#include <random>

namespace {

class MonkeySoakPlaytest : public SoakPlaytest {
protected:
    void ChooseDeviceAndServices(int seed) {
        std::mt19937 random(seed);
        const auto oneOf = [&](const Json& values) { return values[random() % values.size()]; };
        services = {
            {"ads", oneOf({"fill", "fill", "fill", "no_fill", "display_error", "sdk_error"})},
            {"inference", oneOf({"show", "show", "skip", "default", "error"})},
            {"media_source", oneOf({"organic", "campaign", nullptr})},
            {"safe_area", oneOf({{0, 0, 0, 0}, {10, 30, 10, 60}})},
        };
        const Json size = oneOf({{540, 960}, {450, 1000}, {768, 1024}, {1280, 720}});
        options.size = {size[0].get<int>(), size[1].get<int>()};
        options.seed = seed;
    }
};

TEST_P(MonkeySoakPlaytest, LeavesAGameThatCanStillBeWon) {
    const Files advanced = PlayFarAhead();
    const Json everythingOn = remote;

    for (const int seed : ShareOf(ByForm(4, 100))) {
        const bool isFresh = seed % 2 == 0;
        const bool isAsShipped = seed % 3 == 2;
        StartOverWith(isFresh ? Files() : advanced);
        remote = isAsShipped ? Json() : everythingOn;
        ChooseDeviceAndServices(seed);
        SCOPED_TRACE(fmt::format("seed {}, fresh {}, as shipped {}, {}x{}, {}", seed, isFresh, isAsShipped,
                                 options.size.x, options.size.y, services.dump()));

        EXPECT_NO_THROW({
            Run(fmt::format("monkey {} {}", seed, ByForm(120, 600)));
            ExpectToAdvance();
            Close();
        });
    }
}

INSTANTIATE_SOAK(MonkeySoakPlaytest, 1, 8);

} // namespace

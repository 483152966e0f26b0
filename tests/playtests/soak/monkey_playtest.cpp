/*
 * Lets a random player loose on the game under varying screens, services and saves, then checks
 * that a level can still be won. Each seed picks the save, the remote document, the window and the
 * service answers, and goes on to drive the moves.
 */
#include "playtest/moves.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "playtests/soak/soak_playtest.hpp"

#include <random>

namespace {

/// While a tutorial or a hint leads the way, only the right band can be cut.
bool CanBeLost() {
    // Outside the Cut mode a level can be lost at any time. In it, each earlier band must have a
    // swipe that cuts it.
    return Gameplay::GameplayController::Instance().GetGameMode() != Gameplay::GameMode::Cut ||
           std::ranges::all_of(
               Gameplay::BandController::Instance().PreviousBands(),
               [](const Ref<Band>& band) { return Playtest::Moves::SwipeAcross(*band).has_value(); });
}

class MonkeySoakPlaytest : public SoakPlaytest {
protected:
    // The list must not be empty, as the modulo would divide by zero. Repeating an entry raises
    // its odds: three "fill" out of six is one half.
    Json OneOf(const Json& values) { return values[random() % values.size()]; }

    Engine::IVec2 AnyScreenSize() {
        const Json size = OneOf({{540, 960}, {450, 1000}, {768, 1024}, {1280, 720}});
        return {size[0].get<int>(), size[1].get<int>()};
    }

    Json AnyServices() {
        return {
            {"ads", OneOf({"fill", "fill", "fill", "no_fill", "display_error", "sdk_error"})},
            {"inference", OneOf({"show", "show", "skip", "default", "error"})},
            {"media_source", OneOf({"organic", "campaign", nullptr})},
            {"safe_area", OneOf({{0, 0, 0, 0}, {12, 30, 12, 60}})},
        };
    }

    /// Left alone, the monkey ends few levels; yet most of what can go wrong follows a level's end.
    void LetLoose(int seconds) {
        constexpr int Stretch = 15;
        for (int played = 0; played < seconds; played += Stretch) {
            const Json prelude = OneOf({"nothing", "resize", "solve", "solve", "spoil"});
            if (prelude == "resize") {
                Game().session.Host().SetScreenSize(AnyScreenSize());
            } else if (prelude != "nothing") {
                Run("settle");
                // Falls back to solving when no wrong move is open.
                Run(prelude == "spoil" && CanBeLost() ? "spoil" : "solve");
            }
            Run(fmt::format("monkey {} {}", random(), Stretch));
        }
    }

    std::mt19937 random;
};

TEST_P(MonkeySoakPlaytest, LeavesAGameThatCanStillBeWon) {
    // This also fills `remote`, so the copy below has to come after it.
    const Files advanced = PlayFarAhead();
    const Json everythingOn = remote;

    for (const int seed : ShareOf(ByForm(4, 100))) {
        const bool isFresh = seed % 2 == 0;
        const bool isAsShipped = seed % 3 == 2;
        // Seed 5 is the first to join the advanced save with the shipped settings, so the four
        // seeds of the short form don't reach that pair.
        StartOverWith(isFresh ? Files() : advanced);
        remote = isAsShipped ? Json() : everythingOn;
        // Seeding comes before the draws below, so one number replays the size, the services and
        // the moves.
        random.seed(options.seed = seed);
        options.size = AnyScreenSize();
        services = AnyServices();
        SCOPED_TRACE(
            fmt::format("seed {}, fresh {}, as shipped {}, {}", seed, isFresh, isAsShipped, services.dump()));

        EXPECT_NO_THROW({
            LetLoose(ByForm(120, 600));
            ExpectToAdvance();
            Close();
        });
    }
}

INSTANTIATE_SOAK(MonkeySoakPlaytest, 1, 8);

} // namespace

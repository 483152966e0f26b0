/*
 * Checks the script driver itself: a bad line is reported by its number, and a random run can be
 * repeated exactly from its seed.
 */
#include "support/game_playtest.hpp"

namespace {

using DriverPlaytest = GamePlaytest;

TEST_F(DriverPlaytest, NamesTheLineThatFailed) {
    for (const char* line : {"dance", "wait", "wait -1", "play 1 2", "tap nothing"}) {
        // The comment comes first, so the reported number is right only if comments count as
        // lines.
        EXPECT_THAT([&] { Run(std::string("# a comment\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")));
    }
}

TEST_F(DriverPlaytest, TheSameSeedReplaysARun) {
    const auto play = [&] {
        Kill();
        std::filesystem::remove_all(data.Path());
        Run("monkey 7 90");
        return Save()["game_data"].dump() + std::to_string(AllEvents().size()) + Run("widgets");
    };
    EXPECT_EQ(play(), play());
}

} // namespace

/*
 * Checks which log messages are printed under a given configuration and how they are split and
 * coloured. Each test sets the configuration first, since it governs the messages logged after it,
 * and then compares the printed lines.
 */
#include "support/app_test.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "framework/logging/log.hpp"
#include "framework/logging/log_configuration.hpp"

namespace {

using ExQiv::Logging::ScriptableObjects::LogConfiguration;
using testing::ElementsAre;
using LogTest = AppTest;

void Configure(LogConfiguration configuration) {
    ExQiv::Core::RuntimeResourceContainer::Set(std::move(configuration));
}

TEST_F(LogTest, OnlyTheChosenLevelsModulesAndBuildsArePrintedButAllIsCaptured) {
    // Level 2 selects warnings and is no threshold: the error is dropped as well as the info.
    // Module names are compared with case, so "io" passes while "IO" is ignored.
    Configure({.logLevel = 2, .ignoreModules = {"IO"}});
    Log::StartCapturing();
    Log::Info("info");
    Log::Error("Core", "error");
    Log::Warning("IO", "ignored");
    Log::Warning("io", "printed");
    Log::Warning("");
    Log::Warning("for developers", Log::Builds::OnlyDevelopment);
    // A line logged directly through the engine is not subject to these filters.
    Engine::Debug::LogError("engine");

    EXPECT_THAT(log, ElementsAre("[io] printed", "engine"));
    ASSERT_EQ(Log::Logs().size(), 2);
    EXPECT_EQ(Log::Logs()[0].type, Engine::LogType::Warning);
    EXPECT_EQ(Log::Logs()[1].condition, "engine");
}

TEST_F(LogTest, LongMessagesAreCutBetweenCharacters) {
    // Length is counted in UTF-16 units. "äöü" has three and fits; the emoji takes two, so it does
    // not fit after "ab" and moves whole to the next part.
    Configure({.logLevel = 1, .messageMaxLength = 3});
    Log::Info("äöü");
    Log::Info("ab😀cd");
    EXPECT_THAT(log, ElementsAre("äöü", "[Part 1/3] ab", "[Part 2/3] 😀c", "[Part 3/3] d"));
}

TEST_F(LogTest, TagsAndHeadersAreColoured) {
    // The limit of 27 is exactly the length of the coloured tag with its space, 15 + 3 + 8 + 1, so
    // the text moves to a second part. Colour channels are clamped and rounded: 0.5 becomes 80 and
    // -1 becomes 00.
    Configure({1, 27, true, Color{1, 0.5f, -1}, Color::Hex(0x0000FF)});
    Log::Info("M", "ab");
    EXPECT_THAT(log, ElementsAre("<color=#0000FF>[Part 1/2]</color> <color=#FF8000>[M]</color> ",
                                 "<color=#0000FF>[Part 2/2]</color> ab"));
}

} // namespace

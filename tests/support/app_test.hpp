#pragma once

#include "support/temporary_folder.hpp"
#include "engine/host/app.hpp"
#include "engine/host/null_host.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

/// A test with an empty running app: the shipped assets, a data folder of its own, no window, no services.
/// It fails when an exception leaves a callback or a routine unannounced.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Kills the app and starts another on the same data folder, with the current `settings`.
    void Restart();

    /// Frames of 1/60 s.
    void Step(int frames = 1);
    void Wait(float seconds);

    /// Whether a message of the current app's log contains `text`.
    bool WasLogged(const std::string& text) const;

    TemporaryFolder data;
    Engine::NullHost host;
    Engine::AppSettings settings;
    std::vector<std::string> log;
    int expectedExceptions = 0;
    std::optional<Engine::App> app;
};

#pragma once

#include "support/app_test.hpp"
#include "engine/core/json.hpp"

/// An `AppTest` with the framework up and no scene: the core canvas, the local services, the loaded save
/// file, and the remote configuration of the shipped defaults and the data folder's `remote.json`.
class FrameworkTest : public AppTest {
protected:
    FrameworkTest() { StartFramework(); }

    /// For a test that has called `Restart` itself.
    void StartFramework();
    /// Kills the app and brings the framework up again, on what the data folder now holds.
    void RestartFramework();

    /// What the local services have been sent since the framework came up: {"service", "name", "params"}.
    std::vector<Json> Events() const;
    /// The parameters of each of those events that has this name.
    std::vector<Json> Events(const std::string& name) const;

    /// The same from the app's start on.
    std::vector<Json> StartUpEvents(const std::string& name) const;

private:
    std::vector<Json> AllEvents() const;

    std::size_t _startUpEventCount = 0;
};

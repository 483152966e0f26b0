/*
 * Brings up the core with just the save file, application and remote configuration steps, and
 * separates start-up events from later ones by counting them. `StartFramework` works on the app
 * that is running, steps it until the initializer is done, and then notes how many events there
 * are. `Events` skips that many, while `StartUpEvents` skips none.
 */
#include "support/framework_test.hpp"

#include "launch/choose_services.hpp"
#include "support/sent_events.hpp"
#include "game/scenes/splash_scene.hpp"
#include "game/scenes/start_up_steps.hpp"
#include "framework/core/application_initialization.hpp"
#include "framework/core/initializer.hpp"
#include "framework/io/persistence_initialization.hpp"
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"
#include "engine/assets/resources.hpp"

#include <nlohmann/json.hpp>

namespace {

using namespace ExQiv;

// `typeid` compares the exact class, so a step of a class derived from one of these three would be
// dropped.
bool IsBasic(const Core::InitializableStep& step) {
    using Parameterization::ScriptableObjects::Initialization::FirebaseRemoteConfigsInitialization;
    return typeid(step) == typeid(IO::ScriptableObjects::Initialization::PersistenceInitialization) ||
           typeid(step) == typeid(Core::ScriptableObjects::Initialization::ApplicationInitialization) ||
           typeid(step) == typeid(FirebaseRemoteConfigsInitialization);
}

Core::Initializer::StepGroups BasicSteps() {
    Core::Initializer::StepGroups groups = Gameplay::StartUpSteps();
    // Filters the game's own steps rather than listing new ones, so their settings and order stay
    // those of the game. A group that loses all its steps remains as an empty one.
    for (auto& group : groups) {
        std::erase_if(group.initializationSteps, [](const auto& step) { return !IsBasic(*step); });
    }
    return groups;
}

// The service is not compared, so an event sent to two services appears twice.
std::vector<Json> ParametersOf(const std::vector<Json>& events, const std::string& name) {
    std::vector<Json> parameters;
    for (const Json& event : events) {
        if (event["name"] == name) {
            parameters.push_back(event["params"]);
        }
    }
    return parameters;
}

} // namespace

void FrameworkTest::RestartFramework() {
    Restart();
    StartFramework();
}

void FrameworkTest::StartFramework() {
    Launch::ChooseServices(Services::Local::LocalSettings::Load(data.Path()), Launch::RunKind::Stepped);
    auto& initializer = Gameplay::MakeCore(BasicSteps());
    // Stops as soon as the steps are done, and gives up after 100 frames so that a stuck step
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 100 && !initializer.IsInitialized(); ++frame) {
        Step();
    }
    EXPECT_TRUE(initializer.IsInitialized());
    // Has to come after the loop, or events of the start-up would show up in `Events`.
    _startUpEventCount = AllEvents().size();
}

std::vector<Json> FrameworkTest::AllEvents() const {
    return SentEvents::All(data);
}

std::vector<Json> FrameworkTest::Events() const {
    const std::vector<Json> all = AllEvents();
    // With 5 events at start-up and 7 now, this returns the last 2.
    return {all.begin() + _startUpEventCount, all.end()};
}

std::vector<Json> FrameworkTest::Events(const std::string& name) const {
    return ParametersOf(Events(), name);
}

std::vector<Json> FrameworkTest::StartUpEvents(const std::string& name) const {
    return ParametersOf(AllEvents(), name);
}

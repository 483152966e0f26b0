/*
 * Brings up the save file, settings, attribution and ads steps on the local services, then lets a
 * test tap widgets and read back the events that were sent. `StartAds` writes the test's JSON to
 * the data folder, chooses the services from that folder, and only then builds the core objects
 * and the initializer. A change to `remote`, `services` or `mediation` after that call is not
 * passed on, so they have to be set first.
 */
#include "support/ads_test.hpp"

#include "launch/choose_services.hpp"
#include "support/sent_events.hpp"
#include "framework/advertisement/initialization/ads_configs_group.hpp"
#include "framework/advertisement/initialization/app_lovin_initialization.hpp"
#include "framework/advertisement/initialization/gadsme_initialization.hpp"
#include "framework/analysis/initialization/apps_flyer_initialization.hpp"
#include "framework/core/application_initialization.hpp"
#include "framework/core/core_canvas.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/initializer.hpp"
#include "framework/core/main_thread_dispatcher.hpp"
#include "framework/io/persistence_initialization.hpp"
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/assets/resources.hpp"

namespace {

using namespace ExQiv;
using std::make_shared;

Engine::JsonReader Settings(const std::string& step) {
    return Engine::Resources::LoadJson("configs/start_up/" + step + ".json");
}

// `mediation` is dumped to text and parsed again, so that the test's edited settings reach their
// step through a `JsonReader`, as the settings from the shipped files do.
Core::Initializer::StepGroups Steps(const Json& mediation) {
    using namespace Advertisement::ScriptableObjects::Initialization;
    using namespace Analysis::ScriptableObjects::Initialization;
    using namespace Core::ScriptableObjects::Initialization;
    using namespace IO::ScriptableObjects::Initialization;
    using namespace Parameterization::ScriptableObjects::Initialization;
    using namespace Promotion::ScriptableObjects::Initialization;

    // The ads group is added to the groups from the folder, so the remote configuration step gets
    // all the defaults in one list.
    std::vector<ConfigsGroup> defaults = LoadConfigsGroups("configs/remote");
    defaults.push_back(Advertisement::LoadAdsConfigsGroup());
    return {
        {"Save file", {make_shared<PersistenceInitialization>()}},
        {"Settings",
         {make_shared<ApplicationInitialization>(Settings("application")),
          make_shared<FirebaseRemoteConfigsInitialization>(Settings("remote_configs"), defaults)}},
        {"Attribution", {make_shared<AppsFlyerInitialization>(Settings("attribution"))}},
        {"Ads",
         {make_shared<AppLovinInitialization>(Engine::JsonReader::FromText(mediation.dump(), "mediation")),
          make_shared<GadsmeInitialization>(Settings("in_game_ads"))}}};
}

} // namespace

// Starting from the shipped settings lets a test change just the keys it is about.
AdsTest::AdsTest() : mediation(Settings("mediation").Value()) {}

void AdsTest::StartAds() {
    // Both are empty objects by default, so a test that sets neither still writes two files
    // holding `{}`. This has to come before `ChooseServices`, which loads its settings from the
    // same folder.
    data.Write("remote.json", remote.dump());
    data.Write("services.json", services.dump());
    Launch::ChooseServices(Services::Local::LocalSettings::Load(data.Path()), Launch::RunKind::Stepped);
    GameObject& core = GameObject::Create("Core");
    core.Add<Core::CoroutinesOwner>();
    core.Add<Core::MainThreadDispatcher>();
    auto& canvas =
        Kit::MakeCanvas(core, "CoreCanvas", Kit::SortOrder::Core).Object().Add<Core::UI::CoreCanvas>();
    // The initializer comes last because it takes the finished canvas as an argument.
    const auto& initializer = core.Add<Core::Initializer>(canvas, Steps(mediation), true);
    // One second is 60 stepped frames. Steps that need longer fail the assertion below.
    Wait(1);
    ASSERT_TRUE(initializer.IsInitialized());
}

void AdsTest::TapWidget(const std::string& name) {
    const auto widgets = Engine::EventSystem::Current()->TappableWidgets();
    const auto widget = std::ranges::find(widgets, name, &Engine::Widget::name);
    // Returns before the end iterator would be dereferenced. It leaves only this method, so a
    // caller such as `WatchAd` goes on with its next line.
    ASSERT_NE(widget, widgets.end()) << name;
    Tap(widget->area.Center());
}

void AdsTest::WatchAd() {
    // 210 frames, after which the ad has to show its "close" widget.
    Wait(3.5f);
    TapWidget("close");
    Step(10);
}

// Reads the file anew at each call, so the result also holds the events of the start-up.
std::vector<Json> AdsTest::Events(const std::string& name, const std::string& service) const {
    return SentEvents::Of(SentEvents::All(data), name, service);
}

// An event of that name without the parameter makes this throw rather than being left out.
std::vector<Json> AdsTest::Values(const std::string& name, const std::string& parameter,
                                  const std::string& service) const {
    return SentEvents::Column(Events(name, service), parameter);
}

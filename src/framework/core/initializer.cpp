/*
 * Runs the app's start-up as one routine: it makes the timer, the question popup and the rating
 * object, awaits the groups of steps in turn, and then raises the post actions. The steps of a
 * group are all started before the first is awaited, and a step gets its number as it ends. A
 * finished step also queues its analytics event, which waits with the other post actions until the
 * last group is done.
 */
#include "framework/core/initializer.hpp"

#include "framework/analysis/analytics.hpp"
#include "framework/core/core_canvas.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/core/session_info.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/rating/custom_ui.hpp"
#include "framework/rating/rate_us.hpp"
#include "framework/ui/question_popup.hpp"
#include "framework/ui/timer.hpp"

namespace ExQiv::Core {
namespace {

/// "PersistenceInitialization" becomes "persistence_initialized".
std::string AnalyticsName(const InitializableStep& step) {
    std::string name;
    for (const unsigned char letter : Engine::ShortTypeName(typeid(step))) {
        // Each capital after the first letter starts a new word, so "SDKInitialization" gives
        // "s_d_k_initialization" before the noun is replaced.
        if (std::isupper(letter) && !name.empty()) {
            name += '_';
        }
        name += static_cast<char>(std::tolower(letter));
    }
    constexpr std::string_view noun = "initialization";
    // Resuming at the same spot can't loop forever, since "initialized" does not contain the noun.
    for (auto at = name.find(noun); at != std::string::npos; at = name.find(noun, at)) {
        name.replace(at, noun.size(), "initialized");
    }
    return name;
}

} // namespace

Initializer::Initializer(Ref<UI::CoreCanvas> coreCanvas, StepGroups groups, bool initializeOnAwake)
    : _coreCanvas(std::move(coreCanvas)),
      _initializationStepsGroups(std::move(groups)),
      _initializeOnAwake(initializeOnAwake) {}

// As the constructor needs arguments, `MonoSingleton` can't make an `Initializer` itself and
// throws if the scene has none.
Initializer& Initializer::Instance() {
    return MonoSingleton<Initializer>::Instance();
}

void Initializer::Awake() {
    if (_initializeOnAwake) {
        Initialize();
    }
}

RoutineHandle Initializer::Initialize() {
    return StartRoutine(RunPipeline());
}

// Has to be added before the pipeline reaches `RunPostActions`, which raises each of these events
// once.
void Initializer::AddAbGroupPostAction(Action action) {
    _abGroupEventPostActions.Subscribe(*this, std::move(action));
}

void Initializer::AddApplicationPostAction(Action action) {
    _applicationEventPostActions.Subscribe(*this, std::move(action));
}

void Initializer::AddOtherPostAction(Action action) {
    _otherEventPostActions.Subscribe(*this, std::move(action));
}

Routine Initializer::RunPipeline() {
    GameObject& content = _coreCanvas->Content();
    ExQiv::UI::MakeTimer(content);
    ExQiv::UI::Popups::MakeQuestionPopup(content);
    const Ref<Rating::RateUs> rateUs = Rating::MakeRateUs(_coreCanvas->Object());
    for (const auto& group : _initializationStepsGroups) {
        co_await RunGroup(group);
    }
    _coreCanvas->SafeAreaBannerTracker().Initialize();
    rateUs->CustomUI().SafeAreaBannerTracker().Initialize();
    RunPostActions();
    ExQiv::UI::Timer::Instance().SetDefaultCountdown(
        Configs::Read(ConfigsNames::InterstitialAdsNoticeShowTime, &ConfigValue::AsJsonFloat));
    // Set before the last event, so that its listeners already see `IsInitialized()` as true.
    _isInitialized = true;
    InitializationStepCompleted.Raise({nullptr, TotalSteps(), TotalSteps()});
}

Routine Initializer::RunGroup(Initialization::InitializationStepsGroup group) {
    std::vector<RoutineHandle> running;
    for (const auto& step : group.initializationSteps) {
        running.push_back(StartRoutine(RunStep(step)));
    }
    // All are running by now, so the order of waiting doesn't matter: the group takes as long as
    // its slowest step.
    for (const RoutineHandle& step : running) {
        co_await step;
    }
}

Routine Initializer::RunStep(std::shared_ptr<InitializableStep> step) {
    co_await step->InitializeEnumerator();
    // Taken after the wait, so that numbers follow the order of ending and not that of the list.
    const int number = _initializationStepNumber++;
    InitializationStepCompleted.Raise({step.get(), number, TotalSteps()});
    // The number and name are copied, since the action runs long after this routine has ended.
    _technicalEventPostActions.Subscribe(*this, [number, name = AnalyticsName(*step)] {
        Analytics::Firebase::SendTechnical(number, name, SessionInfo::IsFirstSession());
    });
}

void Initializer::RunPostActions() const {
    _abGroupEventPostActions.Raise();
    _applicationEventPostActions.Raise();
    _technicalEventPostActions.Raise();
    _otherEventPostActions.Raise();
}

int Initializer::TotalSteps() const {
    // Starts at 1 for the end of the pipeline: groups of 3 and 2 steps give 6, where the steps
    // count up to 5 and the final event reports 6 of 6.
    std::size_t total = 1;
    for (const auto& group : _initializationStepsGroups) {
        total += group.initializationSteps.size();
    }
    return static_cast<int>(total);
}

} // namespace ExQiv::Core

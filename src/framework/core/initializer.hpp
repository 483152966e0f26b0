#pragma once

#include "framework/core/step_info.hpp"
#include "engine/scene/component.hpp"

namespace ExQiv::Core {

namespace UI {
class CoreCanvas;
}

namespace Initialization {

/// Steps that run side by side.
struct InitializationStepsGroup {
    std::string name;
    std::vector<std::shared_ptr<InitializableStep>> initializationSteps;
};

} // namespace Initialization

/// Brings the app up: it runs the groups of steps one after another, and then the post actions that the
/// steps have queued. A step that throws is logged and counts as ended.
class Initializer final : public Engine::Component {
public:
    using StepGroups = std::vector<Initialization::InitializationStepsGroup>;

    Initializer(Ref<UI::CoreCanvas> coreCanvas, StepGroups groups, bool initializeOnAwake);

    static Initializer& Instance();

    RoutineHandle Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // After the last group, the A/B group's actions run first, then the application's, and the others last.
    void AddAbGroupPostAction(Action action);
    void AddApplicationPostAction(Action action);
    void AddOtherPostAction(Action action);

    /// After each step, and once more when all is done.
    Event<Initialization::StepInfo> InitializationStepCompleted;

private:
    void Awake() override;

    Routine RunPipeline();
    Routine RunGroup(Initialization::InitializationStepsGroup group);
    Routine RunStep(std::shared_ptr<InitializableStep> step);
    void RunPostActions() const;
    int TotalSteps() const;

    Ref<UI::CoreCanvas> _coreCanvas;
    StepGroups _initializationStepsGroups;
    bool _initializeOnAwake;
    bool _isInitialized = false;
    int _initializationStepNumber = 1;
    Event<> _abGroupEventPostActions;
    Event<> _applicationEventPostActions;
    Event<> _technicalEventPostActions;
    Event<> _otherEventPostActions;
};

} // namespace ExQiv::Core

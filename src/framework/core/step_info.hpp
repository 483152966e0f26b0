#pragma once

#include "framework/core/initializable_step.hpp"

namespace ExQiv::Core::Initialization {

/// How far the start-up has come. The end of the whole pipeline counts as one step more.
struct StepInfo {
    /// The step that has just ended; null at the end of the pipeline.
    const InitializableStep* stepObject = nullptr;
    /// From 1, in the order in which the steps end.
    int currentStep = 0;
    int totalSteps = 1;

    float Progress() const { return static_cast<float>(currentStep) / static_cast<float>(totalSteps); }
    bool IsCompletionStep() const { return currentStep == totalSteps; }
};

} // namespace ExQiv::Core::Initialization

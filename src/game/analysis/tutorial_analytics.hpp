#pragma once

#include "framework/io/data_block.hpp"
#include "engine/scene/component.hpp"

namespace Gameplay {
class GameplayController;
}

namespace UI {
class TutorialCanvas;
}

namespace Analysis {

/// Reports each step of a tutorial, numbered by the bands that the player has come through so far.
class TutorialAnalytics final : public Engine::Component {
public:
    struct TutorialAnalyticsData final : ExQiv::IO::DataBlock {
        static constexpr const char* Key = "tutorial_analytics_data";

        /// The bands of all won levels, with a tutorial or without.
        int stepsPassed = 0;

        void Describe(JsonFields& field) override { field("stepsPassed", stepsPassed); }
    };

    TutorialAnalytics(UI::TutorialCanvas& tutorial, Gameplay::GameplayController& gameplayController);

private:
    void Awake() override;
    void OnTutorialStep();
    void OnLevelCompleted();
    int PairsCount() const;

    Ref<UI::TutorialCanvas> _tutorial;
    Ref<Gameplay::GameplayController> _gameplayController;
    TutorialAnalyticsData& _data;
};

} // namespace Analysis

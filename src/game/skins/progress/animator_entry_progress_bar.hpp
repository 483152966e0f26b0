#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/rect_transform.hpp"

#include <optional>

/// A row of pips that light up from the left. It pops up with a level and goes after a win.
class AnimatorEntryProgressBar final : public Engine::Component {
public:
    /// The bar's width grows over `sizeRange` as the number of pips grows over `entriesAmountRange`.
    struct Resizing {
        Vec2 sizeRange{0};
        Vec2 entriesAmountRange{0, 1};
    };

    struct Settings {
        std::string onClipName = "On";
        std::string offClipName = "Off";
        /// Lights the pip of the level that is being played.
        bool startWithOneFilled = true;
        std::optional<Resizing> resizing;
    };

    explicit AnimatorEntryProgressBar(Settings settings) : _settings(std::move(settings)) {}

    /// The pips, from the left.
    std::vector<Ref<Engine::Animator>>& AnimatorObjects() { return _animatorObjects; }

    /// In 0..1.
    void UpdateProgress(float progress);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelStarted();
    void OnLevelCompleted();

    Settings _settings;
    std::vector<Ref<Engine::Animator>> _animatorObjects;
};

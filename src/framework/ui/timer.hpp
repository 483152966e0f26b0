#pragma once

#include "engine/ui/image.hpp"

namespace Engine {
class JsonReader;
}

namespace ExQiv::UI {

struct TimerImages {
    Ref<Engine::Image> border;
    Ref<Engine::Image> background;
    Ref<Engine::Image> fill;
    Ref<Engine::Image> icon;
};

/// `assets/ui/timer.json`. Times are in seconds.
struct TimerSettings {
    float iconMaxScaleInAnimation = 1;
    /// Of one half of the pulse.
    float iconScaleTimeInAnimation = 0;
    float slideTime = 0;
    float delayBeforeStart = 0;
    float delayBeforeEnd = 0;

    // For a countdown that does not bring its own.
    Color borderColor;
    Color backgroundColor;
    Color fillColor;
    Engine::Sprite icon;
    bool animateIconScale = false;
    float countdownSeconds = 0;

    static TimerSettings Read(const Engine::JsonReader& json);
};

/// The app's one countdown: a bar that slides in from the left edge, fills up and slides out again.
class Timer final : public Engine::Component {
public:
    Timer(TimerImages images, TimerSettings settings);

    static Timer& Instance();

    /// Whether a countdown is on screen.
    bool IsBusy() const { return Object().IsActive(); }

    void SetDefaultCountdown(float countdownSeconds) { _settings.countdownSeconds = countdownSeconds; }

    // `onCompleted` is called when the bar has left. A busy timer calls it at once and returns no routine.
    // Without `useRealtime` the count stands still while the time scale is 0.
    RoutineHandle StartCountdown(bool useRealtime, Action onCompleted = {});
    RoutineHandle StartCountdown(float countdownSeconds, bool useRealtime, Action onCompleted = {});
    RoutineHandle StartCountdown(Engine::Sprite icon, bool useRealtime, Action onCompleted = {});
    RoutineHandle StartCountdown(Engine::Sprite icon, float countdownSeconds, bool useRealtime,
                                 Action onCompleted = {});
    RoutineHandle StartCountdown(Engine::Sprite icon, bool animateIconScale, float countdownSeconds,
                                 bool useRealtime, Action onCompleted = {});
    RoutineHandle StartCountdown(Color borderColor, Color backgroundColor, Color fillColor,
                                 Engine::Sprite icon, bool animateIconScale, float countdownSeconds,
                                 bool useRealtime, Action onCompleted = {});

    /// Slides the bar out. The count ends with it, and does not complete.
    RoutineHandle CancelCountdown(bool useRealtime);

private:
    void OnDisable() override;

    Routine StartCountdownEnumerator(bool animateIconScale, float countdownSeconds, bool useRealtime,
                                     Action onCompleted);
    Routine CancelCountdownEnumerator(bool useRealtime);
    Engine::Tween SlideTo(float x, bool useRealtime);

    TimerImages _images;
    TimerSettings _settings;
};

/// The timer as a new, inactive child of `parent`.
Timer& MakeTimer(GameObject& parent);

} // namespace ExQiv::UI

/*
 * Runs a countdown bar whose active state doubles as the busy flag. The short `StartCountdown`
 * overloads pass along to longer ones, each adding defaults from the settings, until the longest
 * sets up the images and starts the routine. That routine slides the bar in, fills it, slides it
 * out and then reports completion. Cancelling uses the same slide-out, which ends by deactivating
 * the object and so makes the timer free again.
 */
#include "framework/ui/timer.hpp"

#include "framework/core/icons_configuration.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "toolkit/extensions/callbacks.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/assets/resources.hpp"

namespace ExQiv::UI {

using Engine::Image;
using Engine::Sprite;

// Only the numbers and the pulse switch come from the JSON. Colours are taken from the palette and
// the icon from the icons configuration, which must therefore be available before the settings are
// read.
TimerSettings TimerSettings::Read(const Engine::JsonReader& json) {
    const auto& icons = Core::RuntimeResourceContainer::Get<Core::ScriptableObjects::IconsConfiguration>();
    return {.iconMaxScaleInAnimation = json.Get<float>("icon_max_scale"),
            .iconScaleTimeInAnimation = json.Get<float>("icon_scale_time"),
            .slideTime = json.Get<float>("slide_time"),
            .delayBeforeStart = json.Get<float>("delay_before_start"),
            .delayBeforeEnd = json.Get<float>("delay_before_end"),
            .borderColor = Kit::Palette().cream,
            .backgroundColor = Kit::Palette().sand,
            .fillColor = Kit::Palette().sky,
            .icon = Sprite::Load(icons.timer),
            .animateIconScale = json.Get<bool>("animate_icon_scale"),
            .countdownSeconds = json.Get<float>("countdown_seconds")};
}

Timer::Timer(TimerImages images, TimerSettings settings)
    : _images(std::move(images)), _settings(std::move(settings)) {}

Timer& Timer::Instance() {
    return Core::MonoSingleton<Timer>::Instance();
}

RoutineHandle Timer::StartCountdown(bool useRealtime, Action onCompleted) {
    return StartCountdown(_settings.icon, useRealtime, std::move(onCompleted));
}

RoutineHandle Timer::StartCountdown(float countdownSeconds, bool useRealtime, Action onCompleted) {
    return StartCountdown(_settings.icon, countdownSeconds, useRealtime, std::move(onCompleted));
}

RoutineHandle Timer::StartCountdown(Sprite icon, bool useRealtime, Action onCompleted) {
    // Reads the default length at the time of the call, so `SetDefaultCountdown` affects later
    // countdowns and not a running one.
    return StartCountdown(std::move(icon), _settings.countdownSeconds, useRealtime, std::move(onCompleted));
}

RoutineHandle Timer::StartCountdown(Sprite icon, float countdownSeconds, bool useRealtime,
                                    Action onCompleted) {
    return StartCountdown(std::move(icon), _settings.animateIconScale, countdownSeconds, useRealtime,
                          std::move(onCompleted));
}

RoutineHandle Timer::StartCountdown(Sprite icon, bool animateIconScale, float countdownSeconds,
                                    bool useRealtime, Action onCompleted) {
    return StartCountdown(_settings.borderColor, _settings.backgroundColor, _settings.fillColor,
                          std::move(icon), animateIconScale, countdownSeconds, useRealtime,
                          std::move(onCompleted));
}

// The other overloads end here, so the busy check and the reset of the images need to stand only
// in this one.
RoutineHandle Timer::StartCountdown(Color borderColor, Color backgroundColor, Color fillColor, Sprite icon,
                                    bool animateIconScale, float countdownSeconds, bool useRealtime,
                                    Action onCompleted) {
    if (IsBusy()) {
        // A caller that continues from the callback is not left waiting, though no countdown ran
        // for it.
        Extensions::SafeInvoke(onCompleted);
        return {};
    }
    // From here on `IsBusy` is true and further starts are turned away, until the slide-out has
    // finished.
    Object().SetActive(true);
    _images.border->SetColor(borderColor);
    _images.background->SetColor(backgroundColor);
    _images.fill->SetColor(fillColor);
    // The last countdown may have left the bar full, and the fill tween starts from the present
    // amount.
    _images.fill->SetFillAmount(0);
    _images.icon->SetSprite(std::move(icon));
    // The pulse can be stopped at any size, so the icon is put back to its normal one.
    _images.icon->Object().SetLocalScale(Vec3(1));
    return StartRoutine(
        StartCountdownEnumerator(animateIconScale, countdownSeconds, useRealtime, std::move(onCompleted)));
}

RoutineHandle Timer::CancelCountdown(bool useRealtime) {
    // An idle timer has nothing to slide out and gives an empty handle. During the slide the
    // object is still active, so a new countdown is refused until it ends.
    return IsBusy() ? StartRoutine(CancelCountdownEnumerator(useRealtime)) : RoutineHandle();
}

void Timer::OnDisable() {
    // The icon's pulse loops forever and has no other end than this.
    Engine::KillTweens(Rect());
    if (_images.icon && _images.fill) {
        Engine::KillTweens(_images.icon->Object());
        Engine::KillTweens(*_images.fill);
    }
}

Routine Timer::StartCountdownEnumerator(bool animateIconScale, float countdownSeconds, bool useRealtime,
                                        Action onCompleted) {
    // Yoyo runs the scale up and then back down, one scale time each way: 0.5 seconds gives a full
    // pulse every second.
    if (animateIconScale) {
        _images.icon->Object()
            .TweenScale(_settings.iconMaxScaleInAnimation, _settings.iconScaleTimeInAnimation)
            .Loops(Engine::Forever, LoopType::Yoyo)
            .Realtime(useRealtime);
    }
    // The pivot is on the left edge, so minus the width puts the bar just outside and 0 brings it
    // flush. At 420 wide it travels from -420 to 0.
    Rect().SetX(-Rect().Width());
    co_await SlideTo(0, useRealtime);
    co_await WaitForSeconds(_settings.delayBeforeStart, useRealtime);
    // Linear, so that the bar shows the share of time gone: 5 of 20 seconds fill a quarter. The
    // slides and both delays come on top of `countdownSeconds`.
    co_await TweenProperty(*_images.fill, &Image::FillAmount, &Image::SetFillAmount, 1, countdownSeconds)
        .With(Ease::Linear)
        .Realtime(useRealtime);
    co_await WaitForSeconds(_settings.delayBeforeEnd, useRealtime);
    co_await CancelCountdownEnumerator(useRealtime);
    // Comes after the object is switched off, so the callback finds the timer free and may start
    // the next countdown.
    Extensions::SafeInvoke(onCompleted);
}

Routine Timer::CancelCountdownEnumerator(bool useRealtime) {
    co_await SlideTo(-Rect().Width(), useRealtime);
    Object().SetActive(false);
}

Engine::Tween Timer::SlideTo(float x, bool useRealtime) {
    // This easing overshoots the target a little before it settles.
    return Rect().TweenX(x, _settings.slideTime).With(Ease::OutBack).Realtime(useRealtime);
}

Timer& MakeTimer(GameObject& parent) {
    // The left pivot is what lets `SlideTo` treat x as the position of the bar's left edge.
    RectTransform& rect =
        AddRect(parent, "timer").At(Anchor::BottomLeft, {0, 276}, {420, 116}).SetPivot(Anchor::Left);
    // Also marks the new timer as idle.
    rect.Object().SetActive(false);
    Image& border = AddRect(rect, "border")
                        .Stretch({.left = 24})
                        .Add<Image>(Kit::Palette().cream, Kit::Raised(Engine::FullyRound));
    RectTransform& face = Kit::AddFace(border.Object());
    Image& icon =
        AddRect(face, "icon").At(Anchor::Left, {66, 0}, Vec2(68)).Add<Image>(Sprite(), Kit::Palette().ink);
    Image& background = Kit::MakePill(AddRect(face, "background").Stretch({120, 26, 28, 26}));
    Image& fill = Kit::MakePill(AddRect(background.Object(), "fill").Stretch(Margins::All(6)));
    // All four are images, so only their order here matches them to the right fields.
    return rect.Add<Timer>(TimerImages{border, background, fill, icon},
                           Engine::Resources::Load<TimerSettings>("ui/timer.json"));
}

} // namespace ExQiv::UI

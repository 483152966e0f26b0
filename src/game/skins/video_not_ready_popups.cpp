/*
 * Puts up a short note that removes itself, and refuses a new one that follows too soon.
 */
#include "game/skins/video_not_ready_popups.hpp"

#include "toolkit/kit/pop_in_animation.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Gameplay::Skins {
namespace {

// In seconds.
constexpr double ShortestInterval = 0.3;
constexpr float ReadingTime = 1.2f;
constexpr float FadeTime = 0.4f;

constexpr float Rise = 160;

} // namespace

void VideoNotReadyPopups::TryInstantiate() {
    // A request 0.2 seconds after the last note is dropped. It leaves the stored time alone, so
    // repeated presses can't hold off the next note.
    if (Engine::Time::Now() - _lastPopupTime <= ShortestInterval) {
        return;
    }
    _lastPopupTime = Engine::Time::Now();

    RectTransform& note = AddRect(*_holder, "video_not_ready").At(Anchor::Center, {0, 0}, {760, 136});
    Kit::MakeCard(note, Kit::Palette().ink);
    Kit::MakeLabel(Kit::AddFace(note).Stretch({36, 24, 36, 12}), "theme_video_not_ready",
                   Kit::BodyText(Engine::Colors::White));
    note.Add<Kit::PopInAnimation>(0.6f);
    // The rise takes 1.2 + 0.4 = 1.6 seconds, as long as the wait and the fade together, so the
    // note moves until it is destroyed.
    note.TweenY(Rise, ReadingTime + FadeTime);
    note.Add<Engine::CanvasGroup>().TweenFade(0, FadeTime).Delay(ReadingTime).OnComplete([&note] {
        note.Object().Destroy();
    });
}

} // namespace Gameplay::Skins

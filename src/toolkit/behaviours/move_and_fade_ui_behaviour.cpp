/*
 * Moves a rectangle steadily from the position it had at construction while its canvas group fades
 * linearly. Both follow one timer, which starts again from 0 on enabling.
 */
#include "toolkit/behaviours/move_and_fade_ui_behaviour.hpp"

#include "engine/core/time.hpp"

MoveAndFadeUIBehaviour::MoveAndFadeUIBehaviour(RectTransform& sbjRectTransform,
                                               Engine::CanvasGroup& sbjCanvasGroup, Settings settings)
    : _sbjRectTransform(sbjRectTransform),
      _sbjCanvasGroup(sbjCanvasGroup),
      _settings(settings),
      _initialPosition(sbjRectTransform.AnchoredPosition()),
      _startAlfa(sbjCanvasGroup.Alpha()) {}

void MoveAndFadeUIBehaviour::Update() {
    _sbjRectTransform->SetAnchoredPosition(_initialPosition + _settings.motionSpeed * _timer);
    _timer += Engine::Time::DeltaTime();
    // With a start alpha of 0.8 and a `fadeDuration` of 2, this is 0.4 after 1 second. A duration
    // of 0 gives 0 without dividing.
    const float alpha =
        _timer < _settings.fadeDuration ? _startAlfa * (1 - _timer / _settings.fadeDuration) : 0;
    _sbjCanvasGroup->SetAlpha(alpha);
    if (alpha <= 0 && _settings.destroyOnFadeOut) {
        Object().Destroy();
    }
}

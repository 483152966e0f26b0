#pragma once

#include "toolkit/kit/look.hpp"

namespace Kit {

/// A track that fills from the left, with a round end.
class ProgressBar final : public Engine::Component {
public:
    explicit ProgressBar(Engine::Image& fill) : _fill(fill) {}

    /// In 0..1.
    float Value() const { return _value; }
    void SetValue(float value);
    Engine::Tween TweenValue(float to, float duration);

    Engine::Image& Fill() const { return *_fill; }

private:
    Ref<Engine::Image> _fill;
    float _value = 0;
};

/// An empty bar. About 56 high suits it.
ProgressBar& MakeProgressBar(RectTransform& rect, Color fill = Palette().sun, Color track = Palette().sand);

} // namespace Kit

#pragma once

namespace Engine {

enum class Ease {
    Linear,
    OutSine,
    InOutSine,
    OutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// How far a move has come after the fraction `t` of its time.
float Evaluate(Ease ease, float t);

} // namespace Engine

using Engine::Ease;

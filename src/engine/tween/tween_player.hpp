#pragma once

#include "engine/tween/tween.hpp"

#include <vector>

namespace Engine {

/// What a `Tween` handle stands for. A sequence is a tween with parts.
struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return owner.IsAlive() && !completed; }
    float FullDuration() const;
    /// Shows the state at `time` since the tween was made, and completes it at its end.
    void Seek(float time);

    /// Cleared when the tween is killed.
    Lifetime owner;
    float duration = 0;
    std::function<void(float)> apply;
    std::function<float(float)> ease;
    Action onUpdate;
    Action onComplete;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realtime = false;

    std::vector<Part> parts;
    float lastAppendTime = 0;
    /// Played by a sequence instead of the player.
    bool isPart = false;

    float elapsed = 0;
    bool completed = false;

private:
    /// `time` lies within one loop.
    void Show(float time);
    void ShowParts(float time);

    int _loop = 0;
    float _shownTime = 0;
};

/// Advances every tween once a frame.
class TweenPlayer final {
public:
    void Add(std::shared_ptr<TweenState> tween);
    void Update();
    void Clear();

    std::vector<std::shared_ptr<TweenState>> OwnedBy(const Owner& owner) const;
    int Count() const { return static_cast<int>(_tweens.size()); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Engine

#pragma once

#include "engine/scene/component.hpp"

namespace Collections::Animations {

/// How a window of the collections appears or goes.
class CommonAnimation : public Engine::Component {
public:
    virtual void Play(Engine::Action onComplete) { _onComplete = std::move(onComplete); }

    /// Reports the end, also before it has come.
    virtual void OnComplete() {
        if (_onComplete) {
            _onComplete();
        }
    }

protected:
    void Complete() { OnComplete(); }

private:
    Engine::Action _onComplete;
};

} // namespace Collections::Animations

#pragma once

namespace Gameplay {

class Condition;

/// What the sponge's view needs of whoever runs the level: the game, or the level tester.
class IGameplayController {
public:
    virtual void AddInputBlocker(Condition& blocker) = 0;
    /// The sponge has landed.
    virtual void OnInitializationCompleted() = 0;

protected:
    ~IGameplayController() = default;
};

} // namespace Gameplay

#pragma once

#include "game/level/level.hpp"
#include "game/stage/stamp.hpp"
#include "engine/render/decal.hpp"
#include "engine/scene/component.hpp"

class SpongeController;
class StampAnimationEventListener;

namespace Engine {
class Animator;
}

namespace Gameplay {
struct SpongesSettings;
namespace Core::Controllers {
class SoundController;
class VibrationController;
} // namespace Core::Controllers
} // namespace Gameplay

/// The stamp that comes down on a won level and prints its picture on the sponge.
class StampController final : public Engine::Component {
public:
    /// What the stamp works with. The settings outlive it.
    struct Collaborators {
        const Gameplay::SpongesSettings& spongesSettings;
        Ref<SpongeController> spongeController;
        Ref<Gameplay::Core::Controllers::SoundController> soundController;
        Ref<Gameplay::Core::Controllers::VibrationController> vibrationController;
    };

    /// `listener` lies on the object of `stampAnimator`, which carries the stamp's model.
    StampController(Engine::Animator& stampAnimator, StampAnimationEventListener& listener,
                    Collaborators collaborators);

    /// At each level start: takes away a stamp that is still at work, without calling back.
    void Initialize();

    /// Calls `onStamp` when the picture has been printed, and `onComplete` when the stamp has left.
    void Activate(const Level::Parameters& levelParameters, Action onStamp, Action onComplete);

private:
    /// The stamp presses on the sponge.
    void Stamp();
    void OnStampSound();
    void OnComplete();
    void DestroyModel();

    Ref<Engine::Animator> _stampAnimator;
    Collaborators _with;
    StampDesign _design;
    Engine::Decal _print;
    /// A soft copy beside the print, which makes the ink look pressed in.
    Engine::Decal _shadowPrint;
    Ref<::Stamp> _stampModel;
    Action _onStamp;
    Action _onComplete;
};

StampController& MakeStampController(GameObject& parent, StampController::Collaborators collaborators);

/*
 * Bundles the scene's controllers and the two interstitial routines, which a play mode receives as
 * one value inside `GameplayData`. The mode keeps that data const, so the refs it uses must be set
 * before it is made.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"

class BoxCutter;
class NodeController;
class SpongeController;
class Squeezer;
class StampController;

namespace Gameplay {
class BandController;
class DashedLineController;
class LevelsManager;
} // namespace Gameplay

namespace Gameplay::Core {
class GameStarterBase;
}

namespace Gameplay::Core::Controllers {
class VibrationController;
}

namespace UI {
class UIControllerBase;
}

/// The collaborators in the scene that every play mode works with.
struct GameplaySharedReferences {
    Ref<NodeController> nodeController;
    Ref<Gameplay::BandController> bandController;
    Ref<SpongeController> spongeController;
    Ref<Squeezer> squeezer;
    Ref<UI::UIControllerBase> uiController;
    Ref<Gameplay::LevelsManager> levelsManager;
    Ref<StampController> stampController;
    Ref<Gameplay::DashedLineController> dashedLineController;
    Ref<BoxCutter> boxCutter;
    Ref<Gameplay::Core::Controllers::VibrationController> vibrationController;
    Ref<Gameplay::Core::GameStarterBase> gameStarter;

    /// Empty in a scene without ads.
    std::function<Routine()> showWinInterstitial;
    // Awaited before the fail callback and the pause that leads to the restart; when empty, it is
    // passed over.
    std::function<Routine()> showLoseInterstitial;
};

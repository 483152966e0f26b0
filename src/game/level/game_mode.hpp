#pragma once

namespace Gameplay {

/// How a level is played: by placing bands, or by cutting the wrong ones.
enum class GameMode { Stretch, Cut };

} // namespace Gameplay

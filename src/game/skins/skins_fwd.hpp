#pragma once

namespace UI {
struct Hud;
}

// Inside `Gameplay` this namespace hides the global one of its name, so it passes that one's members on.
namespace Gameplay::UI {
using namespace ::UI;
}

namespace Gameplay::Skins {
class BackgroundSkin;
class BackgroundSkinsManager;
} // namespace Gameplay::Skins

#pragma once

#include "game/skins/skins_fwd.hpp"
#include "engine/text/localized_text.hpp"
#include "engine/ui/image.hpp"

namespace Gameplay::Skins {

/// A theme's icon, and its name in its colour.
struct SkinLabel {
    Ref<Engine::Image> icon;
    Ref<Engine::LocalizedText> name;

    void Show(const BackgroundSkin& skin) const;
};

} // namespace Gameplay::Skins

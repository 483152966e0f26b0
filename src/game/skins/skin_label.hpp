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

/// The height that `MakeSkinShowcase` takes.
inline constexpr float ShowcaseHeight = 590;

/// The label at its largest, across the top of `parent`: a tilted print with the name beneath.
SkinLabel MakeSkinShowcase(GameObject& parent);

/// Slowly turning rays about the middle of `parent`. Their material's "_Radius" eats them away from 0 to 1.
Engine::Image& MakeSunburst(GameObject& parent);

} // namespace Gameplay::Skins

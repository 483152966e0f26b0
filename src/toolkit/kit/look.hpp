#pragma once

#include "engine/text/text_layout.hpp"
#include "engine/ui/image.hpp"

/// The one look of all screens. Its colours and sizes are in `assets/ui/kit.json`.
namespace Kit {

struct PaletteColors {
    /// Text and outlines; `muted` is for text that matters less.
    Color ink, muted;
    /// Panels, and the wells in them.
    Color cream, sand;
    Color coral, sun, leaf, sky, plum;
    /// Over the screen behind a popup.
    Color dim;
    Color shadow;
};

/// In units of the UI.
struct KitSizes {
    float radius = 0;
    float lip = 0;
    Vec2 iconButton{0};
    Vec2 textButton{0};
    float titleText = 0;
    float buttonText = 0;
    float bodyText = 0;
    float smallText = 0;
};

const PaletteColors& Palette();
const KitSizes& Sizes();

/// Ink or white, whichever reads better on `background`.
Color ReadableOn(Color background);

/// `assets/art/icons/<name>.svg`.
Engine::Sprite Icon(const std::string& name);

/// A shape that stands on the screen: a lip and a soft shadow.
Engine::ImageStyle Raised(float radius);

Engine::TextStyle TitleText(Color color = Palette().ink);
Engine::TextStyle BodyText(Color color = Palette().ink, Vec2 alignment = Anchor::Center);
Engine::TextStyle SmallText(Color color = Palette().ink, Vec2 alignment = Anchor::Center);
/// White in an ink outline, which reads on anything.
Engine::TextStyle OutlinedText(float size);

} // namespace Kit

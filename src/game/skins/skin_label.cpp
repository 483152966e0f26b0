/*
 * Fills an icon and a name from a theme, and overwrites whatever colour the name was given before.
 */
#include "game/skins/skin_label.hpp"

#include "game/skins/background_skin.hpp"
#include "engine/text/text.hpp"

namespace Gameplay::Skins {

void SkinLabel::Show(const BackgroundSkin& skin) const {
    icon->SetSprite(skin.UIParameters().icon);
    name->SetTerm(skin.MainParameters().nameLocalizationKey);
    name->Label().SetColor(skin.UIParameters().textColor);
}

} // namespace Gameplay::Skins

/*
 * Builds the sheet, its header and its title in one place, so that the list and the pages share
 * the same measures.
 */
#include "game/collections/tiles/album_sheet.hpp"

namespace CardsCollections::Views {

RectTransform& AddSheetRect(GameObject& parent) {
    return AddRect(parent, "sheet").At(Anchor::Center, SheetPosition, SheetSize);
}

Engine::Image& MakeSheet(RectTransform& rect) {
    Engine::Image& sheet = Kit::MakeCard(rect);
    // Multiplies what `MakeCard` has set, so the sheet follows any change to the kit's card.
    sheet.Style().radius *= 1.4f;
    sheet.Style().lip *= 1.5f;
    return sheet;
}

RectTransform& AddHeader(GameObject& sheet) {
    return AddRect(sheet, "header").AcrossTop(24, 250, 24);
}

Engine::LocalizedText& MakeHeaderTitle(GameObject& header) {
    return Kit::MakeLabel(AddRect(header, "title").At(Anchor::Center, {0, 0}, {580, 130}), "",
                          Kit::OutlinedText(78));
}

} // namespace CardsCollections::Views

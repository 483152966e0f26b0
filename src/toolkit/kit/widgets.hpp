#pragma once

#include "toolkit/kit/look.hpp"
#include "engine/text/localized_text.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"

// A builder that takes a rectangle dresses it, so the caller names and places it first:
// `MakeLabel(AddRect(card, "title").AcrossTop(40, 90), "shop_title", TitleText())`.
namespace Kit {

/// What lies over what.
namespace SortOrder {
inline constexpr int Hud = 0;
inline constexpr int Results = 100;
inline constexpr int Windows = 200;
inline constexpr int Popups = 300;
inline constexpr int Core = 400;
inline constexpr int Consent = 450;
inline constexpr int Ads = 500;
} // namespace SortOrder

/// A canvas as large as the screen, at the top of the scene; inside another canvas, as large as `parent`.
Engine::Canvas& MakeCanvas(std::string name, int sortOrder);
Engine::Canvas& MakeCanvas(GameObject& parent, std::string name, int sortOrder);

/// Shows a term in the current language.
Engine::LocalizedText& MakeLabel(RectTransform& rect, std::string term,
                                 const Engine::TextStyle& style = BodyText());
/// Shows a text as it stands, such as a number.
Engine::Text& MakeText(RectTransform& rect, std::string text, const Engine::TextStyle& style = BodyText());

Engine::Image& MakeIcon(RectTransform& rect, const std::string& icon, Color tint = Engine::Colors::White);

/// A raised panel.
Engine::Image& MakeCard(RectTransform& rect, Color color = Palette().cream);
/// A raised panel in a strong colour, which catches the light.
Engine::Image& MakeGlossyCard(RectTransform& rect, Color color);
/// A flat hollow in a card.
Engine::Image& MakeWell(RectTransform& rect, Color color = Palette().sand);
/// A flat shape with round ends.
Engine::Image& MakePill(RectTransform& rect, Color color = Palette().cream);

/// A new child that dims all of `parent` and swallows the touches on it.
Engine::Image& MakeDimmer(GameObject& parent);

struct Badge {
    GameObject& object;
    Engine::Image& face;
    Engine::Text& text;
};

/// A counter on the top right corner of `parent`.
Badge MakeBadge(GameObject& parent, std::string text, Color color = Palette().coral);
/// The dot on the top right corner of `parent` that says "something new".
GameObject& MakeDot(GameObject& parent);

/// The part of a card or a button that lies above its lip, as a new child.
RectTransform& AddFace(GameObject& raised);

} // namespace Kit

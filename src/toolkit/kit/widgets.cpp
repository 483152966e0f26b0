/*
 * Holds the basic builders that the rest of the kit is composed of. Those that take a rectangle
 * add components to that very object, while the badge, dot, dimmer and face are new children of
 * the object passed in. Raised shapes take their style from Raised, and flat ones set only a
 * radius.
 */
#include "toolkit/kit/widgets.hpp"

namespace Kit {

using Engine::Image;

namespace {

Image& MakeCornerMark(GameObject& parent, std::string name, float size, Color color) {
    // The centre lies 20 inside the corner both ways, so a mark pokes out by half its size less
    // 20: 16 for the badge of 72, 3 for the dot of 46.
    return AddRect(parent, std::move(name))
        .At(Anchor::TopRight, Vec2(-20), Vec2(size))
        .Add<Image>(color,
                    Engine::ImageStyle{.radius = Engine::FullyRound,
                                       .borderWidth = 6,
                                       .borderColor = Engine::Colors::White,
                                       .shadow = {.color = Palette().shadow, .offset = {0, -3}, .blur = 10}});
}

} // namespace

Engine::Canvas& MakeCanvas(std::string name, int sortOrder) {
    return GameObject::Create(std::move(name)).Add<Engine::Canvas>(sortOrder);
}

Engine::Canvas& MakeCanvas(GameObject& parent, std::string name, int sortOrder) {
    return AddRect(parent, std::move(name)).Add<Engine::Canvas>(sortOrder);
}

Engine::LocalizedText& MakeLabel(RectTransform& rect, std::string term, const Engine::TextStyle& style) {
    // The LocalizedText is given a term but no style, so an empty Text with the style is put on
    // the same object first.
    MakeText(rect, "", style);
    return rect.Add<Engine::LocalizedText>(std::move(term));
}

Engine::Text& MakeText(RectTransform& rect, std::string text, const Engine::TextStyle& style) {
    return rect.Add<Engine::Text>(std::move(text), style);
}

Image& MakeIcon(RectTransform& rect, const std::string& icon, Color tint) {
    return rect.Add<Image>(Icon(icon), tint);
}

Image& MakeCard(RectTransform& rect, Color color) {
    return rect.Add<Image>(color, Raised(Sizes().radius));
}

Image& MakeGlossyCard(RectTransform& rect, Color color) {
    constexpr float inset = 9;
    const Engine::Gradient fade{.from = {1, 1, 1, 0.22f}, .to = {1, 1, 1, 0}, .vertical = true};
    // The gloss covers the upper half, 9 in from the left, right and top. Its radius is smaller by
    // the same 9, which keeps its corners concentric with the card's.
    AddRect(rect, "gloss")
        .SetAnchors(Anchor::Left, Anchor::TopRight)
        .SetOffsets({inset, 0}, Vec2(-inset))
        .Add<Image>(Engine::Colors::White,
                    Engine::ImageStyle{.radius = Sizes().radius - inset, .gradient = fade});
    // The card goes on the parent and the gloss on a child, so the gloss is drawn over it although
    // it was added earlier.
    return MakeCard(rect, color);
}

Image& MakeWell(RectTransform& rect, Color color) {
    // No lip and no shadow, and corners at 70% of a card's radius, as a well lies within a card.
    return rect.Add<Image>(color, Engine::ImageStyle{.radius = Sizes().radius * 0.7f});
}

Image& MakePill(RectTransform& rect, Color color) {
    return rect.Add<Image>(color, Engine::ImageStyle{.radius = Engine::FullyRound});
}

Image& MakeDimmer(GameObject& parent) {
    Image& dimmer = AddRect(parent, "dimmer").Add<Image>(Palette().dim);
    // Makes the dimmer catch touches that would otherwise reach what lies under it.
    dimmer.SetRaycastTarget(true);
    return dimmer;
}

Badge MakeBadge(GameObject& parent, std::string text, Color color) {
    Image& face = MakeCornerMark(parent, "badge", 72, color);
    // Margins of 11 leave 50 of the badge's 72 for the text, which is kept on one line.
    RectTransform& label = AddRect(face.Object(), "count").Stretch(Margins::All(11));
    return {face.Object(), face,
            MakeText(label, std::move(text), {.size = 40, .color = ReadableOn(color), .wraps = false})};
}

GameObject& MakeDot(GameObject& parent) {
    return MakeCornerMark(parent, "dot", 46, Palette().coral).Object();
}

RectTransform& AddFace(GameObject& raised) {
    // Counts on the lip in Sizes(); a shape whose own lip was changed needs another inset at the
    // bottom.
    return AddRect(raised, "face").Stretch({.bottom = Sizes().lip});
}

} // namespace Kit

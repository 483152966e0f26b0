/*
 * Reads the colours and sizes of the kit from a JSON resource and turns them into ready styles.
 * Both tables live in one Look, reached through Engine::Static, and the style functions ask
 * Palette() and Sizes() for their values. Styles are returned by value, so a caller may adjust its
 * own copy without changing the shared look.
 */
#include "toolkit/kit/look.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/store.hpp"

namespace Kit {
namespace {

// Each key has the name of its field, so renaming one means renaming it in the JSON too.
PaletteColors ReadPalette(const Engine::JsonReader& json) {
    const auto color = [&](std::string_view name) { return json.Get<Color>(name); };
    return {.ink = color("ink"),
            .muted = color("muted"),
            .cream = color("cream"),
            .sand = color("sand"),
            .coral = color("coral"),
            .sun = color("sun"),
            .leaf = color("leaf"),
            .sky = color("sky"),
            .plum = color("plum"),
            .dim = color("dim"),
            .shadow = color("shadow")};
}

// "icon_button" is a single number used for both sides of a square, while "text_button" is read as
// a Vec2.
KitSizes ReadSizes(const Engine::JsonReader& json) {
    return {.radius = json.Get<float>("radius"),
            .lip = json.Get<float>("lip"),
            .iconButton = Vec2(json.Get<float>("icon_button")),
            .textButton = json.Get<Vec2>("text_button"),
            .titleText = json.Get<float>("title_text"),
            .buttonText = json.Get<float>("button_text"),
            .bodyText = json.Get<float>("body_text"),
            .smallText = json.Get<float>("small_text")};
}

struct Look {
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // below read from it.
    Engine::JsonReader json = Engine::Resources::LoadJson("ui/kit.json");
    PaletteColors palette = ReadPalette(json["palette"]);
    KitSizes sizes = ReadSizes(json["sizes"]);
};

} // namespace

const PaletteColors& Palette() {
    return Engine::Static<Look>().palette;
}

const KitSizes& Sizes() {
    return Engine::Static<Look>().sizes;
}

Color ReadableOn(Color background) {
    // The weights add up to 1, so white gives 1 and black 0. Pure green gives 0.59 and just gets
    // ink; pure red gives 0.3 and gets white. Alpha plays no part.
    const float brightness = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
    return brightness > 0.58f ? Palette().ink : Engine::Colors::White;
}

Engine::Sprite Icon(const std::string& name) {
    // The extension is added here, so `name` comes without it.
    return Engine::Sprite::Load("art/icons/" + name + ".svg", {.width = 256});
}

Engine::ImageStyle Raised(float radius) {
    return {.radius = radius,
            .lip = Sizes().lip,
            .shadow = {.color = Palette().shadow, .offset = {0, -8}, .blur = 26}};
}

Engine::TextStyle TitleText(Color color) {
    return {.size = Sizes().titleText, .color = color};
}

Engine::TextStyle BodyText(Color color, Vec2 alignment) {
    return {.size = Sizes().bodyText, .color = color, .alignment = alignment};
}

Engine::TextStyle SmallText(Color color, Vec2 alignment) {
    return {.size = Sizes().smallText, .color = color, .alignment = alignment, .minScale = 0.65f};
}

Engine::TextStyle OutlinedText(float size) {
    // The outline grows with the letters: a size of 90 gets one 10 wide.
    return {.size = size,
            .color = Engine::Colors::White,
            .outlineWidth = size / 9,
            .outlineColor = Palette().ink};
}

} // namespace Kit

/*
 * Builds parts for presenting a theme: a swaying print whose picture and name start out empty and
 * are filled in later through the returned label, and translucent rays drawn with a material of
 * their own.
 */
#include "game/skins/trial/skin_showcase.hpp"

#include "toolkit/animations/loop_rotation_animation.hpp"
#include "toolkit/kit/widgets.hpp"

namespace Gameplay::Skins {

using Engine::Image;

SkinLabel MakeSkinShowcase(GameObject& parent) {
    RectTransform& print = AddRect(parent, "print").At(Anchor::Top, {0, -240}, {440, 452});
    Kit::MakeCard(print, Engine::Colors::White).Style().radius = 86;
    // The sway starts from this tilt of 3 degrees and heads for -3, so it is centred on upright.
    print.Object().SetLocalRotation(Engine::Euler({0, 0, 3}));
    print.Add<LumoGames::UI::LoopRotationAnimation>(
        LumoGames::UI::RotationSettings{.to = {0, 0, -3}, .ease = Ease::InOutSine, .duration = 1.6f});
    // Only a rounded image keeps smooth edges when it is tilted.
    const Engine::ImageStyle smoothEdge{.radius = 68};
    // With a showcase height of 590, the name starts 494 down and takes the last 96.
    return {AddRect(Kit::AddFace(print), "icon")
                .Stretch(Margins::All(18))
                .Add<Image>(Engine::Sprite(), Engine::Colors::White, smoothEdge),
            Kit::MakeLabel(AddRect(parent, "name").AcrossTop(ShowcaseHeight - 96, 96), "", Kit::TitleText())};
}

Image& MakeSunburst(GameObject& parent) {
    auto& rays = AddRect(parent, "sunburst")
                     .At(Anchor::Center, {0, 0}, Vec2(1900))
                     .Add<Image>(Color::Hex(0xFFF0B8, 0.6f));
    rays.CustomMaterial() = Engine::Material("sunburst", Engine::TransparentState);
    return rays;
}

} // namespace Gameplay::Skins

#pragma once

#include "game/stage/generic_skin_controller.hpp"

#include <filesystem>

namespace Gameplay {

/// The pictures of a theme's backdrop, sized for the screen as it was when they were loaded.
struct BackdropArt {
    /// A thing that lies on the surface. Lengths are units of the UI.
    struct Prop {
        Engine::TexturePtr picture;
        /// A point of the screen, in fractions from its bottom left.
        Vec2 anchor{0};
        Vec2 offset{0};
        float width = 0;
        /// Degrees counter-clockwise.
        float rotation = 0;
    };

    GenericSkinController::Textures surfaces;
    /// From back to front.
    std::vector<Prop> props;

    /// The art in a folder such as "themes/basic". Its pictures begin to be decoded on other threads, and
    /// those of the last few themes are kept: call it ahead of time, and making the backdrop costs no frame.
    static std::shared_ptr<const BackdropArt> Load(const std::filesystem::path& themeFolder);
};

/// The size at which a surface of `naturalSize` covers `screen`, with room for the camera to pull back.
Vec2 SurfaceSize(Vec2 naturalSize, Vec2 screen);

} // namespace Gameplay

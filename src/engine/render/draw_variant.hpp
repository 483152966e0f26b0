#pragma once

#include "engine/core/json.hpp"
#include "engine/render/material.hpp"

#include <filesystem>
#include <set>

namespace Engine {

class JsonReader;

/// What a driver may build into the code that samples a texture.
struct TextureKind {
    bool mipmaps = false;
    bool repeat = false;
    bool powerOfTwoWide = false;
    bool powerOfTwoHigh = false;

    static TextureKind Read(const JsonReader& json);
    auto operator<=>(const TextureKind&) const = default;
};

/// One way of using a shader. A driver compiles each on its first use, which takes many frames' time without
/// a graphics card; so those that the game is known to use are drawn once while it starts.
struct DrawVariant {
    /// The list of the known ones, which a playtest's `variants` line writes.
    static constexpr const char* Asset = "shaders/variants.json";

    std::string shader;
    BlendMode blend = BlendMode::Opaque;
    /// Only there does depth count.
    bool multisampled = false;
    bool depthTest = false;
    bool depthWrite = false;
    /// By the name of their uniform.
    std::map<std::string, TextureKind> textures;

    /// A material with tiny blank textures, to draw which takes the same code.
    Material StandIn() const;

    static DrawVariant Read(const JsonReader& json);
    auto operator<=>(const DrawVariant&) const = default;
};

/// Throws when the file can't be written.
void SaveDrawVariants(const std::set<DrawVariant>& variants, const std::filesystem::path& file);

} // namespace Engine

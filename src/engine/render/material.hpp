#pragma once

#include "engine/core/color.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Shaders put out premultiplied colours.
enum class BlendMode { Opaque, Alpha };
enum class CullMode { None, Back };

/// A camera draws lower queues first. From `Transparent` on it draws from far to near.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// World units by which the surface counts as nearer to the camera than it is.
    float depthOffset = 0;
    int queue = RenderQueue::Geometry;

    bool operator==(const RenderState&) const = default;
};

inline constexpr RenderState TransparentState{.blend = BlendMode::Alpha,
                                              .cull = CullMode::None,
                                              .depthWrite = false,
                                              .queue = RenderQueue::Transparent};

/// A shader with values for its uniforms. A plain value: every copy is on its own.
///
/// A uniform that has no property is zero, but for "_Color" and textures, which are white.
/// assets/shaders/common.glsl lists what every shader is given.
class Material final {
public:
    using Property = std::variant<float, int, Vec4, Color, Mat4, TexturePtr>;
    using Properties = std::map<std::string, Property, std::less<>>;

    /// Draws nothing.
    Material() = default;
    /// Draws with assets/shaders/`shader`.frag and its .vert, or standard.vert when it has none of its own.
    explicit Material(std::string shader, RenderState state = {})
        : state(state), _shader(std::move(shader)) {}

    /// Opaque: "_MainTex" times "_Color" times the vertex colour.
    static Material Unlit(Color color = Colors::White, TexturePtr texture = nullptr);
    /// The same, blended and two-sided: for sprites, particles, shadows and the UI.
    static Material Transparent(Color color = Colors::White, TexturePtr texture = nullptr);
    /// "_Color" times the vertex colour in the key light, with a highlight of "_Gloss" (0..1).
    static Material Lit(Color color = Colors::White, float gloss = 0.3f);

    const std::string& Shader() const { return _shader; }
    const Properties& AllProperties() const { return _properties; }

    Material& SetFloat(std::string_view name, float value) { return Set(name, value); }
    Material& SetInt(std::string_view name, int value) { return Set(name, value); }
    /// Also for a vec2 or a vec3, which take its first components.
    Material& SetVector(std::string_view name, Vec4 value) { return Set(name, value); }
    /// The shader gets it as it is, not premultiplied.
    Material& SetColor(std::string_view name, Color value) { return Set(name, value); }
    Material& SetMatrix(std::string_view name, const Mat4& value) { return Set(name, value); }
    Material& SetTexture(std::string_view name, TexturePtr value) { return Set(name, std::move(value)); }

    float GetFloat(std::string_view name) const { return Get(name, 0.0f); }
    int GetInt(std::string_view name) const { return Get(name, 0); }
    Vec4 GetVector(std::string_view name) const { return Get(name, Vec4(0)); }
    Color GetColor(std::string_view name) const { return Get(name, Colors::White); }
    Mat4 GetMatrix(std::string_view name) const { return Get(name, Mat4(0)); }
    TexturePtr GetTexture(std::string_view name) const { return Get(name, TexturePtr()); }

    explicit operator bool() const { return !_shader.empty(); }
    bool operator==(const Material&) const = default;

    RenderState state;

private:
    Material& Set(std::string_view name, Property value);

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const auto found = _properties.find(name);
        return found == _properties.end() ? fallback : std::get<T>(found->second);
    }

    std::string _shader;
    Properties _properties;
};

} // namespace Engine

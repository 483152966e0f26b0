/*
 * Turns a mesh, a material and a render state into GL calls. `SetTarget` and `SetScissor` hold for
 * the draws that follow, while `Draw` sets the program, uniforms, textures and state anew each
 * time. Programs and the device's copies of meshes and textures are made on first use and kept.
 * Each draw also records its `DrawVariant`, from which the list for rehearsing can be written.
 */
#include "engine/render/gl/painter.hpp"

#include "engine/core/time.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Apply(const RenderState& state) {
    Switch(GL_BLEND, state.blend != BlendMode::Opaque);
    // Expects colours that are already multiplied by their alpha, as `Clear` does with its own.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cull != CullMode::None);
    glFrontFace(GL_CW);
    // GL writes no depth while the test is off. So a state that writes without testing keeps it
    // on, with a comparison that always passes.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

/// Shifts all depths by what `offset` world units come to at the distance of `origin`.
Mat4 ViewProjection(const Viewpoint& viewpoint, Vec3 origin, float offset) {
    Mat4 shift(1);
    const float distance = (viewpoint.worldToView * Vec4(origin, 1)).z;
    // Both the real and the shifted point must lie in front of the camera, or dividing by w would
    // give no usable depth.
    if (offset != 0 && distance > std::max(offset, 0.0f)) {
        const Vec4 real = viewpoint.projection * Vec4(0, 0, distance, 1);
        const Vec4 wanted = viewpoint.projection * Vec4(0, 0, distance - offset, 1);
        // In the last column the shift is multiplied by w and so survives the division unchanged,
        // the same for every vertex. With distance 10 and offset 0.1, it is the depth at 9.9 less
        // the depth at 10.
        shift[3].z = wanted.z / wanted.w - real.z / real.w;
    }
    return shift * viewpoint.projection * viewpoint.worldToView;
}

/// Sets the uniform if it is one of those in common.glsl.
bool SetBuiltIn(const ShaderProgram::Uniform& uniform, const Viewpoint& viewpoint, const Mat4& localToWorld,
                float depthOffset) {
    const GLint location = uniform.location;
    if (uniform.name == "uModel") {
        glUniformMatrix4fv(location, 1, GL_FALSE, value_ptr(localToWorld));
    } else if (uniform.name == "uViewProjection") {
        glUniformMatrix4fv(location, 1, GL_FALSE,
                           value_ptr(ViewProjection(viewpoint, localToWorld[3], depthOffset)));
    } else if (uniform.name == "uNormalMatrix") {
        // GL transposes the inverse while uploading. The inverse transpose keeps normals at right
        // angles to the surface when the scale is uneven.
        glUniformMatrix3fv(location, 1, GL_TRUE, value_ptr(glm::inverse(glm::mat3(localToWorld))));
    } else if (uniform.name == "uCameraPosition") {
        glUniform3fv(location, 1, value_ptr(viewpoint.position));
    } else if (uniform.name == "uScreenSize") {
        glUniform2fv(location, 1, value_ptr(viewpoint.screenSize));
    } else if (uniform.name == "uTime") {
        glUniform1f(location, static_cast<float>(Time::Now()));
    } else {
        return false;
    }
    return true;
}

/// Any kind of number as a vector, so that a property need not have the very type of its uniform.
Vec4 Numbers(const Material& material, const std::string& name) {
    const auto found = material.AllProperties().find(name);
    if (found == material.AllProperties().end()) {
        // Without the property, `_Color` is all ones, which leaves what it multiplies unchanged;
        // anything else is zero.
        return Vec4(name == "_Color" ? 1 : 0);
    }
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, Color>) {
                return value.ToVec4();
            } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Vec4>) {
                // A single number fills all four components, so 2 becomes (2, 2, 2, 2) and suits a
                // float as well as a vector.
                return Vec4(value);
            } else {
                return Vec4(0);
            }
        },
        found->second);
}

void SetProperty(const ShaderProgram::Uniform& uniform, const Material& material) {
    const GLint location = uniform.location;
    const Vec4 numbers = Numbers(material, uniform.name);
    switch (uniform.type) {
    case GL_FLOAT:
        return glUniform1f(location, numbers.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, value_ptr(numbers));
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, value_ptr(numbers));
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, value_ptr(numbers));
    case GL_FLOAT_MAT4:
        return glUniformMatrix4fv(location, 1, GL_FALSE, value_ptr(material.GetMatrix(uniform.name)));
    default:
        // Integers and booleans end up here; a fraction is cut off, so 2.7 becomes 2.
        return glUniform1i(location, static_cast<GLint>(numbers.x));
    }
}

} // namespace

void Painter::SetTarget(const RenderTarget& target) {
    target.Bind();
    _isMultisampled = target.IsMultisampled();
}

void Painter::SetScissor(const std::optional<Area>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) {
        const IVec2 min = glm::round(area->min);
        // Rounds the edges and not the size, so that neighbours meet without a gap: 0 to 10.4 and
        // 10.4 to 20 become 0 to 10 and 10 to 20. An area turned inside out gets size 0, as GL
        // rejects negative sizes.
        const IVec2 size = glm::max(IVec2(glm::round(area->max)) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }
}

void Painter::Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // `glClear` obeys the depth mask, which the last draw may have turned off; the old depths
    // would then remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

void Painter::Draw(const Viewpoint& viewpoint, const MeshPtr& mesh, IndexRange range,
                   const Material& material, const RenderState& state, const Mat4& localToWorld) {
    // Builds the program only if the shader has none yet.
    const ShaderProgram& program = _programs.try_emplace(material.Shader(), material.Shader()).first->second;
    program.Use();
    // Depth switches are dropped on a flat target, so that materials which differ only in them
    // count as one variant there.
    DrawVariant variant{material.Shader(), state.blend, _isMultisampled, _isMultisampled && state.depthTest,
                        _isMultisampled && state.depthWrite};
    int unit = 0;
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 and so on, in the order in which the program lists them.
            variant.textures[uniform.name] =
                BindTexture(uniform.location, unit++, material.GetTexture(uniform.name));
        } else if (!SetBuiltIn(uniform, viewpoint, localToWorld, state.depthOffset)) {
            SetProperty(uniform, material);
        }
    }
    Apply(state);
    _meshes.Get(mesh).Draw(range);
    _variants.insert(std::move(variant));
}

TextureKind Painter::BindTexture(GLint location, int unit, const TexturePtr& texture) {
    // Must precede `Get`, which binds the texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    glUniform1i(location, unit);
    return _textures.Get(texture ? texture : _white).Kind();
}

void Painter::FreeDropped() {
    _meshes.FreeDropped();
    _textures.FreeDropped();
}

} // namespace Engine

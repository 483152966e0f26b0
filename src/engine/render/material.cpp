/*
 * Assembles ready-made materials by chaining setters on a fresh value; the typed setters all end
 * in one map insert.
 */
#include "engine/render/material.hpp"

namespace Engine {

Material Material::Unlit(Color color, TexturePtr texture) {
    return Material("unlit").SetColor("_Color", color).SetTexture("_MainTex", std::move(texture));
}

Material Material::Transparent(Color color, TexturePtr texture) {
    Material material = Unlit(color, std::move(texture));
    material.state = TransparentState;
    return material;
}

Material Material::Lit(Color color, float gloss) {
    return Material("lit").SetColor("_Color", color).SetFloat("_Gloss", gloss);
}

// Replaces a value of another type as well. After SetInt, GetFloat on the same name throws
// std::bad_variant_access.
Material& Material::Set(std::string_view name, Property value) {
    _properties.insert_or_assign(std::string(name), std::move(value));
    return *this;
}

} // namespace Engine

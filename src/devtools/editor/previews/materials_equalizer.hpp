#pragma once

#include "engine/render/material.hpp"

/// Whether two materials agree in all that a designer can change.
namespace LevelEditor::Materials::MaterialsEqualizer {

bool IsSpongeParametersEqual(const Engine::Material& first, const Engine::Material& second);
bool IsBandParametersEqual(const Engine::Material& first, const Engine::Material& second);

} // namespace LevelEditor::Materials::MaterialsEqualizer

#pragma once

#include "engine/core/owner.hpp"

/// Counts the levels' results for the rating prompt, and opens it after one when its rules allow.
namespace Gameplay::Rating::GameRating {

/// Follows the levels for as long as `scene` lasts.
void Initialize(const Engine::Owner& scene);

void IncreasePlayedCounts(bool result);

} // namespace Gameplay::Rating::GameRating

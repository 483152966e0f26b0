#pragma once

#include <functional>

namespace Engine {

/// Something to do later; may be empty.
using Action = std::function<void()>;

} // namespace Engine

using Engine::Action;

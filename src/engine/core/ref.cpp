/*
 * Keeps the throw out of the `Ref` template, which needs only the declaration.
 */
#include "engine/core/ref.hpp"

#include <stdexcept>

namespace Engine {

void ThrowDeadReference() {
    throw std::logic_error("An empty reference, or one to a destroyed object, was followed.");
}

} // namespace Engine

#pragma once

#include "engine/core/math.hpp"

#include <string>

namespace Engine {

/// The machine that the app runs on.
class Host {
public:
    virtual ~Host() = default;

    /// In pixels.
    virtual IVec2 ScreenSize() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace Engine

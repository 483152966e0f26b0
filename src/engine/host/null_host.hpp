#pragma once

#include "engine/host/host.hpp"

namespace Engine {

/// A host without a window, for tests and tools, which step the app themselves.
class NullHost final : public Host {
public:
    explicit NullHost(IVec2 screenSize = {540, 960}) : _screenSize(screenSize) {}

    IVec2 ScreenSize() const override { return _screenSize; }
    void SetScreenSize(IVec2 size) { _screenSize = size; }

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }

private:
    IVec2 _screenSize;
    std::string _clipboard;
};

} // namespace Engine

#pragma once

#include "engine/core/math.hpp"
#include "engine/host/folder_opener.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class AudioOutput;

struct SystemInfo {
    int memoryMegabytes = 0;
    std::string graphicsDeviceName;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    /// Of the whole display, in pixels.
    IVec2 resolution{0};
    float dotsPerInch = 0;
};

/// The machine that the app runs on.
class Host {
public:
    virtual ~Host() = default;

    /// In pixels.
    virtual IVec2 ScreenSize() const = 0;
    virtual SystemInfo GetSystemInfo() const = 0;
    /// Codes such as "de" or "pt-BR", the most preferred first.
    virtual std::vector<std::string> SystemLanguages() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Hands a web or mail address to the system, and tells whether that took it.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Asks the system's file manager to show a folder, and comes back at once.
    virtual FolderOpening OpenFolder(const std::filesystem::path& folder) = 0;

    virtual void SetScreenSleepAllowed(bool allowed) = 0;
    /// With it, a finger that is still down takes over as the pointer when the first one lifts.
    virtual void SetMultiTouchEnabled(bool enabled) = 0;

    /// Whether a controller with motors is connected.
    virtual bool CanRumble() const = 0;
    /// Runs the controller's slow and fast motor, each at 0..1, in place of any earlier rumble.
    virtual void Rumble(float low, float high, float seconds) = 0;

    virtual AudioOutput& Audio() = 0;
};

} // namespace Engine

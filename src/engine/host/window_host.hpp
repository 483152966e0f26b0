#pragma once

#include "engine/host/host.hpp"

#include <filesystem>
#include <memory>

namespace Engine {

class App;

struct WindowSettings {
    std::string title;
    /// Shrunk in proportion where the display is smaller.
    IVec2 size{540, 960};
    /// An SVG or PNG file, with its whole path; may be empty.
    std::filesystem::path icon;
};

/// A resizable desktop window, with the mouse or a touch screen as the finger.
class WindowHost final : public Host {
public:
    /// Throws a `FatalError` when there is no display, or no OpenGL ES 3.
    explicit WindowHost(const WindowSettings& settings);
    ~WindowHost() override;

    /// The user's own folder for an application's data.
    static std::filesystem::path UserDataFolder(const std::string& application);

    /// Steps and draws `app` at its target frame rate until it has quit. Closing the window quits it.
    void Run(App& app);

    IVec2 ScreenSize() const override;
    SystemInfo GetSystemInfo() const override;
    std::vector<std::string> SystemLanguages() const override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
    FolderOpening OpenFolder(const std::filesystem::path& folder) override;
    void SetScreenSleepAllowed(bool allowed) override;
    void SetMultiTouchEnabled(bool enabled) override;
    bool CanRumble() const override;
    void Rumble(float low, float high, float seconds) override;
    AudioOutput& Audio() override;

private:
    struct Devices;
    std::unique_ptr<Devices> _devices;
};

} // namespace Engine

/*
 * Runs an app in an SDL window: `Run` polls events, steps the app, draws, and sleeps until the
 * next frame is due. `Devices` owns the window and what depends on it, and the host's methods pass
 * their work to it or to SDL. The mixer and the controller start when first asked for, at the
 * latest after the first frame drawn. While the app is paused nothing is drawn, and the loop
 * sleeps until an event comes.
 */
#include "engine/host/window_host.hpp"

#include "engine/assets/resources.hpp"
#include "engine/audio/mixer_output.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/host/app.hpp"
#include "engine/host/folder_opener.hpp"
#include "engine/host/game_controller.hpp"
#include "engine/host/window_events.hpp"
#include "engine/network/download.hpp"
#include "engine/render/gl/frame_renderer.hpp"
#include "engine/render/gl/gl_window.hpp"

#include <SDL.h>

#include <fstream>
#include <thread>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr IVec2 SmallestWindow{180, 240};
constexpr int IconWidth = 128;
constexpr int DefaultFrameRate = 60;
constexpr float UsualDotsPerInch = 96;

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    Bitmap icon = Bitmap::Decode(Resources::ReadFile(file), IconWidth, file.string());
    // The surface borrows the pixels, so `icon` must outlive it. A row takes four bytes a pixel:
    // 512 for a width of 128.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y,
                                                              32, icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL makes its own copy, so the surface can go at once.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

std::string TakeSdlText(char* text) {
    // Frees SDL's text after the result has been copied from it. A null pointer gives an empty
    // string and is not freed.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

// Returns what follows ": " in the first line that starts with `name`, so on a machine with
// several processors the first one listed answers. Without such a line, or without the file, the
// result is empty.
std::string ProcessorFact(std::string_view name) {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        if (const std::size_t colon = line.find(": "); line.starts_with(name) && colon != line.npos) {
            return line.substr(colon + 2);
        }
    }
    return {};
}

Clock::duration FramePeriod(const App& app) {
    const int rate = app.TargetFrameRate() > 0 ? app.TargetFrameRate() : DefaultFrameRate;
    // Dividing the clock's whole ticks rounds down: with nanoseconds, 60 frames a second give
    // 16666666 ticks.
    return Clock::duration(std::chrono::seconds(1)) / rate;
}

} // namespace

// The order of the members matters. The window comes first, because the renderer needs its context
// and the events need its handle; destruction runs the other way, so the window goes last.
struct WindowHost::Devices {
    explicit Devices(const WindowSettings& settings) : window(settings.title, settings.size) {}

    void Draw(IVec2 size) {
        renderer.DrawScreen(size).CopyToWindow();
        SDL_GL_SwapWindow(window.Handle());
        // Comes after the swap, so that the finished frame does not wait for this work.
        renderer.WorkAhead();
    }

    // These two can be slow to start, so the first frame does not wait for them.
    MixerOutput& Mixer() { return mixer ? *mixer : mixer.emplace(); }
    GameController& Controller() { return controller ? *controller : controller.emplace(); }

    GlWindow window;
    FrameRenderer renderer;
    WindowEvents events{window.Handle()};
    std::optional<MixerOutput> mixer;
    std::optional<GameController> controller;
};

WindowHost::WindowHost(const WindowSettings& settings) {
    // Otherwise SDL would also report a touch as a mouse press, and the pointer tracker would
    // count one finger as two contacts. These hints are set before the window is made.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _devices = std::make_unique<Devices>(settings);

    SDL_Window* window = _devices->window.Handle();
    SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
    if (!settings.icon.empty()) {
        SetIcon(window, settings.icon);
    }
    SDL_GL_SetSwapInterval(1);
}

WindowHost::~WindowHost() = default;

std::filesystem::path WindowHost::UserDataFolder(const std::string& application) {
    // SDL creates the folder if need be and returns null when it can't, which arrives here as an
    // empty string.
    const std::string folder = TakeSdlText(SDL_GetPrefPath("", application.c_str()));
    if (folder.empty()) {
        throw FatalError(std::string("Can't make the data folder: ") + SDL_GetError());
    }
    return folder;
}

void WindowHost::Run(App& app) {
    Texture::EnablePreloading();
    SDL_ShowWindow(_devices->window.Handle());
    Clock::time_point lastStep = Clock::now();
    Clock::time_point nextFrame = lastStep;
    const auto step = [&] {
        const Clock::time_point now = Clock::now();
        // `exchange` stores the new time and yields the old one, so a step gets the time since the
        // step before.
        app.Step(Seconds(now - std::exchange(lastStep, now)).count());
    };

    // `Poll` also runs after `continue`, so the event that ended a wait is handled after the step
    // that measured the pause.
    for (_devices->events.Poll(app); !app.HasQuit(); _devices->events.Poll(app)) {
        if (app.IsPaused()) {
            WindowEvents::Wait();
            // Before the event is handled, so that whoever hears of the resume knows how long the pause was.
            step();
            continue;
        }
        step();
        _devices->Draw(ScreenSize());
        _devices->Mixer();
        _devices->Controller().Update();
        // With a period of 16 ms and a frame due at 100 ms, the next is due at 116 ms. If it is
        // 150 ms by then, counting goes on from 150, so that lost time is not made up with a burst
        // of frames.
        nextFrame = std::max(nextFrame + FramePeriod(app), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

IVec2 WindowHost::ScreenSize() const {
    return _devices->events.ScreenSize();
}

SystemInfo WindowHost::GetSystemInfo() const {
    // `glGetString` needs a current context. `atoi` cuts a value such as "2400.5" to 2400, and
    // makes 0 of an empty text.
    SystemInfo info{.memoryMegabytes = SDL_GetSystemRAM(),
                    .graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    .processorType = ProcessorFact("model name"),
                    .processorCount = SDL_GetCPUCount(),
                    .processorMegahertz = std::atoi(ProcessorFact("cpu MHz").c_str())};
    const int display = SDL_GetWindowDisplayIndex(_devices->window.Handle());
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    info.resolution = {mode.w, mode.h};
    // Some displays report no density, or one of zero.
    if (SDL_GetDisplayDPI(display, &info.dotsPerInch, nullptr, nullptr) != 0 || info.dotsPerInch <= 0) {
        info.dotsPerInch = UsualDotsPerInch;
    }
    return info;
}

std::vector<std::string> WindowHost::SystemLanguages() const {
    // SDL returns a single block, freed in one go, whose last entry has no language. A null result
    // gives an empty list.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::vector<std::string> codes;
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string language = locale->language;
        // "pt" with the country "BR" becomes "pt-BR"; a language without a country stands alone.
        codes.push_back(locale->country ? language + '-' + locale->country : language);
    }
    return codes;
}

std::string WindowHost::Clipboard() const {
    return TakeSdlText(SDL_GetClipboardText());
}

void WindowHost::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool WindowHost::OpenUrl(const std::string& url) {
    // The system would as readily open a local program, and addresses can come from remote values.
    const bool isSafe =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // The check comes first, so an address with another beginning never reaches SDL.
    if (!isSafe || SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning(std::string("A link can't be opened: ") +
                          (isSafe ? SDL_GetError() : "not a web address"));
        return false;
    }
    return true;
}

FolderOpening WindowHost::OpenFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        Debug::LogWarning("There is no folder to open at " + folder.string());
        return {folder, Answered(false)};
    }
    // The folder goes as a URL, in which spaces and other special characters are escaped.
    return {folder, RunOpener("xdg-open", FileUrl(folder))};
}

void WindowHost::SetScreenSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void WindowHost::SetMultiTouchEnabled(bool enabled) {
    _devices->events.Pointer().SetMultiTouchEnabled(enabled);
}

bool WindowHost::CanRumble() const {
    // This may be the call that starts the controller: the `unique_ptr` lets a const method change
    // what it points to.
    return _devices->Controller().CanRumble();
}

void WindowHost::Rumble(float low, float high, float seconds) {
    _devices->Controller().Rumble(low, high, seconds);
}

AudioOutput& WindowHost::Audio() {
    return _devices->Mixer();
}

} // namespace Engine

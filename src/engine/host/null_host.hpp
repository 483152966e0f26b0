/*
 * Answers questions from fields that a test can set beforehand, and writes requests into fields
 * and lists that it can read afterwards. The object is its own audio output: `Audio` hands out the
 * private base, through which `Play` and `Stop` keep `sounds` up to date. The lists grow with use,
 * and no code here empties them.
 */
#pragma once

#include "engine/audio/audio_output.hpp"
#include "engine/host/host.hpp"

#include <vector>

namespace Engine {

/// A host without a window, for tests and tools, which step the app themselves. It notes what it is asked to
/// do.
class NullHost final : public Host, private AudioOutput {
public:
    struct PlayedSound {
        /// The file's name without its extension.
        std::string name;
        float volume = 1;
        bool stopped = false;
    };

    struct PlayedRumble {
        float low = 0;
        float high = 0;
        float seconds = 0;
    };

    explicit NullHost(IVec2 screenSize = {540, 960}) : _screenSize(screenSize) {}

    IVec2 ScreenSize() const override { return _screenSize; }
    void SetScreenSize(IVec2 size) { _screenSize = size; }
    SystemInfo GetSystemInfo() const override {
        // The values follow the order of the fields in `SystemInfo`, so a field inserted there
        // shifts them.
        return {4096, "Null device", "Null processor", 4, 2000, _screenSize, 160};
    }
    std::vector<std::string> SystemLanguages() const override { return systemLanguages; }

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }

    bool OpenUrl(const std::string&) override { return false; }
    FolderOpening OpenFolder(const std::filesystem::path& folder) override {
        openedFolders.push_back(folder);
        if (answersFoldersAtOnce) {
            return {folder, Answered(canOpenFolders)};
        }
        // The promise stays in the list for the test to fulfil, while its future goes to the
        // caller. Growth of the list moves the promises without cutting them off from their
        // futures.
        return {folder, folderAnswers.emplace_back().get_future()};
    }
    void SetScreenSleepAllowed(bool allowed) override { screenSleepAllowed = allowed; }
    void SetMultiTouchEnabled(bool enabled) override { multiTouchEnabled = enabled; }

    bool CanRumble() const override { return canRumble; }
    void Rumble(float low, float high, float seconds) override { rumbles.push_back({low, high, seconds}); }

    // The conversion to the private base compiles only inside the class, so this is the way in for
    // others.
    AudioOutput& Audio() override { return *this; }

    std::vector<std::string> systemLanguages;
    bool canRumble = false;
    bool canOpenFolders = true;
    /// Otherwise each folder waits for its answer in `folderAnswers`.
    bool answersFoldersAtOnce = true;
    std::vector<std::promise<bool>> folderAnswers;
    bool screenSleepAllowed = true;
    bool multiTouchEnabled = false;
    std::vector<std::filesystem::path> openedFolders;
    std::vector<PlayedRumble> rumbles;
    std::vector<PlayedSound> sounds;

private:
    Voice Play(const AudioClip& clip, float volume) override {
        sounds.push_back({clip.file.stem().string(), volume});
        // A voice is the sound's place in `sounds`, counted from 1: the second sound gets 2, and
        // `Stop(2)` marks `sounds[1]`. Removing entries would make earlier voices point at other
        // sounds.
        return static_cast<Voice>(sounds.size());
    }

    void Stop(Voice voice) override {
        if (voice <= std::ssize(sounds)) {
            sounds[voice - 1].stopped = true;
        }
    }

    IVec2 _screenSize;
    std::string _clipboard;
};

} // namespace Engine

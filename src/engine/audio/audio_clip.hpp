#pragma once

#include <filesystem>

namespace Engine {

/// A sound file. A value; false while it is empty.
struct AudioClip {
    /// A WAV file under the assets folder. A missing one is a `FatalError`.
    static AudioClip Load(const std::filesystem::path& asset);

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::filesystem::path file;
};

} // namespace Engine

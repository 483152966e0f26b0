/*
 * Makes a clip from an asset path once the file has proved readable and begins with the RIFF tag.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"

namespace Engine {

AudioClip AudioClip::Load(const std::filesystem::path& asset) {
    AudioClip clip{Resources::Path(asset)};
    // The bytes are dropped after this check; the clip keeps just the path.
    if (!Resources::ReadFile(clip.file).starts_with("RIFF")) {
        throw FatalError(clip.file.string() + ": is not a WAV file");
    }
    return clip;
}

} // namespace Engine

#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Engine {

/// The host's loudspeaker.
class AudioOutput {
public:
    /// Stands for one playing of a sound; never 0.
    using Voice = int;

    virtual ~AudioOutput() = default;

    /// `volume` is in 0..1.
    virtual Voice Play(const AudioClip& clip, float volume) = 0;
    /// Does nothing when the sound has ended.
    virtual void Stop(Voice voice) = 0;
};

} // namespace Engine

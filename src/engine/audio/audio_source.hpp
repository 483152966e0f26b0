#pragma once

#include "engine/audio/audio_output.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Plays one sound at a time.
class AudioSource final : public Component {
public:
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    /// In 0..1, for the next `Play`.
    void SetVolume(float volume) { _volume = Clamp01(volume); }

    /// Plays the clip from its start, in place of what was playing.
    void Play();
    void Stop();

protected:
    void OnDisable() override { Stop(); }

private:
    AudioClip _clip;
    float _volume = 1;
    AudioOutput::Voice _voice = 0;
};

} // namespace Engine

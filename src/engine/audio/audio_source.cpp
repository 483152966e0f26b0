/*
 * Plays a clip through the host's audio output and keeps the returned voice, so that the sound can
 * be stopped later.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/host/app.hpp"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (_clip && IsActiveAndEnabled()) {
        _voice = App::Current().GetHost().Audio().Play(_clip, _volume);
    }
}

void AudioSource::Stop() {
    if (_voice != 0) {
        // The voice is forgotten as it is stopped, so a second Stop does nothing.
        App::Current().GetHost().Audio().Stop(std::exchange(_voice, 0));
    }
}

} // namespace Engine
